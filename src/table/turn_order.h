// The order of turns: circular over the seats 0..NumOppos in Direction, skipping every
// seat that is out of the hand. Seat numbers rise counter-clockwise round the table.
#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace bsz {

// n folded into 0..NumOppos by adding or subtracting NumOppos + 1 as often as needed.
int16_t WrapSeat(const TableState& state, int n);
// The first seat after seat p (0..NumOppos) in Direction that is not out (p itself when
// it is the only one).
int16_t NextSeat(const TableState& state, int p);
// The first seat before seat p (0..NumOppos), against Direction, that is not out.
int16_t PreviousSeat(const TableState& state, int p);

// Passes the turn to the next seat in turn; nothing when no seat is in the hand.
void AdvanceTurn(TableState& state);
// Turns the direction of play round and shows its arrow.
void ReverseDirection(GameContext& ctx);
// Shows the arrow of the direction of play.
void ShowDirection(GameContext& ctx);
// Takes seat p out of the current hand; its cards stay in its hand to be scored. The
// cause and the seat behind it (or -1) are reported.
void DropOut(GameContext& ctx, int p, DropCause cause, int by);

}  // namespace bsz
