// What the table marks while it is the human's to play: the cards in his window that a
// double-click would play, when the player keeps the option on, and the count of a wild
// draw that waits on him. Written from the table state before the table is painted; it
// changes nothing of the game and draws no number.
#pragma once

#include "cards/controls_model.h"
#include "cards/table_state.h"

namespace bsz {

void MarkHumanTurn(const TableState& state, ControlsModel& controls);

}  // namespace bsz
