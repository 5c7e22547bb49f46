#include "players/choose_color.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/table_fixture.h"

namespace bsz {
namespace {

constexpr int kRed1 = 2;
constexpr int kRed5 = 10;
constexpr int kRed6 = 12;
constexpr int kRed7 = 14;
constexpr int kRed9 = 18;
constexpr int kGreen9 = 44;
constexpr int kBlue5 = 60;
constexpr int kBlueDraw2 = 70;
constexpr int kYellow9 = 93;

// Seat 1 names a colour. Its own hand, and cards lying face up in other hands.
struct ColorCase {
    std::string Name;
    std::vector<int> Own;
    std::vector<std::pair<int, int>> FaceUpElsewhere;  // (seat, card)
    char Expected;
};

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
        SetFaceUp(state, n, true);
    }
    ChooseColor(ctx, 1);
    EXPECT_EQ(state.TopColor, c.Expected);
}

const ColorCase kColorCases[] = {
    {"OnlyWildsNamesYellow", {101, 105, 209}, {}, 'Y'},
    {"MostPoints", {kRed9, kBlue5, kYellow9 - 4}, {}, 'R'},
    {"TheShitterAlwaysNamesYellow", {184, kRed9, kRed7, kBlueDraw2}, {}, 'Y'},
    {"OwnHundredPointCardsCount", {134, kBlueDraw2}, {}, 'G'},
    {"EqualTotalsGoToTheLaterColour", {kRed5, kBlue5}, {}, 'B'},
    {"TheHumansVisibleCardsCountAgainst", {kRed9, kBlue5}, {{0, kRed7}, {0, kRed6}}, 'B'},
    {"AnotherSeatsVisibleAidsCountsAgainst", {kGreen9, kRed1}, {{2, 140}}, 'R'},
};

INSTANTIATE_TEST_SUITE_P(Table, ChooseColorTest, ::testing::ValuesIn(kColorCases),
                         [](const auto& test) { return test.param.Name; });

class ChooseColorTalkTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        Give(2, {kGreen9});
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

TEST_F(ChooseColorTalkTest, WithTalkOffTheColourIsChosenSilently) {
    controls.Talk.Checked = false;
    ChooseColor(ctx, 2);
    EXPECT_EQ(state.TopColor, 'G');
    EXPECT_TRUE(ui.Balloons.empty());
    EXPECT_TRUE(ui.Boxes.empty());
}

}  // namespace
}  // namespace bsz
