#include "table/turn_order.h"

#include <bit>
#include <cstdint>

#include "table/hand_view.h"

namespace bsz {

// Without a direction of play there is no seat to step to. Past two seats out the seats
// still in are taken as bits, and the first of them round the table is found at once,
// however many are out. With nobody in the hand there is no such seat, and the answer is p
// itself, as a walk once round the table would end.
int16_t detail::SeatInPastOut(const TableState& state, int p, int step) {
    if (step == 0) {
        return static_cast<int16_t>(p);
    }
    uint32_t in = 0;
    for (int s = 0; s <= state.NumOppos; ++s) {
        in |= static_cast<uint32_t>(!state.Players[s].Out) << s;
    }
    if (in == 0) {
        return static_cast<int16_t>(p);
    }
    if (step > 0) {
        const uint32_t after = in & ~((2U << p) - 1);
        return static_cast<int16_t>(std::countr_zero(after != 0 ? after : in));
    }
    const uint32_t before = in & ((1U << p) - 1);
    return static_cast<int16_t>(31 - std::countl_zero(before != 0 ? before : in));
}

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

void ReverseDirection(GameContext& ctx) {
    ctx.State.Direction = static_cast<int16_t>(-ctx.State.Direction);
    ReportEvent(ctx, [&] {
        return PlayEvent{.Kind = PlayEventKind::Reversed, .Count = ctx.State.Direction};
    });
    ShowDirection(ctx);
}

void ShowDirection(GameContext& ctx) {
    ctx.Controls.CCWVisible = ctx.State.Direction == 1;
    ctx.Controls.CWVisible = ctx.State.Direction == -1;
}

void DropOut(GameContext& ctx, int p, DropCause cause, int by) {
    ReportEvent(ctx, {.Kind = PlayEventKind::DroppedOut,
                      .Seat = p,
                      .Other = by,
                      .Count = ctx.State.Players[p].CardCount,
                      .Drop = cause});
    ctx.State.Players[p].Out = true;
    ctx.State.PlayersIn = static_cast<int16_t>(ctx.State.PlayersIn - 1);
    ShowHand(ctx, p);
}

}  // namespace bsz
