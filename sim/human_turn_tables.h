// Tables at the human's turn, taken from whole seeded games, for the coach's tests and
// benchmarks: real hands, piles and grudges as play leaves them.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/table_state.h"

namespace bsz::sim {

// Up to count tables, each the table as the human's move awaits, from the game of the seed.
std::vector<TableState> HumanTurnTables(int numOppos, bool sissy, uint64_t seed, int count);

}  // namespace bsz::sim
