// The speech balloon: a computer persona's line, shown beside its place at the table
// with its face, for 100 ms a character. The human never speaks, and with the Talk
// option off nobody does.
#pragma once

#include <string_view>

#include "game/game_context.h"

namespace bsz {

// Fills BalloonSpots: where each table slot's balloon stands, from the main window's corner.
void PlaceBalloons(TableState& state);

// Shows one line of the seat's persona and returns when the balloon has closed itself.
void Squawk(GameContext& ctx, int seat, std::string_view line);

}  // namespace bsz
