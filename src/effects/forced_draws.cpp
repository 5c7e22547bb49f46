#include "effects/forced_draws.h"

#include <string>

#include "game/draw_pile.h"
#include "game/hands.h"
#include "game/pile.h"
#include "geometry/hand_window.h"
#include "players/talk.h"
#include "table/hand_view.h"
#include "table/movement.h"
#include "table/turn_order.h"

namespace bsz {
namespace {

bool HoldsDefender(const TableState& state, int seat) {
    return state.Hands.Held(seat).Intersects(kDefenders);
}

void QuitterStrikes(GameContext& ctx) {
    TableState& state = ctx.State;
    const int victim = state.CurrentPlayer;
    DropOut(ctx, victim, DropCause::Quitter, state.Attacker);
    RaiseGrudge(state, victim, state.Attacker, state.Players[victim].CardCount);
    TalkDropOut(ctx, victim, state.Attacker);
    SpendPower(state);
    AdvanceTurn(state);
}

// The seat in turn loses it: every Skip played does this.
void SkipSeatInTurn(GameContext& ctx) {
    TableState& state = ctx.State;
    ReportEvent(ctx, [&] {
        return PlayEvent{.Kind = PlayEventKind::Skipped, .Seat = state.CurrentPlayer};
    });
    AdvanceTurn(state);
}

}  // namespace

void DrawPending(GameContext& ctx) {
    TableState& state = ctx.State;
    const int victim = state.CurrentPlayer;
    const bool immediate = state.TopPower == power::kDrawNow;
    int n = PendingCount(state.TopDraw);
    // With nothing to draw the Luck o' the Irish has nothing to spare, so it stays hidden.
    const bool lucky = n > 0 && Holds(state, victim, card::kLuckOfTheIrish);
    if (lucky) {
        RevealCard(ctx, card::kLuckOfTheIrish);
        ReportEvent(ctx, {.Kind = PlayEventKind::LuckSpared, .Seat = victim});
        --n;
    }
    // The first card forces its draw though nobody played it; the grudge still falls on
    // the attacker of the hand before, as every forced draw's falls on Attacker.
    if (FirstCardOnTop(state)) {
        DrawCards(ctx, victim, n, DrawCause::FirstCard);
    } else {
        DrawCards(ctx, victim, n, DrawCause::Attack, state.Attacker);
    }
    RaiseGrudge(state, victim, state.Attacker, n);
    TalkVictim(ctx, victim, n);
    TalkBystander(ctx, victim, state.Attacker, n);
    TalkAttack(ctx, 2, state.Attacker, n);
    ClearPendingDraw(state);
    SpendPower(state);
    // A Mystery Draw on a card without a number draws nothing: the seat plays normally.
    if (immediate && !lucky && n == 0) {
        return;
    }
    AdvanceTurn(state);
}

void detail::ResolvePendingPower(GameContext& ctx) {
    TableState& state = ctx.State;
    switch (state.TopPower) {
        case power::kSkip:
            SkipSeatInTurn(ctx);
            SpendPower(state);
            break;
        case power::kDoubleSkip:
            SkipSeatInTurn(ctx);
            SkipSeatInTurn(ctx);
            SpendPower(state);
            break;
        case power::kQuitter:
            if (!HoldsDefender(state, state.CurrentPlayer)) {
                QuitterStrikes(ctx);
            }
            break;
        case power::kDrawNow:
            DrawPending(ctx);
            break;
        case power::kWildDraw:
            if (!state.Hands.Held(state.CurrentPlayer).Intersects(kWildDrawAnswers)) {
                DrawPending(ctx);
            }
            break;
        case power::kMagicRed5:
            break;
        default:
            SpendPower(state);
            break;
    }
}

int DrawSparedByLuck(GameContext& ctx, int seat, int count, DrawCause cause, int by) {
    if (Holds(ctx.State, seat, card::kLuckOfTheIrish)) {
        RevealCard(ctx, card::kLuckOfTheIrish);
        if (count > 0) {
            ReportEvent(ctx, {.Kind = PlayEventKind::LuckSpared, .Seat = seat});
        }
        --count;
    }
    DrawCards(ctx, seat, count, cause, by);
    return count;
}

namespace {

// A draw that somebody sees or follows: each card flies into the hand and is counted on the
// table, the pile shows when it is empty, and the cards drawn are told.
void DrawCardsInView(GameContext& ctx, int seat, int n, DrawCause cause, int by) {
    TableState& state = ctx.State;
    PlayerRecord& player = state.Players[seat];
    // Asked once: the writes of a draw could change it, as far as the compiler knows.
    const bool paints = ctx.Paints;
    int drawn = 0;
    int told = 0;
    const auto tell = [&] {
        if (drawn > told) {
            ReportEvent(ctx, [&] {
                return PlayEvent{.Kind = PlayEventKind::CardsDrawn,
                                 .Seat = seat,
                                 .Other = by,
                                 .Count = drawn - told,
                                 .Draw = cause,
                                 .Before = told};
            });
            told = drawn;
        }
    };
    // One look at the pile serves two cards: whether it is left empty by a card and whether
    // the next one finds it empty. When it is, the cards drawn so far are told before its
    // reshuffle, or before the news that nothing is left.
    bool empty = PileIsEmpty(state);
    for (; drawn < n; ++drawn) {
        int16_t c = 0;
        if (!empty) [[likely]] {
            c = TakePileTop(state);
        } else {
            tell();
            c = TakeTopCardReshuffling(ctx);
        }
        if (c < 1) {
            break;
        }
        ReceiveCard(state, seat, c);
        empty = PileIsEmpty(state);
        if (empty) {
            ctx.Controls.DrawPile.Look = DrawPileLook::EmptyOutline;
        }
        on_table::FlyToHand(ctx, c, seat);
        PlaceCard(state, seat, c);
        if (paints) {
            ctx.Controls.HowMany[player.Slot].Caption = std::to_string(player.CardCount);
            if (player.CardCount > kPlacesShown) {
                ctx.Controls.CardScroller[player.Slot].Visible = true;
            }
        }
    }
    tell();
    ShowHand(ctx, seat);
}

}  // namespace

void DrawCards(GameContext& ctx, int seat, int n, DrawCause cause, int by) {
    if (n <= 0) {
        return;
    }
    if (!MovesUnseen(ctx)) {
        DrawCardsInView(ctx, seat, n, cause, by);
        return;
    }
    // Where nobody sees or follows, as in a playout, a draw is the cards' move alone; the
    // pile's look ends as a seen draw leaves it.
    TableState& state = ctx.State;
    for (int drawn = 0; drawn < n; ++drawn) {
        const int16_t c = TakeTopCard(ctx);
        if (c < 1) {
            break;
        }
        ReceiveCard(state, seat, c);
        PlaceCard(state, seat, c);
    }
    if (PileIsEmpty(state)) {
        ctx.Controls.DrawPile.Look = DrawPileLook::EmptyOutline;
    }
}

}  // namespace bsz
