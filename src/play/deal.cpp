/*
 * StartHand runs a hand's opening in one pass, with CurrentPlayer as the thread through it: it
 * names the dealer while the count is chosen, the cards go round and a wild first card gets its
 * colour. Only then may the first card's effect or a reversal move it on to the seat that begins.
 * The helpers change the table state first and bring the controls into line with it afterwards.
 */
#include "play/deal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/catalog.h"
#include "cards/personas.h"
#include "cards/player_name.h"
#include "effects/forced_draws.h"
#include "game/draw_pile.h"
#include "game/hands.h"
#include "game/pile.h"
#include "geometry/hand_window.h"
#include "players/choose_color.h"
#include "players/squawk.h"
#include "table/color_status.h"
#include "table/hand_view.h"
#include "table/movement.h"
#include "table/turn_order.h"

namespace bsz {
namespace {

// The order matters: only cards already collected can take part in the shuffle.
void CollectAndShuffle(GameContext& ctx) {
    CollectCards(ctx.State);
    Shuffle(ctx);
}

// Returns the cards per seat: 7 in a sissy game, with no question or announcement, otherwise
// 5..15, asked of a human dealer or drawn at random for a computer one.
int DealCount(GameContext& ctx) {
    TableState& state = ctx.State;
    const int dealer = state.CurrentPlayer;
    if (state.SissyGame) {
        return 7;
    }
    if (dealer == 0) {
        state.DialogPick = 5;
        // The clamp holds the range whatever the platform answers: 20 would become 15.
        state.DialogPick = static_cast<int16_t>(std::clamp(ctx.Ui.DealHowMany(), 5, 15));
        return state.DialogPick;
    }
    // Below(11) gives 0..10, so n is 5..15; a random number of 0.5 gives 5 + 5 = 10.
    const int n = ctx.Rnd.Below(11) + 5;
    const std::string name = TrimmedName(state.Players[dealer].Name);
    if (ctx.Controls.Talk.Checked) {
        Squawk(ctx, dealer,
               state.Players[dealer].Persona == persona::kDeath
                   ? std::to_string(n) + " cards."
                   : "I will be dealing " + std::to_string(n) + ".");
    } else {
        ctx.Ui.ShowMessage({kAppTitle, name + " will deal " + std::to_string(n) + " cards.",
                            BoxButtons::Ok, BoxIcon::None, 0});
    }
    return n;
}

// Every pass starts with the seat numbered just below the dealer and ends with the
// dealer, whichever way play runs.
void DealRound(GameContext& ctx, int count) {
    TableState& state = ctx.State;
    const int dealer = state.CurrentPlayer;
    const bool fast = state.GameSpeed == speed::kFast;
    for (int pass = 0; pass < count; ++pass) {
        for (int j = 1; j <= state.NumOppos + 1; ++j) {
            // With three opponents and dealer 2, j = 1..4 gives 1, 0, -1 and -2, which wrap to
            // seats 1, 0, 3 and 2.
            const int seat = WrapSeat(state, dealer - j);
            PlayerRecord& player = state.Players[seat];
            const int16_t c = TakeTopCard(ctx);
            // The seat receives the card before its flight and gets it placed after it; at fast
            // speed the hand is then shown from here.
            ReceiveCard(state, seat, c);
            if (fast) {
                FlyToHandFast(ctx, c, seat);
            } else {
                FlyToHand(ctx, c, seat);
            }
            PlaceCard(state, seat, c);
            if (fast) {
                ShowHand(ctx, seat);
            }
            if (ctx.Paints) {
                ctx.Controls.HowMany[player.Slot].Caption = std::to_string(player.CardCount);
                // The window holds six cards, so the seventh brings out the scroller.
                if (player.CardCount > kPlacesShown) {
                    ctx.Controls.CardScroller[player.Slot].Visible = true;
                }
            }
            ctx.Ui.Wait(kDealWait);
        }
    }
}

// Goes once round from the dealer in the direction of play. Each seat draws two cards, except one
// that holds Penn State when its place comes: it shows that card, draws nothing and gets the turn.
// Without a holder the turn stays with the dealer.
void FirstCardSpreader(GameContext& ctx) {
    TableState& state = ctx.State;
    const int dealer = state.CurrentPlayer;
    int pennStateHolder = -1;
    for (int k = 0; k <= state.NumOppos; ++k) {
        const int seat = WrapSeat(state, dealer + k * state.Direction);
        if (Holds(state, seat, card::kPennState)) {
            RevealCard(ctx, card::kPennState);
            pennStateHolder = seat;
        } else {
            DrawSparedByLuck(ctx, seat, 2, DrawCause::Spreader, -1);
        }
    }
    // The draws are done by now, so no count may be left for the next seat to answer.
    ClearPendingDraw(state);
    if (pennStateHolder >= 0) {
        state.CurrentPlayer = static_cast<int16_t>(pennStateHolder);
    }
}

// The first card's effect falls on the dealer, who is the seat in turn.
void FirstCardEffect(GameContext& ctx, int c) {
    TableState& state = ctx.State;
    // Kept in a local because AdvanceTurn moves CurrentPlayer on.
    const int dealer = state.CurrentPlayer;
    if (state.Cards[c].DrawValue == '2') {
        DrawSparedByLuck(ctx, dealer, 2, DrawCause::FirstCard, -1);
        AdvanceTurn(state);
        ClearPendingDraw(state);
        SpendPower(state);
    } else if (c == card::kGlasnost) {
        ReportEvent(ctx, {.Kind = PlayEventKind::HandExposed, .Seat = dealer});
        TurnHandFaceUp(state, dealer);
        ShowHand(ctx, dealer);
        SpendPower(state);
    } else if (Kind(c) == CardKind::Spreader) {
        FirstCardSpreader(ctx);
    } else if (c == card::kQuitter || c == card::kMad) {
        DropOut(ctx, dealer, DropCause::FirstCard, -1);
        // The dealer has just left the hand, so the turn must not stay there.
        AdvanceTurn(state);
        SpendPower(state);
    } else if (c == card::kMysteryDraw) {
        // No card lies below it to give a count: its power stays with nothing to draw.
        ClearPendingDraw(state);
    } else if (c == card::kDelayedBlast) {
        // It passes over the dealer, as a played one passes over the next seat.
        ReportEvent(ctx, {.Kind = PlayEventKind::Skipped, .Seat = dealer});
        // The turn moves first, so that ResolvePending runs with the next seat in turn, not the
        // dealer.
        AdvanceTurn(state);
        ResolvePending(ctx);
    } else {
        ResolvePending(ctx);
    }
}

}  // namespace

// Scales g by (m - 1) / m and rounds, ties to even by default: g = 10 in hand 4 gives 7.5, so 8,
// and g = 5 in hand 2 gives 2.5, so 2. In hand 1 the product is 0 and every grudge becomes 1. The
// product is taken in 64 bits because it can exceed 32; m must be at least 1.
int32_t DecayedGrudge(int32_t g, int m) {
    const int64_t product = static_cast<int64_t>(g) * (m - 1);
    const auto faded = static_cast<int32_t>(std::nearbyint(static_cast<double>(product) / m));
    return std::max(faded, int32_t{1});
}

void StartHand(GameContext& ctx) {
    TableState& state = ctx.State;
    state.Dealing = true;
    state.HandOver = false;
    state.TurnsThisHand = 0;
    // Raised before the grudges fade, since the fading divides by the number of the hand now
    // starting.
    ++state.HandNumber;
    ctx.Controls.PlayPile.Picture = kNoPicture;
    state.PlayersIn = static_cast<int16_t>(state.NumOppos + 1);
    CollectAndShuffle(ctx);

    // Holders start at seat 1, as the human's own grudges are not kept up here; targets include
    // seat 0.
    for (int h = 1; h <= state.NumOppos; ++h) {
        for (int t = 0; t <= state.NumOppos; ++t) {
            state.Grudge(h, t) = DecayedGrudge(state.Grudge(h, t), state.HandNumber);
        }
    }
    for (int s = 0; s <= state.NumOppos; ++s) {
        state.Players[s].Out = false;
        ShowHand(ctx, s);
    }
    ctx.Ui.Redraw();

    const int count = DealCount(ctx);
    ReportEvent(ctx,
                {.Kind = PlayEventKind::HandDealt, .Seat = state.CurrentPlayer, .Count = count});
    ctx.Ui.SetWindowPointer(Pointer::NoDrop);
    for (int s = 0; s <= state.NumOppos; ++s) {
        ctx.Controls.HowMany[state.Players[s].Slot].Visible = true;
    }
    ctx.Ui.Redraw();
    DealRound(ctx, count);

    const int16_t first = TakeTopCard(ctx);
    const CardRecord& c = state.Cards[first];
    ReportEvent(ctx, {.Kind = PlayEventKind::FirstCard, .Card = first});
    ctx.Controls.PlayPile.Picture = static_cast<PictureId>(FaceBitmapId(c));
    TurnUpFirstCard(state, first);
    // A wild card leaves no colour to follow, so the dealer names one before the colour is shown
    // and the card's effect runs.
    if (state.TopColor == kWildColor) {
        NameColor(ctx, state.CurrentPlayer);
    }
    ShowColorInForce(ctx);
    ctx.Ui.Redraw();

    FirstCardEffect(ctx, first);
    if (state.TopFace == 'R') {
        // Direction turns before the turn advances, so the first seat to play is the dealer's
        // neighbour on the new side.
        ReverseDirection(ctx);
        AdvanceTurn(state);
    }
    if (ctx.Controls.CardScroller[0].Visible) {
        ctx.Ui.Focus(FocusTarget::HumanCardScroller);
    }
    // Dealing stays set through the first card's effect and any reversal, not just while cards go
    // round.
    state.Dealing = false;
}

}  // namespace bsz
