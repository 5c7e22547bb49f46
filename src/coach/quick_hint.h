// The quick hint among the open moves: the move the computers' own scoring would make for
// the human (play/hint.h), framed before the playouts have figures or where they cannot run.
#pragma once

#include <vector>

#include "cards/table_state.h"
#include "coach/coach_figures.h"

namespace bsz::coach {

// The index in moves of the scoring's choice, or -1 when it chose none of them.
int QuickBest(const TableState& table, const std::vector<CoachMove>& moves);

// The figures of the quick hint alone, finished, with the reason the look-ahead gave way.
CoachFigures QuickFigures(const TableState& table, std::string reason);

}  // namespace bsz::coach
