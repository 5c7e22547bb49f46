#include "scoring/score_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "players/squawk.h"
#include "scoring/printed_sheet.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

constexpr int kRed0 = 1;
constexpr int kRed1 = 2;
constexpr int kRed4 = 8;
constexpr int kRed5 = 10;
constexpr int kRed9 = 19;
constexpr int kRedDraw2 = 20;
constexpr int kRedDraw2b = 21;
constexpr int kGreen0 = 26;
constexpr int kWild = 101;
constexpr int kWildB = 102;
constexpr int kRedDoubleSkip = 131;
constexpr int kBlueSpreader = 179;

// A seat's hand, stated in a line.
struct Holding {
    int Seat;
    std::vector<int> Cards;
};

class ScoreHandTest : public test::TableFixture {
protected:
    // Three opponents; the human went out and it was his turn.
    void SetUp() override {
        Seat(3);
        controls.ShowCards.Checked = false;
    }
    void Deal(const std::vector<Holding>& hands) {
        for (const Holding& h : hands) {
            for (int n : h.Cards) {
                Give(h.Seat, {n});
            }
        }
    }
};

// --- One seat's total --------------------------------------------------------------------

struct TotalCase {
    std::string Name;
    std::vector<int> Hand;  // seat 1's cards
    double Expected;
    int16_t EarlierInfection = 0;
};

void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.Name; }

class HandTotalTest : public ScoreHandTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(HandTotalTest, ScoresTheCardsUnderTheSpecialRules) {
    const TotalCase& c = GetParam();
    state.Players[1].Infection = c.EarlierInfection;
    Deal({{1, c.Hand}, {2, {kRed1}}});
    ScoreHand(ctx);
    EXPECT_EQ(state.Players[1].Score, static_cast<float>(c.Expected));
    ExpectSound();
}

const TotalCase kTotalCases[] = {
    {"PlainCardsScoreTheirPoints", {kRed9, kRedDraw2, kWild, kRedDoubleSkip}, 119},
    {"ASpreaderScoresTwentyPerOpponent", {kBlueSpreader}, 60},
    {"MadIsAPlainHundred", {card::kMad}, 100},
    {"SixtyNineReplacesTheHand", {card::kSixtyNine, kWild, kRedDraw2}, 69},
    {"SixtyNineDoubled", {card::kSixtyNine, card::kFucker}, 138},
    {"SixtyNineDoubledAndHalved", {card::kSixtyNine, card::kFucker, card::kHolyDefender}, 69},
    {"FuckerAndQuitter", {card::kFucker, card::kQuitter, kWild, card::kBrimstone}, 1000},
    {"FuckerAndQuitterUnderTheDefender",
     {card::kFucker, card::kQuitter, card::kHolyDefender},
     1000},
    {"QuitterAlone", {card::kQuitter}, 100},
    {"MagicRed5Alone", {card::kMagicRed5}, -5},
    {"MagicRed5Doubled", {card::kMagicRed5, card::kFucker}, -10},
    {"MagicRed5Halved", {card::kMagicRed5, card::kHolyDefender}, -2.5},
    {"AnOddTotalHalvedKeepsTheHalf", {card::kHolyDefender, kRedDraw2, kRed5}, 12.5},
    {"MysteryDrawTimesTheHighestNumber", {card::kMysteryDraw, kRed9, kRed4}, 103},
    {"MysteryDrawCountsGlasnostAsTwo", {card::kMysteryDraw, card::kGlasnost}, 95},
    {"MysteryDrawCountsPennStateAsTwo", {card::kMysteryDraw, card::kPennState}, 20},
    {"MysteryDrawCountsAidsAsThree", {card::kMysteryDraw, card::kAids}, 43},
    {"MysteryDrawCountsLuckAsFour", {card::kMysteryDraw, card::kLuckOfTheIrish}, 115},
    {"MysteryDrawCountsMadAsOne", {card::kMysteryDraw, card::kMad}, 110},
    {"MysteryDrawCountsMagicRed5AsFive", {card::kMysteryDraw, card::kMagicRed5}, 45},
    {"MysteryDrawOverZerosOnlyIsTen", {card::kMysteryDraw, kRed0, kGreen0}, 10},
    {"MysteryDrawAloneIsTen", {card::kMysteryDraw}, 10},
    {"PennStateAddsTheBestCard", {card::kPennState, card::kMad}, 200},
    {"PennStateAlone", {card::kPennState}, 0},
    {"PennStateCountsBeforeTheDoubling", {card::kPennState, kWild, card::kFucker}, 200},
    {"AidsPaysItsInfectionInTheHandItIsCaught", {card::kAids}, 13},
    {"AidsOnTopOfAnEarlierInfection", {card::kAids}, 23, 10},
    {"InfectionAfterTheSixtyNine", {card::kSixtyNine}, 89, 20},
    {"InfectionDoubledByTheFucker", {card::kFucker, kRed9}, 58, 20},
};

INSTANTIATE_TEST_SUITE_P(Table, HandTotalTest, ::testing::ValuesIn(kTotalCases),
                         [](const auto& test) { return test.param.Name; });

// --- The Shitter -------------------------------------------------------------------------

struct ShitterCase {
    std::string Name;
    std::vector<Holding> Hands;  // seat 1 holds the Shitter
    double Expected;
    int16_t Infection;
};

void PrintTo(const ShitterCase& c, std::ostream* os) { *os << c.Name; }

class ShitterTest : public ScoreHandTest, public ::testing::WithParamInterface<ShitterCase> {};

TEST_P(ShitterTest, TakesTheTopTotalAndTheTopSeatsInfection) {
    const ShitterCase& c = GetParam();
    Deal(c.Hands);
    ScoreHand(ctx);
    EXPECT_EQ(state.Players[1].Score, static_cast<float>(c.Expected));
    EXPECT_EQ(state.Players[1].Infection, c.Infection);
}

const ShitterCase kShitterCases[] = {
    {"TakesTheTopTotal", {{1, {card::kShitter, kRed9}}, {2, {kWild}}, {3, {kRedDraw2}}}, 50, 0},
    {"KeepsItsOwnTotalWhenTop", {{1, {card::kShitter, card::kBrimstone}}, {2, {kWild}}}, 100, 0},
    // Both tied at 63: the lower seat is the top; its AIDS passes on, unpaid this hand.
    {"CatchesTheInfectionOfTheLowerTiedSeat",
     {{1, {card::kShitter}}, {2, {card::kAids, kWild}}, {3, {kWildB, kRed9, kRed4}}},
     63,
     10},
    {"NotFromTheHigherTiedSeat",
     {{1, {card::kShitter}}, {2, {kWild, kRed9, kRed4}}, {3, {card::kAids, kWildB}}},
     63,
     0},
    {"NothingWhenNoTotalIsAboveZero",
     {{1, {card::kShitter}}, {2, {card::kMagicRed5}}, {3, {kRed0}}},
     0,
     0},
    {"HoldingTheAidsAndTopCatchesItAgain",
     {{1, {card::kShitter, card::kAids, card::kBrimstone}}, {2, {kWild}}},
     113,
     20},
};

INSTANTIATE_TEST_SUITE_P(Table, ShitterTest, ::testing::ValuesIn(kShitterCases),
                         [](const auto& test) { return test.param.Name; });

// --- The winner --------------------------------------------------------------------------

struct WinnerCase {
    std::string Name;
    int CurrentPlayer;
    int Direction;
    std::vector<int> EmptySeats;
    int Expected;
};

void PrintTo(const WinnerCase& c, std::ostream* os) { *os << c.Name; }

class WinnerTest : public ScoreHandTest, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(WinnerTest, IsTheFirstSeatWithoutCardsInTheDirectionOfPlay) {
    const WinnerCase& c = GetParam();
    state.CurrentPlayer = static_cast<int16_t>(c.CurrentPlayer);
    state.Direction = static_cast<int16_t>(c.Direction);
    for (int s = 0; s <= 3; ++s) {
        if (std::find(c.EmptySeats.begin(), c.EmptySeats.end(), s) == c.EmptySeats.end()) {
            Give(s, {kRed1 + s});
        }
    }
    ScoreHand(ctx);
    EXPECT_EQ(state.CurrentPlayer, c.Expected);
}

const WinnerCase kWinnerCases[] = {
    {"TheSeatToMoveItself", 2, 1, {2, 3}, 2},
    {"OnwardInTheDirection", 1, 1, {3, 0}, 3},
    {"OnwardAgainstTheDirection", 1, -1, {3, 0}, 0},
    {"RoundPastTheLastSeat", 3, 1, {0}, 0},
    {"RoundPastTheFirstSeat", 0, -1, {2}, 2},
    // A hand should never end so; the scoring must still end, and the seat to move deals.
    {"NoSeatWithoutCards", 2, 1, {}, 2},
};

INSTANTIATE_TEST_SUITE_P(Table, WinnerTest, ::testing::ValuesIn(kWinnerCases),
                         [](const auto& test) { return test.param.Name; });

TEST_F(ScoreHandTest, TheWinnerScoresNothingAndKeepsHisStars) {
    state.Players[0].Infection = 20;
    state.Players[0].Score = 40;
    Deal({{1, {kRed9}}});
    ScoreHand(ctx);
    EXPECT_EQ(state.Players[0].Score, 40.0f);
    EXPECT_EQ(state.Players[0].Infection, 20);
}

// --- The opponents' cards ----------------------------------------------------------------

TEST_F(ScoreHandTest, ListsEachOpponentsCardsTwinByTwinInSeatOrder) {
    controls.ShowCards.Checked = true;
    Deal({{0, {kWild}}, {1, {kRed1, card::kHolyDefender, kRed0}}, {3, {kRedDraw2}}});
    state.Players[3].Out = true;
    --state.PlayersIn;
    ScoreHand(ctx);
    ASSERT_EQ(ui.Boxes.size(), 3u);
    EXPECT_EQ(ui.Boxes[0].Text,
              "Seat 1 held the following cards:\r     Red 0\r     Holy Defender\r     Red 1");
    EXPECT_EQ(ui.Boxes[1].Text, "Seat 2 won the hand.");
    EXPECT_EQ(ui.Boxes[2].Text, "Seat 3 held the following cards:\r     Red Draw 2");
    for (const MessageBoxRequest& box : ui.Boxes) {
        EXPECT_EQ(box.Title, "SCORING");
        EXPECT_EQ(box.Buttons, BoxButtons::Ok);
    }
}

TEST_F(ScoreHandTest, ListsNothingWithTheOptionOff) {
    Deal({{1, {kRed1}}});
    ScoreHand(ctx);
    EXPECT_TRUE(ui.Boxes.empty());
}

// --- Complaints --------------------------------------------------------------------------

struct ComplaintCase {
    std::string Name;
    std::vector<Holding> Hands;
    float Whine;  // every opponent's
    std::vector<int> Speakers;
};

void PrintTo(const ComplaintCase& c, std::ostream* os) { *os << c.Name; }

class ComplaintTest : public ScoreHandTest, public ::testing::WithParamInterface<ComplaintCase> {};

// A persona speaks when its Whine is at least 1.5 / ratio.
TEST_P(ComplaintTest, WeighsTheTotalAgainstTheTableSharedAmongTheOpponents) {
    const ComplaintCase& c = GetParam();
    PlaceBalloons(state);
    for (int s = 1; s <= 3; ++s) {
        state.Players[s].Whine = c.Whine;
    }
    Deal(c.Hands);
    ScoreHand(ctx);
    std::vector<int> speakers;
    for (const BalloonRequest& b : ui.Balloons) {
        speakers.push_back(b.Seat);
    }
    EXPECT_EQ(speakers, c.Speakers);
}

// 150 against a table of 150 over three opponents: a ratio of 3.
const std::vector<Holding> kOneHeavyHand = {
    {1, {card::kBrimstone, kWild}}, {2, {kRed0}}, {3, {kGreen0}}};

const ComplaintCase kComplaintCases[] = {
    {"RatioOfThreeMeetsHalf", kOneHeavyHand, 0.5f, {1}},
    {"TheHumanIsNoShareOfTheReference", kOneHeavyHand, 0.4f, {}},
    {"UnderAHundredNeverComplains",
     {{1, {kWild, kRedDraw2, kRedDraw2b, kRed9}}, {2, {kRed0}}, {3, {kGreen0}}},
     1.0f,
     {}},
    // The Shitter's 150 is not in the reference, and counts half as much again: 4.5.
    {"TheShittersHolderHurtsHalfAgain",
     {{1, {card::kShitter}}, {2, {card::kBrimstone, kWild}}, {3, {kRed0}}},
     0.34f,
     {1}},
};

INSTANTIATE_TEST_SUITE_P(Table, ComplaintTest, ::testing::ValuesIn(kComplaintCases),
                         [](const auto& test) { return test.param.Name; });

// --- The sheet ---------------------------------------------------------------------------

TEST_F(ScoreHandTest, PutsUpTheSheetWithHandTotalsAndNewGameScores) {
    Seat(2);
    controls.ShowCards.Checked = false;
    controls.ColorStatus = {"[Blue]", kBlue, true};
    controls.Scores.Lines = {{{1, "an earlier sheet"}}};
    state.Players[0].Score = 100;
    state.Players[1].Score = 10;
    state.Players[2].Infection = 10;
    Deal({{1, {card::kMagicRed5, card::kHolyDefender}}, {2, {kWild}}});

    ScoreHand(ctx);

    EXPECT_EQ(controls.ColorStatus.Caption, "");
    EXPECT_EQ(controls.ColorStatus.BackColor, kTableGreen);
    EXPECT_FALSE(controls.ColorStatus.Visible);
    EXPECT_GE(ui.Redraws, 1);
    EXPECT_TRUE(controls.Scores.Visible);
    EXPECT_EQ(ui.Focused, std::vector<FocusTarget>{FocusTarget::ScoreSheet});
    EXPECT_EQ(ui.ScoreTimerStarts, 1);
    EXPECT_EQ(test::Printed(controls.Scores),
              (std::vector<test::PrintedLine>{{},
                                              {},
                                              {},
                                              {{6, "Player"}, {27, "Total"}},
                                              {{6, "Tester "}, {20, " 0 "}, {27, " 100 "}},
                                              {{6, "Seat 1 "}, {20, "-2.5 "}, {27, " 7.5 "}},
                                              {{6, "Seat 2 *"}, {20, " 60 "}, {27, " 60 "}}}));
    ExpectSound();
}

}  // namespace
}  // namespace bsz
