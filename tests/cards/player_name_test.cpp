/*
 * Runs one parameterised check over rows of typed names. FixedName must turn each into a field of
 * fifteen characters, cutting what is too long and filling what is short with spaces, and
 * TrimmedName must then take the padding off again. A row gives the input with both expected
 * results, so a new case is just another row.
 */
#include "cards/player_name.h"

#include <gtest/gtest.h>

namespace bsz {
namespace {

struct NameCase {
    const char* Typed;
    const char* Stored;
    const char* Shown;
};

class PlayerNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameTest, StoresFifteenCharactersAndShowsThemTrimmed) {
    const NameCase& c = GetParam();
    const std::string stored = FixedName(c.Typed);
    EXPECT_EQ(stored, c.Stored);
    // TrimmedName gets the stored form, not the typed one, and only its right side loses spaces: "
    // Ann  " is stored with ten spaces after the name and shown as "  Ann".
    EXPECT_EQ(TrimmedName(stored), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    ::testing::Values(
        NameCase{"Bob", "Bob            ", "Bob"},
        NameCase{"Exactly15Chars!", "Exactly15Chars!", "Exactly15Chars!"},
        NameCase{"A name that is far too long", "A name that is ", "A name that is"},
        NameCase{"  Ann  ", "  Ann          ", "  Ann"}, NameCase{"", "               ", ""},
        // Characters, not bytes: fifteen accented letters fit, the cut keeps
        // whole characters.
        NameCase{"ééééééééééééééééé", "ééééééééééééééé", "ééééééééééééééé"},
        NameCase{"Zoë", "Zoë            ", "Zoë"},
        // A flag and a family emoji are one character each and stay whole.
        NameCase{"Fourteen chars\U0001f1e9\U0001f1ea!", "Fourteen chars\U0001f1e9\U0001f1ea",
                 "Fourteen chars\U0001f1e9\U0001f1ea"},
        NameCase{"\U0001f468\u200d\U0001f469\u200d\U0001f467 Dad",
                 "\U0001f468\u200d\U0001f469\u200d\U0001f467 Dad          ",
                 "\U0001f468\u200d\U0001f469\u200d\U0001f467 Dad"},
        NameCase{"Twelve chars\u00e9e\u0301e\u0301e\u0301", "Twelve chars\u00e9e\u0301e\u0301",
                 "Twelve chars\u00e9e\u0301e\u0301"}),
    [](const auto& test) { return "Case" + std::to_string(test.index); });

}  // namespace
}  // namespace bsz
