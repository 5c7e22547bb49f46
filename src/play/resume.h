// A game put back on the table, as it stood at a turn boundary: the window's controls are
// drawn again from the game alone, and play goes on from that boundary.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Draws the names, hands, counters, piles, colour in force, direction and menus of the
// game in the table state, and the score sheet again after a scored hand: closing it goes
// on with the next hand.
void ShowRestoredGame(GameContext& ctx);

// Shows the restored game and goes on: unless a scored hand's sheet is up, the turn loop
// runs from the seat in turn, which hands the table back at the human's turn.
void ResumeGame(GameContext& ctx);

}  // namespace bsz
