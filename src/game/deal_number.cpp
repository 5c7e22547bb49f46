/*
 * Turns typed text into a deal number, or into nothing when it is no valid one, and folds a clock
 * seed into the same range.
 */
#include "game/deal_number.h"

#include <charconv>

namespace bsz {

std::optional<uint32_t> ParseDealNumber(std::string_view typed) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!typed.empty() && blank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && blank(typed.back())) {
        typed.remove_suffix(1);
    }
    uint32_t deal = 0;
    const char* end = typed.data() + typed.size();
    const auto [last, error] = std::from_chars(typed.data(), end, deal);
    // Trailing text such as 12x stops last short of end, 4294967296 overflows, and 0 falls below
    // kFirstDeal.
    if (typed.empty() || error != std::errc{} || last != end || deal < kFirstDeal) {
        return std::nullopt;
    }
    return deal;
}

uint32_t DealFromClockSeed(uint64_t seed) {
    return static_cast<uint32_t>(seed % kLastDeal) + kFirstDeal;
}

}  // namespace bsz
