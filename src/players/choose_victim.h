// The target of a Glasnost or an M.A.D. played by a computer seat: the opponent still in
// the hand that threatens most, by the points the seat can see and the cards it cannot,
// weighted by the seat's grudge against that opponent.
#pragma once

#include <cstdint>

#include "cards/table_state.h"

namespace bsz {

// The victim's seat, or -1 when no opponent still in the hand qualifies.
int16_t ChooseVictim(const TableState& state, int seat);

}  // namespace bsz
