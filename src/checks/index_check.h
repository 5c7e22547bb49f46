// Tables of the game are indexed by the game's own numbers (cards 1..216, seats 0..7).
// In checked builds an index outside a table's range stops the program with a message,
// so that an off-by-one fails loudly in a test instead of reading a neighbour.
#pragma once

namespace bsz {

[[noreturn]] void IndexOutOfRange(const char* table, int index, int low, int high);

#if defined(BSZ_CHECKED_INDEX)
inline constexpr bool kCheckedIndex = true;
#else
inline constexpr bool kCheckedIndex = false;
#endif

constexpr void CheckIndex(const char* table, int index, int low, int high) {
    if constexpr (kCheckedIndex) {
        if (index < low || index > high) {
            IndexOutOfRange(table, index, low, high);
        }
    }
}

}  // namespace bsz
