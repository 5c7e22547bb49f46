// The moves open to the human at this moment, as the coach weighs them: each card of his
// hand the rules let him play, in the order he holds them, then the draw pile's move.
#pragma once

#include <vector>

#include "cards/table_state.h"
#include "coach/coach_figures.h"

namespace bsz::coach {

// Empty when the table does not wait for the human's move (play/hint.h HintAvailable).
std::vector<CoachMove> OpenMoves(const TableState& table);

}  // namespace bsz::coach
