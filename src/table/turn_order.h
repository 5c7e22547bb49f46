// The order of turns: circular over the seats 0..NumOppos in Direction, skipping every
// seat that is out of the hand. Seat numbers rise counter-clockwise round the table.
#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace bsz {

// n folded into 0..NumOppos by adding or subtracting NumOppos + 1 as often as needed.
int16_t WrapSeat(const TableState& state, int n);

namespace detail {
// The seat next to p in steps of `step` (1, or -1 against the direction), round the table.
inline int NeighbourSeat(const TableState& state, int p, int step) {
    const int last = state.NumOppos;
    int next = p + step;
    next = next < 0 ? last : next;
    return next > last ? 0 : next;
}
// The first seat still in the hand from p in steps of `step`, when the two seats next to it
// are out; p itself when nobody else is in, or nobody at all.
int16_t SeatInPastOut(const TableState& state, int p, int step);
// The first seat still in the hand from p in steps of `step`. It is asked several times a
// turn and is most often the next seat, or the one after a seat gone out, which are found
// here without a call.
inline int16_t SeatInFrom(const TableState& state, int p, int step) {
    const int next = NeighbourSeat(state, p, step);
    if (!state.Players[next].Out) {
        return static_cast<int16_t>(next);
    }
    const int beyond = NeighbourSeat(state, next, step);
    if (!state.Players[beyond].Out) {
        return static_cast<int16_t>(beyond);
    }
    return SeatInPastOut(state, p, step);
}
}  // namespace detail

// The first seat after seat p (0..NumOppos) in Direction that is not out (p itself when
// it is the only one).
inline int16_t NextSeat(const TableState& state, int p) {
    return detail::SeatInFrom(state, p, state.Direction);
}
// The first seat before seat p (0..NumOppos), against Direction, that is not out.
inline int16_t PreviousSeat(const TableState& state, int p) {
    return detail::SeatInFrom(state, p, -state.Direction);
}

// Passes the turn to the next seat in turn; nothing when no seat is in the hand.
inline void AdvanceTurn(TableState& state) {
    if (state.PlayersIn >= 1) {
        state.CurrentPlayer = NextSeat(state, state.CurrentPlayer);
    }
}
// Turns the direction of play round and shows its arrow.
void ReverseDirection(GameContext& ctx);
// Shows the arrow of the direction of play.
void ShowDirection(GameContext& ctx);
// Takes seat p out of the current hand; its cards stay in its hand to be scored. The
// cause and the seat behind it (or -1) are reported.
void DropOut(GameContext& ctx, int p, DropCause cause, int by);

}  // namespace bsz
