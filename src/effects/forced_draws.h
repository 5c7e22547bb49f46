// Settling the power a played card leaves in force: skips, the draw of a pending count
// (one card fewer for the holder of the Luck o' the Irish), the Quitter's strike, or,
// when the seat in turn holds an answer, waiting for it. DrawCards moves cards from the
// draw pile into a hand, one flight at a time.
#pragma once

#include "game/game_context.h"
#include "game/pile.h"

namespace bsz {

namespace detail {
// Whether a power in force asks for more than to be spent once its card is played.
constexpr bool AsksForMore(char topPower) {
    switch (topPower) {
        case power::kSkip:
        case power::kDoubleSkip:
        case power::kQuitter:
        case power::kDrawNow:
        case power::kWildDraw:
        case power::kMagicRed5:
            return true;
        default:
            return false;
    }
}
// Carries out a power that asks for more than to be spent.
void ResolvePendingPower(GameContext& ctx);
}  // namespace detail

// Carries out TopPower against the seat in turn (CurrentPlayer). It is asked after every
// card played, most of which leave a power that is only spent: that needs no further call.
inline void ResolvePending(GameContext& ctx) {
    if (detail::AsksForMore(ctx.State.TopPower)) {
        detail::ResolvePendingPower(ctx);
    } else {
        SpendPower(ctx.State);
    }
}

// The seat in turn draws the pending count, one card fewer when it holds the Luck o' the
// Irish, and loses its turn: whether the draw was forced on it or it chose to take the
// count instead of answering. Only a draw-now count of nothing leaves the seat to play.
void DrawPending(GameContext& ctx);

// Draws `count` for the seat, one fewer when it holds the Luck o' the Irish, which is
// shown first; returns the count it was made to draw. Cause and by (the seat behind the
// draw, or -1) are reported with it.
int DrawSparedByLuck(GameContext& ctx, int seat, int count, DrawCause cause, int by);

// Gives the seat up to n cards from the draw pile; stops early when no card is left.
// Reports the cards drawn with their cause and the seat behind them (or -1).
void DrawCards(GameContext& ctx, int seat, int n, DrawCause cause, int by = -1);

}  // namespace bsz
