// The deal number as the player types it: digits alone in the range, blanks around them
// forgiven, anything else refused; and the clock's pick always lands in the range.
#include "game/deal_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace bsz {
namespace {

TEST(DealNumberTest, OnlyDigitsInTheRangeAreADeal) {
    const std::pair<std::string, std::optional<uint32_t>> cases[] = {
        {"1", 1},
        {"123456", 123456},
        {"  42\t", 42},
        {"0007", 7},
        {"4294967295", 4294967295U},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"0", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12abc", std::nullopt},
        {"12 34", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"\xef\xbc\x91\xef\xbc\x92", std::nullopt},  // full-width digits
        {"<b>12</b>", std::nullopt},
    };
    for (const auto& [typed, deal] : cases) {
        EXPECT_EQ(ParseDealNumber(typed), deal) << '"' << typed << '"';
    }
}

TEST(DealNumberTest, TheClocksPickIsAlwaysADeal) {
    for (const uint64_t seed : {uint64_t{0}, uint64_t{kLastDeal} - 1, uint64_t{kLastDeal},
                                std::numeric_limits<uint64_t>::max()}) {
        const uint32_t deal = DealFromClockSeed(seed);
        EXPECT_GE(deal, kFirstDeal) << seed;
        EXPECT_LE(deal, kLastDeal) << seed;
    }
    EXPECT_NE(DealFromClockSeed(1759000000123456789), DealFromClockSeed(1759000000123456790))
        << "a game a moment later has a number of its own";
}

}  // namespace
}  // namespace bsz
