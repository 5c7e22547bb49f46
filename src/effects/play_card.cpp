#include "effects/play_card.h"

#include <string>
#include <vector>

#include "cards/catalog_cards.h"
#include "cards/personas.h"
#include "cards/player_name.h"
#include "effects/forced_draws.h"
#include "game/hands.h"
#include "game/pile.h"
#include "geometry/hand_window.h"
#include "players/choose_color.h"
#include "players/choose_victim.h"
#include "players/squawk.h"
#include "players/talk.h"
#include "table/color_status.h"
#include "table/hand_view.h"
#include "table/movement.h"
#include "table/turn_order.h"

namespace bsz {
namespace {

bool IsDeath(const TableState& state, int seat) {
    return state.Players[seat].Persona == persona::kDeath;
}

std::string NameOf(const TableState& state, int seat) {
    return TrimmedName(state.Players[seat].Name);
}

// A seat leaves the hand once only, whatever card asks for it again.
void DropOutOnce(GameContext& ctx, int seat, DropCause cause, int by) {
    if (!ctx.State.Players[seat].Out) {
        DropOut(ctx, seat, cause, by);
    }
}

void ApplyWildDraw(GameContext& ctx, int card, int s) {
    TableState& state = ctx.State;
    RecordAttacker(state, s);
    // The Delayed Blast skips the next player before it strikes.
    if (card == card::kDelayedBlast && state.PlayersIn > 2) {
        AdvanceTurn(state);
        ReportEvent(ctx, {.Kind = PlayEventKind::Skipped, .Seat = state.CurrentPlayer});
    }
    const int before = PendingCount(state.TopDraw);
    AddToPendingDraw(state, DrawCount(state.Cards[card].DrawValue));
    if (before > 0) {
        ReportEvent(
            ctx,
            {.Kind = PlayEventKind::StackRaised, .Seat = s, .Count = PendingCount(state.TopDraw)});
    }
    AdvanceTurn(state);
}

// A defender has turned a pending wild draw or Quitter on the seat now in turn.
void ReportStackPassed(GameContext& ctx, int card, int s) {
    const TableState& state = ctx.State;
    ReportEvent(ctx,
                {.Kind = PlayEventKind::StackPassed,
                 .Seat = s,
                 .Other = state.CurrentPlayer,
                 .Card = card,
                 .Count = state.TopPower == power::kWildDraw ? PendingCount(state.TopDraw) : 0});
}

void ApplyMysteryDraw(GameContext& ctx, int s) {
    TableState& state = ctx.State;
    RecordAttacker(state, s);
    // The count is the number of the card it was played on.
    const char below = state.TopFace;
    int count = 0;
    if (below >= '1' && below <= '9') {
        count = DrawCount(below);
    } else if (below == kSixtyNineFace) {
        count = 69;
    }
    SetPendingDraw(state, count);
    PutFaceInForce(state, card::kMysteryDraw);
    AdvanceTurn(state);
}

void ApplyAids(GameContext& ctx, int s) {
    TableState& state = ctx.State;
    if (state.TopPower == power::kQuitter) {
        const int attacker = state.Attacker;
        DropOutOnce(ctx, s, DropCause::AidsOnQuitter, attacker);
        DropOutOnce(ctx, attacker, DropCause::AidsOnQuitter, s);
        TalkDropOut(ctx, s, attacker);
        SpendPower(state);
    } else if (state.TopPower == power::kWildDraw) {
        const int half = PendingCount(state.TopDraw) / 2;
        // With no attacker at the table, the attacker's half has nobody to take it.
        if (state.Attacker != kNoAttacker) {
            DrawSparedByLuck(ctx, state.Attacker, half, DrawCause::StackSplit, s);
        }
        RaiseGrudge(state, s, state.Attacker,
                    DrawSparedByLuck(ctx, s, half, DrawCause::StackSplit, state.Attacker));
        TalkBystander(ctx, s, state.Attacker, half);
        ClearPendingDraw(state);
        SpendPower(state);
    }
    AdvanceTurn(state);
}

void ApplySpreader(GameContext& ctx, int s) {
    TableState& state = ctx.State;
    if (state.PlayersIn == 2) {
        StartImmediateDraw(state, s, 2);
        AdvanceTurn(state);
        return;
    }
    RecordAttacker(state, s);
    const int direction = state.Direction;
    const int first = NextSeat(state, s);
    int last = PreviousSeat(state, s);
    // Count from first to last in the direction of play, once round the table.
    if ((last - first > 0 ? 1 : -1) != direction) {
        last += direction * (state.NumOppos + 1);
    }
    for (int i = first; i != last + direction; i += direction) {
        const int w = WrapSeat(state, i);
        if (state.Players[w].Out) {
            continue;
        }
        if (Holds(state, w, card::kPennState)) {
            // Penn State sends the two cards back to the Spreader's player, and play
            // goes on from its holder.
            RevealCard(ctx, card::kPennState);
            DrawSparedByLuck(ctx, s, 2, DrawCause::PennState, w);
            state.CurrentPlayer = static_cast<int16_t>(w);
        } else {
            RaiseGrudge(state, w, state.Attacker,
                        DrawSparedByLuck(ctx, w, 2, DrawCause::Spreader, s));
        }
    }
}

// The victim of a Glasnost or an M.A.D.: asked of the human, chosen by a computer seat,
// or -1 when there is none to be had.
int ChooseTarget(GameContext& ctx, int s) {
    TableState& state = ctx.State;
    int v = -1;
    if (s == 0) {
        state.DialogPick = 0;
        ctx.Ui.SetWindowPointer(Pointer::Default);
        // A seat out of the hand is no victim: choosing it would waste the card.
        std::vector<VictimLine> victims;
        for (int seat = 1; seat <= state.NumOppos; ++seat) {
            if (!state.Players[seat].Out) {
                victims.push_back({seat, NameOf(state, seat)});
            }
        }
        state.DialogPick = static_cast<int16_t>(ctx.Ui.GetEm(victims));
        ctx.Ui.SetWindowPointer(Pointer::NoDrop);
        v = state.DialogPick;
    } else {
        v = ChooseVictim(state, s);
        // Where nobody follows, nobody reads who was chosen.
        if (v >= 0 && ctx.Followed) {
            const std::string victim = NameOf(state, v);
            if (ctx.Controls.Talk.Checked) {
                Squawk(ctx, s, IsDeath(state, s) ? victim + "." : "I choose " + victim + "!");
            } else {
                ctx.Ui.ShowMessage({kAppTitle, NameOf(state, s) + " has targeted " + victim + ".",
                                    BoxButtons::Ok, BoxIcon::None, 0});
            }
        }
    }
    // Nobody chosen, the player himself, or a seat already out of the hand: the card
    // finds no victim.
    if (v < 0 || v > state.NumOppos || v == s || state.Players[v].Out) {
        return -1;
    }
    return v;
}

void ApplyGlasnost(GameContext& ctx, int s, int v) {
    TableState& state = ctx.State;
    RecordAttacker(state, s);
    // The victim's defenders are played for him, one after another.
    while (true) {
        if (Holds(state, v, card::kFucker)) {
            Pause(ctx);
            const int glasnostPlayer = state.CurrentPlayer;
            PlayCard(ctx, card::kFucker, v);
            v = glasnostPlayer;
        } else if (Holds(state, v, card::kHolyDefender)) {
            Pause(ctx);
            PlayCard(ctx, card::kHolyDefender, v);
            v = NextSeat(state, v);
        } else if (Holds(state, v, card::kAids)) {
            Pause(ctx);
            PlayCard(ctx, card::kAids, v);
            ExposeHand(ctx, v);
            ExposeHand(ctx, s);
            return;
        } else {
            ExposeHand(ctx, v);
            AdvanceTurn(state);
            return;
        }
    }
}

// The cards whose number alone gives them an effect of their own, beyond what their face
// and draw value say.
constexpr CardSet kCardsWithOwnEffect =
    kWildDraws | CardSet{card::kMysteryDraw, card::kMagicRed5,    card::kQuitter, card::kGlasnost,
                         card::kMad,         card::kHolyDefender, card::kFucker,  card::kAids};

// The cards that do nothing but pass the turn on when played: most cards played are such.
// A card's face and draw value are the catalog's, whatever the game.
constexpr CardSet kCardsThatOnlyPass =
    detail::CatalogCardsWhere([](const CardRecord& c) {
        return c.Face != 'R' && c.Face != 'S' && c.Face != 'D' && c.DrawValue != '2';
    }) -
    kCardsWithOwnEffect;

void ApplyVictimCard(GameContext& ctx, int card, int s) {
    TableState& state = ctx.State;
    if (card == card::kMad && state.PlayersIn <= 3) {
        AdvanceTurn(state);
        return;
    }
    const int v = ChooseTarget(ctx, s);
    if (v < 0) {
        AdvanceTurn(state);
        return;
    }
    if (card == card::kMad) {
        DropOutOnce(ctx, v, DropCause::Mad, s);
        DropOutOnce(ctx, s, DropCause::Mad, s);
        RaiseGrudge(state, v, s, state.Players[v].CardCount);
        TalkDropOut(ctx, s, v);
        AdvanceTurn(state);
        return;
    }
    ApplyGlasnost(ctx, s, v);
}

}  // namespace

void PlayCard(GameContext& ctx, int card, int seat) {
    TableState& state = ctx.State;
    PlayerRecord& player = state.Players[seat];
    if (ctx.Paints) {
        ctx.Ui.SetWindowPointer(Pointer::NoDrop);
    }
    FlyToPile(ctx, card, seat);

    const int b = TakeFromHand(state, card);
    ReportEvent(ctx, [&] {
        return PlayEvent{.Kind = PlayEventKind::CardPlayed,
                         .Seat = seat,
                         .Card = card,
                         .Count = player.CardCount};
    });
    if (ctx.Paints) {
        ctx.Controls.HowMany[player.Slot].Caption = std::to_string(player.CardCount);
    }
    // The card was alone in its row, or six cards now fit the two rows on show. Where no
    // window is kept, no row is either.
    if (!MovesUnseen(ctx) &&
        ((PlaceInRow(b) == 0 && b > player.CardCount && player.ScrollRow > 1) ||
         (player.CardCount == kPlacesShown && player.ScrollRow == 2))) {
        --player.ScrollRow;
    }
    ShowHand(ctx, seat);

    if (seat > 0 && player.CardCount == 1) {
        Squawk(ctx, seat, IsDeath(state, seat) ? "ZAP." : "ZAP!");
    }
    if (player.CardCount == 0) {
        state.HandOver = true;
    }

    // Most cards played only pass the turn on, which needs no call, and put no more than their
    // colour, face and power in force.
    const bool onlyPasses = kCardsThatOnlyPass.Has(card);
    if (onlyPasses) {
        PutPlainCardInForce(state, card);
    } else {
        PutPlayedCardInForce(state, card);
    }
    if (state.TopColor == kWildColor) {
        NameColor(ctx, state.CurrentPlayer);
    }
    ShowColorInForce(ctx);

    if (onlyPasses) {
        AdvanceTurn(state);
    } else {
        ApplyEffect(ctx, card, state.CurrentPlayer);
    }
    RecordLastPlayed(state, card);
}

void ApplyEffect(GameContext& ctx, int card, int s) {
    TableState& state = ctx.State;
    const CardRecord& c = state.Cards[card];
    if ((card == card::kFucker && IsAttackPending(state.TopPower)) || c.Face == 'R') {
        ReverseDirection(ctx);
    }
    // Between two players a Skip or a Reverse lets the player go again.
    if ((c.Face == 'S' || c.Face == 'R') && state.PlayersIn == 2) {
        PutPowerInForce(state, power::kSkip);
    }

    if (c.DrawValue == '2') {
        StartImmediateDraw(state, s, 2);
        AdvanceTurn(state);
    } else if (c.Face == 'D') {
        ApplySpreader(ctx, s);
    } else if (IsWildDraw(card)) {
        ApplyWildDraw(ctx, card, s);
    } else if (card == card::kMysteryDraw) {
        ApplyMysteryDraw(ctx, s);
    } else if (card == card::kMagicRed5) {
        // On the Brimstone itself the Magic Red 5 cancels the whole pending count.
        if (state.BrimstoneOnTop) {
            if (PendingCount(state.TopDraw) > 0) {
                ReportEvent(ctx, {.Kind = PlayEventKind::StackCancelled,
                                  .Seat = s,
                                  .Count = PendingCount(state.TopDraw)});
            }
            CancelPendingDraw(state);
        }
        AdvanceTurn(state);
    } else if (card == card::kQuitter) {
        RecordAttacker(state, s);
        AdvanceTurn(state);
    } else if (card == card::kGlasnost || card == card::kMad) {
        ApplyVictimCard(ctx, card, s);
    } else if (card == card::kHolyDefender) {
        if (IsAttackPending(state.TopPower)) {
            RecordAttacker(state, s);
        }
        // A Glasnost leaves the turn where it is; its laid-open hand tells where it ended.
        if (state.TopPower != power::kGlasnost) {
            AdvanceTurn(state);
            if (IsAttackPending(state.TopPower)) {
                ReportStackPassed(ctx, card, s);
            }
        }
    } else if (card == card::kFucker) {
        if (IsAttackPending(state.TopPower)) {
            // With no attacker at the table the attack goes back the way play came, the
            // way it would have come from a seat.
            state.CurrentPlayer =
                state.Attacker != kNoAttacker ? state.Attacker : NextSeat(state, s);
            RecordAttacker(state, s);
            if (state.TopPower != power::kGlasnost) {
                ReportStackPassed(ctx, card, s);
            }
        } else {
            AdvanceTurn(state);
        }
    } else if (card == card::kAids) {
        ApplyAids(ctx, s);
    } else {
        AdvanceTurn(state);
    }
}

void ExposeHand(GameContext& ctx, int seat) {
    ReportEvent(ctx, {.Kind = PlayEventKind::HandExposed, .Seat = seat});
    TurnHandFaceUp(ctx.State, seat);
    ShowHand(ctx, seat);
    SpendPower(ctx.State);
}

}  // namespace bsz
