#include "table/turn_order.h"

#include "table/hand_view.h"

namespace bsz {
namespace {

// Walks from p in steps of `step` (1, or -1 against the direction) to the first seat still
// in the hand. With nobody in the hand there is no such seat; the walk stops after one
// round instead of circling. A step wraps at one end or the other, as selects rather than
// WrapSeat's loops.
int16_t WalkToSeatIn(const TableState& state, int p, int step) {
    const int last = state.NumOppos;
    int seat = p;
    for (int i = 0; i <= last; ++i) {
        seat += step;
        seat = seat < 0 ? last : seat;
        seat = seat > last ? 0 : seat;
        if (!state.Players[seat].Out) {
            break;
        }
    }
    return static_cast<int16_t>(seat);
}

}  // namespace

int16_t WrapSeat(const TableState& state, int n) {
    const int seats = state.NumOppos + 1;
    while (n < 0) {
        n += seats;
    }
    while (n > state.NumOppos) {
        n -= seats;
    }
    return static_cast<int16_t>(n);
}

int16_t NextSeat(const TableState& state, int p) { return WalkToSeatIn(state, p, state.Direction); }

int16_t PreviousSeat(const TableState& state, int p) {
    return WalkToSeatIn(state, p, -state.Direction);
}

void AdvanceTurn(TableState& state) {
    if (state.PlayersIn < 1) {
        return;
    }
    state.CurrentPlayer = NextSeat(state, state.CurrentPlayer);
}

void ReverseDirection(GameContext& ctx) {
    ctx.State.Direction = static_cast<int16_t>(-ctx.State.Direction);
    ctx.Ui.Report({.Kind = PlayEventKind::Reversed, .Count = ctx.State.Direction});
    ShowDirection(ctx);
}

void ShowDirection(GameContext& ctx) {
    ctx.Controls.CCWVisible = ctx.State.Direction == 1;
    ctx.Controls.CWVisible = ctx.State.Direction == -1;
}

void DropOut(GameContext& ctx, int p, DropCause cause, int by) {
    ctx.Ui.Report({.Kind = PlayEventKind::DroppedOut,
                   .Seat = p,
                   .Other = by,
                   .Count = ctx.State.Players[p].CardCount,
                   .Drop = cause});
    ctx.State.Players[p].Out = true;
    ctx.State.PlayersIn = static_cast<int16_t>(ctx.State.PlayersIn - 1);
    ShowHand(ctx, p);
}

}  // namespace bsz
