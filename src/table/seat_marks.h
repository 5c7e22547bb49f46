// Who is who at the table while a hand is played: the name of the seat whose turn it is
// stands out, and the names of the seats that are out of the hand are dimmed. Written
// from the table state into the name labels whenever the window brings itself up to date.
#pragma once

#include "cards/controls_model.h"
#include "cards/table_state.h"

namespace bsz {

void MarkSeats(const TableState& state, ControlsModel& controls);

}  // namespace bsz
