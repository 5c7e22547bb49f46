// Deal numbers: a game's number is the seed its random generator starts from, so that
// the number typed in again seats and deals the same game. The player reads it in the
// window's title and types it back as plain digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bsz {

// No number: a game that carries on the generator from where it stands.
inline constexpr uint32_t kNoDeal = 0;
inline constexpr uint32_t kFirstDeal = 1;
inline constexpr uint32_t kLastDeal = 4294967295;

// The deal typed: digits alone, blanks around them allowed, kFirstDeal..kLastDeal.
std::optional<uint32_t> ParseDealNumber(std::string_view typed);

// A deal number for an ordinary New Game, from a seed taken from the clock.
uint32_t DealFromClockSeed(uint64_t seed);

}  // namespace bsz
