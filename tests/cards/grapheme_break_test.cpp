/*
 * Cuts sample texts into user-visible characters by calling GraphemeEnd from one cut to the next,
 * and compares the byte offsets with those worked out from the listed parts. Each sample is stored
 * already cut, so the text and its expected cuts cannot drift apart.
 */
#include "cards/grapheme_break.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bsz {
namespace {

struct Clusters {
    const char* What;
    std::vector<std::string> Parts;  // the text is their concatenation, cut between them
};

class GraphemeBreakTest : public ::testing::TestWithParam<Clusters> {};

TEST_P(GraphemeBreakTest, CutsBetweenWholeCharactersOnly) {
    const Clusters& c = GetParam();
    std::string text;
    std::vector<std::size_t> expected;
    for (const std::string& part : c.Parts) {
        text += part;
        // The size so far is the offset just past this part. The CR LF sample gives 2, 3, 5 and 6,
        // since its combining mark takes two bytes in UTF-8.
        expected.push_back(text.size());
    }
    std::vector<std::size_t> ends;
    // Each cut is the start of the next search, so GraphemeEnd has to return an offset beyond the
    // one given, even on bytes that are no UTF-8, or this loop would not end.
    for (std::size_t at = 0; at < text.size(); at = GraphemeEnd(text, at)) {
        ends.push_back(GraphemeEnd(text, at));
    }
    EXPECT_EQ(ends, expected) << c.What;
}

// The tests are named by index because GoogleTest allows no spaces in a name; What appears in the
// failure message instead.
INSTANTIATE_TEST_SUITE_P(
    Texts, GraphemeBreakTest,
    ::testing::Values(
        Clusters{"plain letters", {"A", "b", " "}},
        Clusters{"precomposed and combining accents", {"\u00e9", "e\u0301", "o\u0308\u0323"}},
        Clusters{"CR LF is one, CR then a mark two", {"\r\n", "\r", "\u0301", "x"}},
        Clusters{"a control does not take a mark", {"\x01", "\u0301"}},
        Clusters{"a mark with nothing before it", {"\u0301", "a"}},
        Clusters{"variation selector", {"\u2764\ufe0f", "x"}},
        Clusters{"keycap", {"1\ufe0f\u20e3", "2"}},
        Clusters{"skin tone", {"\U0001f44d\U0001f3fd", "\U0001f44d"}},
        Clusters{"family joined by ZWJ",
                 {"\U0001f468\u200d\U0001f469\u200d\U0001f467\u200d\U0001f466", "!"}},
        Clusters{"ZWJ with skin tones", {"\U0001f469\U0001f3fd\u200d\U0001f692", "\U0001f692"}},
        Clusters{"ZWJ after a letter joins no pictograph", {"a\u200d", "\U0001f692"}},
        Clusters{"two joiners join nothing", {"\U0001f468\u200d\u200d", "\U0001f469"}},
        Clusters{"rainbow flag", {"\U0001f3f3\ufe0f\u200d\U0001f308", "x"}},
        Clusters{"flags pair their regional indicators",
                 {"\U0001f1e9\U0001f1ea", "\U0001f1eb\U0001f1f7", "\U0001f1ef"}},
        Clusters{"tag sequence flag",
                 {"\U0001f3f4\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f", "a"}},
        Clusters{"Hangul jamo and syllables", {"\u1100\u1161\u11a8", "\uac00\u11a8", "\uac01"}},
        Clusters{"Thai vowel mark", {"\u0e01\u0e34", "\u0e02"}},
        Clusters{"bytes that are no UTF-8 stand alone", {"\xff", "\xe2", "\x82", "a"}}),
    [](const auto& test) { return "Case" + std::to_string(test.index); });

}  // namespace
}  // namespace bsz
