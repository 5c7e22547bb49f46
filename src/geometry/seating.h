// Where the opponents sit: seat 0, the human, always at slot 0 (bottom centre); the
// computer seats spread round the table so that no number of opponents crowds a side.
#pragma once

#include <cstdint>

#include "checks/index_check.h"

namespace bsz {

// The slot of computer seat 1..numOppos with numOppos opponents (2..7).
constexpr int16_t SeatSlot(int numOppos, int seat) {
    constexpr int16_t kSlots[6][7] = {
        {3, 5, 0, 0, 0, 0, 0}, {2, 4, 6, 0, 0, 0, 0}, {2, 3, 5, 6, 0, 0, 0},
        {1, 3, 4, 5, 7, 0, 0}, {1, 2, 3, 5, 6, 7, 0}, {1, 2, 3, 4, 5, 6, 7},
    };
    CheckIndex("opponents", numOppos, 2, 7);
    CheckIndex("seat", seat, 0, numOppos);
    return seat == 0 ? int16_t{0} : kSlots[numOppos - 2][seat - 1];
}

}  // namespace bsz
