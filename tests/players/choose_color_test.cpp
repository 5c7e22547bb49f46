/*
 * Checks which colour a computer seat names and what it says about it. The table-driven cases deal
 * seat 1's hand, turn cards face up in other hands, and read the choice from state.TopColor, where
 * ChooseColor leaves it. The talk tests give seat 2 a single green card, so the colour is certain
 * and only the wording varies.
 */
#include "players/choose_color.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

// Seat 1 names a colour. Its own hand, and cards lying face up in other hands.
struct ColorCase {
    std::string Name;
    std::vector<int> Own;
    std::vector<std::pair<int, int>> FaceUpElsewhere;  // (seat, card)
    char Expected;
};

// GoogleTest finds this overload by the argument's type and prints the name of a failing case
// instead of its raw bytes.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.Name; }

class ChooseColorTest : public test::TableFixture,
                        public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ChooseColorTest, NamesTheColourWithTheMostPointsLessWhatOthersShow) {
    const ColorCase& c = GetParam();
    Seat(3);
    for (int n : c.Own) {
        Give(1, {n});
    }
    for (const auto& [seat, n] : c.FaceUpElsewhere) {
        Give(seat, {n});
        // The card must be in a hand before it is turned up, since an owned card lying face up is
        // what counts against its colour.
        SetFaceUp(state, n, true);
    }
    ChooseColor(ctx, 1);
    EXPECT_EQ(state.TopColor, c.Expected);
}

// Own points speak for a colour and visible cards elsewhere against it. With a red 9 and a blue 5
// in hand and the human showing a red 7 and a red 6, red stands at 9 - 7 - 6 = -4, so blue is
// named.
const ColorCase kColorCases[] = {
    {"OnlyWildsNamesYellow", {cards::Wild(), cards::WildDraw4(), cards::Brimstone}, {}, 'Y'},
    {"MostPoints", {cards::Red(9), cards::Blue(5), cards::Yellow(7)}, {}, 'R'},
    {"TheShitterAlwaysNamesYellow",
     {cards::Shitter, cards::Red(9), cards::Red(7), cards::Blue(cards::Draw2)},
     {},
     'Y'},
    {"OwnHundredPointCardsCount", {cards::Quitter, cards::Blue(cards::Draw2)}, {}, 'G'},
    {"EqualTotalsGoToTheLaterColour", {cards::Red(5), cards::Blue(5)}, {}, 'B'},
    {"TheHumansVisibleCardsCountAgainst",
     {cards::Red(9), cards::Blue(5)},
     {{0, cards::Red(7)}, {0, cards::Red(6)}},
     'B'},
    {"AnotherSeatsVisibleAidsCountsAgainst",
     {cards::Green(9, Copy::Second), cards::Red(1)},
     {{2, cards::Aids}},
     'R'},
};

INSTANTIATE_TEST_SUITE_P(Table, ChooseColorTest, ::testing::ValuesIn(kColorCases),
                         [](const auto& test) { return test.param.Name; });

class ChooseColorTalkTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        Give(2, {cards::Green(9, Copy::Second)});
    }
};

TEST_F(ChooseColorTalkTest, TheSeatAnnouncesItsColour) {
    ChooseColor(ctx, 2);
    EXPECT_EQ(ui.LinesOf(2), std::vector<std::string>{"I choose Green!"});
}

TEST_F(ChooseColorTalkTest, DeathNamesTheColourAlone) {
    SeatDeath(2);
    ChooseColor(ctx, 2);
    EXPECT_EQ(ui.LinesOf(2), std::vector<std::string>{"Green."});
}

// Silence must not cost the choice: the colour is still set, with neither a balloon nor a box.
TEST_F(ChooseColorTalkTest, WithTalkOffTheColourIsChosenSilently) {
    controls.Talk.Checked = false;
    ChooseColor(ctx, 2);
    EXPECT_EQ(state.TopColor, 'G');
    EXPECT_TRUE(ui.Balloons.empty());
    EXPECT_TRUE(ui.Boxes.empty());
}

}  // namespace
}  // namespace bsz
