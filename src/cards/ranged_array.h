// A fixed table indexed from Low to High, the way the game numbers its cards and seats.
#pragma once

#include <array>
#include <cstddef>

#include "checks/index_check.h"

namespace bsz {

// Keeps entry i at items_[i - Low], so with bounds 1 to 216 index 216 lands at 215. Indexing
// passes through CheckIndex first; iterators and Fill bypass it.
template <typename T, int Low, int High>
class RangedArray {
    // A reversed range would make the array's size zero or, converted from a negative count,
    // enormous.
    static_assert(Low <= High);

public:
    static constexpr int kLow = Low;
    static constexpr int kHigh = High;

    T& operator[](int i) {
        CheckIndex("table", i, Low, High);
        return items_[static_cast<std::size_t>(i - Low)];
    }
    const T& operator[](int i) const {
        CheckIndex("table", i, Low, High);
        return items_[static_cast<std::size_t>(i - Low)];
    }

    void Fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // Compares entry by entry, so comparing tables needs a T with its own ==.
    bool operator==(const RangedArray&) const = default;

private:
    std::array<T, static_cast<std::size_t>(High - Low + 1)> items_{};
};

// A two-index table such as Grudge(holder, target).
template <typename T, int Low1, int High1, int Low2, int High2>
class RangedGrid {
public:
    T& operator()(int i, int j) {
        // Each index is checked separately because a bad column can still give an offset inside
        // the array: with rows from 1 and columns 0 to 7, (1, 8) would reach the entry of (2, 0).
        CheckIndex("grid row", i, Low1, High1);
        CheckIndex("grid column", j, Low2, High2);
        return items_[Offset(i, j)];
    }
    const T& operator()(int i, int j) const {
        CheckIndex("grid row", i, Low1, High1);
        CheckIndex("grid column", j, Low2, High2);
        return items_[Offset(i, j)];
    }
    void Fill(const T& value) { items_.fill(value); }

private:
    static constexpr std::size_t kColumns = High2 - Low2 + 1;
    // Rows lie one after another: with those bounds (2, 3) is 1 * 8 + 3 = 11.
    static constexpr std::size_t Offset(int i, int j) {
        return static_cast<std::size_t>(i - Low1) * kColumns + static_cast<std::size_t>(j - Low2);
    }
    std::array<T, static_cast<std::size_t>(High1 - Low1 + 1) * kColumns> items_{};
};

}  // namespace bsz
