#include "scoring/score_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "players/squawk.h"
#include "scoring/printed_sheet.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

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
    Deal({{1, c.Hand}, {2, {cards::Red(1)}}});
    ScoreHand(ctx);
    EXPECT_EQ(state.Players[1].Score, static_cast<float>(c.Expected));
    ExpectSound();
}

const TotalCase kTotalCases[] = {
    {"PlainCardsScoreTheirPoints",
     {cards::Red(9, Copy::Second), cards::Red(cards::Draw2), cards::Wild(), cards::RedDoubleSkip},
     119},
    {"ASpreaderScoresTwentyPerOpponent", {cards::BlueSpreader}, 60},
    {"MadIsAPlainHundred", {cards::Mad}, 100},
    {"SixtyNineReplacesTheHand", {cards::SixtyNine, cards::Wild(), cards::Red(cards::Draw2)}, 69},
    {"SixtyNineDoubled", {cards::SixtyNine, cards::Fucker}, 138},
    {"SixtyNineDoubledAndHalved", {cards::SixtyNine, cards::Fucker, cards::HolyDefender}, 69},
    {"FuckerAndQuitter", {cards::Fucker, cards::Quitter, cards::Wild(), cards::Brimstone}, 1000},
    {"FuckerAndQuitterUnderTheDefender",
     {cards::Fucker, cards::Quitter, cards::HolyDefender},
     1000},
    {"QuitterAlone", {cards::Quitter}, 100},
    {"MagicRed5Alone", {cards::MagicRed5}, -5},
    {"MagicRed5Doubled", {cards::MagicRed5, cards::Fucker}, -10},
    {"MagicRed5Halved", {cards::MagicRed5, cards::HolyDefender}, -2.5},
    {"AnOddTotalHalvedKeepsTheHalf",
     {cards::HolyDefender, cards::Red(cards::Draw2), cards::Red(5)},
     12.5},
    {"MysteryDrawTimesTheHighestNumber",
     {cards::MysteryDraw, cards::Red(9, Copy::Second), cards::Red(4)},
     103},
    {"MysteryDrawCountsGlasnostAsTwo", {cards::MysteryDraw, cards::Glasnost}, 95},
    {"MysteryDrawCountsPennStateAsTwo", {cards::MysteryDraw, cards::PennState}, 20},
    {"MysteryDrawCountsAidsAsThree", {cards::MysteryDraw, cards::Aids}, 43},
    {"MysteryDrawCountsLuckAsFour", {cards::MysteryDraw, cards::LuckOfTheIrish}, 115},
    {"MysteryDrawCountsMadAsOne", {cards::MysteryDraw, cards::Mad}, 110},
    {"MysteryDrawCountsMagicRed5AsFive", {cards::MysteryDraw, cards::MagicRed5}, 45},
    {"MysteryDrawOverZerosOnlyIsTen", {cards::MysteryDraw, cards::Red(0), cards::Green(0)}, 10},
    {"MysteryDrawAloneIsTen", {cards::MysteryDraw}, 10},
    {"PennStateAddsTheBestCard", {cards::PennState, cards::Mad}, 200},
    {"PennStateAlone", {cards::PennState}, 0},
    {"PennStateCountsBeforeTheDoubling", {cards::PennState, cards::Wild(), cards::Fucker}, 200},
    {"AidsPaysItsInfectionInTheHandItIsCaught", {cards::Aids}, 13},
    {"AidsOnTopOfAnEarlierInfection", {cards::Aids}, 23, 10},
    {"InfectionAfterTheSixtyNine", {cards::SixtyNine}, 89, 20},
    {"InfectionDoubledByTheFucker", {cards::Fucker, cards::Red(9, Copy::Second)}, 58, 20},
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
    {"TakesTheTopTotal",
     {{1, {cards::Shitter, cards::Red(9, Copy::Second)}},
      {2, {cards::Wild()}},
      {3, {cards::Red(cards::Draw2)}}},
     50,
     0},
    {"KeepsItsOwnTotalWhenTop",
     {{1, {cards::Shitter, cards::Brimstone}}, {2, {cards::Wild()}}},
     100,
     0},
    // Both tied at 63: the lower seat is the top; its AIDS passes on, unpaid this hand.
    {"CatchesTheInfectionOfTheLowerTiedSeat",
     {{1, {cards::Shitter}},
      {2, {cards::Aids, cards::Wild()}},
      {3, {cards::Wild(Copy::Second), cards::Red(9, Copy::Second), cards::Red(4)}}},
     63,
     10},
    {"NotFromTheHigherTiedSeat",
     {{1, {cards::Shitter}},
      {2, {cards::Wild(), cards::Red(9, Copy::Second), cards::Red(4)}},
      {3, {cards::Aids, cards::Wild(Copy::Second)}}},
     63,
     0},
    {"NothingWhenNoTotalIsAboveZero",
     {{1, {cards::Shitter}}, {2, {cards::MagicRed5}}, {3, {cards::Red(0)}}},
     0,
     0},
    {"HoldingTheAidsAndTopCatchesItAgain",
     {{1, {cards::Shitter, cards::Aids, cards::Brimstone}}, {2, {cards::Wild()}}},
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
    const int oneCardOfSeat[] = {cards::Red(1), cards::Red(1, Copy::Second), cards::Red(2),
                                 cards::Red(2, Copy::Second)};
    for (int s = 0; s <= 3; ++s) {
        if (std::find(c.EmptySeats.begin(), c.EmptySeats.end(), s) == c.EmptySeats.end()) {
            Give(s, {oneCardOfSeat[s]});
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
    Deal({{1, {cards::Red(9, Copy::Second)}}});
    ScoreHand(ctx);
    EXPECT_EQ(state.Players[0].Score, 40.0f);
    EXPECT_EQ(state.Players[0].Infection, 20);
}

// --- The opponents' cards ----------------------------------------------------------------

TEST_F(ScoreHandTest, ListsEachOpponentsCardsTwinByTwinInSeatOrder) {
    controls.ShowCards.Checked = true;
    Deal({{0, {cards::Wild()}},
          {1, {cards::Red(1), cards::HolyDefender, cards::Red(0)}},
          {3, {cards::Red(cards::Draw2)}}});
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
    Deal({{1, {cards::Red(1)}}});
    ScoreHand(ctx);
    EXPECT_TRUE(ui.Boxes.empty());
}

// A platform that paints nothing, as the simulator's and the coach's playouts are.
class UnpaintedPlatform : public test::FakePlatform {
public:
    bool Shows() const override { return false; }
};

TEST_F(ScoreHandTest, ListsNothingWhereNothingIsPaintedAndScoresAlike) {
    controls.ShowCards.Checked = true;
    Deal({{1, {cards::Red(1), cards::HolyDefender}}, {3, {cards::Red(cards::Draw2)}}});
    TableState unpaintedTable = state;
    ControlsModel unpaintedControls = controls;
    UnpaintedPlatform unpainted;
    GameContext unpaintedCtx{unpaintedTable, unpaintedControls, unpainted, rnd};

    ScoreHand(ctx);
    ScoreHand(unpaintedCtx);
    EXPECT_EQ(ui.Boxes.size(), 3u);
    EXPECT_TRUE(unpainted.Boxes.empty());
    EXPECT_TRUE(unpaintedControls.Scores.Lines.empty());
    EXPECT_TRUE(unpaintedControls.Scores.Visible);
    EXPECT_EQ(unpainted.Reported, ui.Reported);
    for (int s = 0; s <= state.NumOppos; ++s) {
        EXPECT_EQ(unpaintedTable.Players[s].Score, state.Players[s].Score) << "seat " << s;
    }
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
    {1, {cards::Brimstone, cards::Wild()}}, {2, {cards::Red(0)}}, {3, {cards::Green(0)}}};

const ComplaintCase kComplaintCases[] = {
    {"RatioOfThreeMeetsHalf", kOneHeavyHand, 0.5f, {1}},
    {"TheHumanIsNoShareOfTheReference", kOneHeavyHand, 0.4f, {}},
    {"UnderAHundredNeverComplains",
     {{1,
       {cards::Wild(), cards::Red(cards::Draw2), cards::Red(cards::Draw2, Copy::Second),
        cards::Red(9, Copy::Second)}},
      {2, {cards::Red(0)}},
      {3, {cards::Green(0)}}},
     1.0f,
     {}},
    // The Shitter's 150 is not in the reference, and counts half as much again: 4.5.
    {"TheShittersHolderHurtsHalfAgain",
     {{1, {cards::Shitter}}, {2, {cards::Brimstone, cards::Wild()}}, {3, {cards::Red(0)}}},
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
    Deal({{1, {cards::MagicRed5, cards::HolyDefender}}, {2, {cards::Wild()}}});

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
