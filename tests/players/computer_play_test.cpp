#include "players/computer_play.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/table_fixture.h"

namespace bsz {
namespace {

constexpr int kRed0 = 1;
constexpr int kRed1 = 2;
constexpr int kRed3 = 6;
constexpr int kRed5 = 10;
constexpr int kRed7 = 14;
constexpr int kRed7Twin = 15;
constexpr int kRed9 = 18;
constexpr int kRedDraw2 = 20;
constexpr int kRedSkip = 22;
constexpr int kRedReverse = 24;
constexpr int kGreen0 = 26;
constexpr int kGreen5 = 35;
constexpr int kGreenDraw2 = 45;
constexpr int kGreenReverse = 49;
constexpr int kBlue1 = 52;
constexpr int kBlue2 = 54;
constexpr int kBlue3 = 56;
constexpr int kBlue4 = 58;
constexpr int kBlue5 = 60;
constexpr int kBlue9 = 68;
constexpr int kYellow2 = 79;
constexpr int kYellow3 = 81;
constexpr int kYellow5 = 85;
constexpr int kYellow7 = 89;
constexpr int kYellowDraw2 = 95;
constexpr int kWildDraw4 = 105;
constexpr int kRedDoubleSkip = 131;
constexpr int kRedReverseSkip = 133;
constexpr int kRedSpreader = 129;
// A plain Wild whose points a test sets, to read a card's score off the choice.
constexpr int kYardstick = 212;

// A table seen from seat 1, the chooser. Unnamed seats hold 7 hidden cards; seat 1's
// grudges are 1 unless given; the draw pile holds Pile cards.
struct Scene {
    int Oppos = 3;
    int Direction = 1;
    int Top = kRed5;  // the card in force
    char Power = kNone;
    char Draw = kNone;
    bool Brimstone = false;
    std::vector<int> Hand{};                     // seat 1's cards
    std::vector<std::pair<int, int>> FaceUp{};   // (seat, card) lying face up
    std::vector<std::pair<int, int>> Sizes{};    // (seat, cards held)
    std::vector<std::pair<int, int>> Grudges{};  // (target, seat 1's grudge)
    std::vector<int> Out{};
    int Pile = 50;
};

class ComputerPlayTest : public test::TableFixture {
protected:
    void Lay(const Scene& s) {
        Seat(s.Oppos);
        state.Grudge.Fill(1);
        state.Direction = static_cast<int16_t>(s.Direction);
        state.CurrentPlayer = 1;
        InForce(s.Top);
        state.TopPower = s.Power;
        state.TopDraw = s.Draw;
        state.BrimstoneOnTop = state.BrimstoneOnTop || s.Brimstone;
        for (int n : s.Hand) {
            Give(1, {n});
        }
        for (const auto& [seat, n] : s.FaceUp) {
            Give(seat, {n});
            SetFaceUp(state, n, true);
        }
        for (const auto& [target, grudge] : s.Grudges) {
            state.Grudge(1, target) = grudge;
        }
        for (int seat = 0; seat <= s.Oppos; ++seat) {
            int size = 7;
            for (const auto& [sized, cards] : s.Sizes) {
                size = sized == seat ? cards : size;
            }
            while (seat != 1 && state.Players[seat].CardCount < size) {
                Give(seat, {FreeCard()});
            }
        }
        for (int seat : s.Out) {
            state.Players[seat].Out = true;
            --state.PlayersIn;
        }
        FillPile(s.Pile);
    }

    int FreeCard() const {
        for (int n = 1; n <= kCardCount; ++n) {
            if (state.Cards[n].Owner == kInDrawPile) {
                return n;
            }
        }
        ADD_FAILURE() << "no card left to deal";
        return 0;
    }

    void FillPile(int cards) {
        state.DrawOrder.Fill(0);
        int k = 0;
        for (int n = 1; n <= kCardCount && k < cards; ++n) {
            if (state.Cards[n].Owner == kInDrawPile) {
                state.DrawOrder[++k] = static_cast<int16_t>(n);
            }
        }
    }

    int Play() { return ComputerPlay(ctx, 1); }
};

// ---- Scores, read off the choice between the card and the yardstick ----

struct ScoreCase {
    std::string Name;
    Scene Table;  // seat 1 also holds the yardstick
    int Card;
    int Expected;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.Name; }

class PlayScoreTest : public ComputerPlayTest, public ::testing::WithParamInterface<ScoreCase> {
protected:
    int PlayAgainstYardstick(int points) {
        state.Cards[kYardstick].Points = static_cast<int16_t>(points);
        return Play();
    }
};

// The card is chosen against a yardstick of its score and not against one point more;
// a tie goes to the lower card number, so above the yardstick the window shifts by one.
TEST_P(PlayScoreTest, ScoresTheCard) {
    const ScoreCase& c = GetParam();
    Scene table = c.Table;
    table.Hand.push_back(kYardstick);
    Lay(table);
    const int highestLosing = c.Card < kYardstick ? c.Expected + 1 : c.Expected;
    EXPECT_EQ(PlayAgainstYardstick(highestLosing - 1), c.Card);
    EXPECT_EQ(PlayAgainstYardstick(highestLosing), kYardstick);
}

const ScoreCase kScoreCases[] = {
    // Average grudge round((1 + 1 + 7 + 1) / 3) = 3; 200 * 7 / 3 = 466.7 -> 467; x5.
    {"DrawTwoOnADrawTwoAtASeatOnItsLastCard",
     {.Top = kGreenDraw2, .Hand = {kRedDraw2}, .Sizes = {{2, 1}}, .Grudges = {{2, 7}}},
     kRedDraw2,
     2335},
    {"DrawTwoWithLessThanTwoCardsInThePile",
     {.Top = kGreenDraw2, .Hand = {kRedDraw2}, .Sizes = {{2, 1}}, .Grudges = {{2, 7}}, .Pile = 1},
     kRedDraw2,
     117},
    // 100 -> 150 -> 225 -> 337.5 -> 338, whatever the grudge.
    {"SpreaderWithThreeSeatsOnTheirLastCard",
     {.Oppos = 5, .Hand = {kRedSpreader}, .Sizes = {{0, 1}, {2, 1}, {3, 1}}, .Grudges = {{2, 9}}},
     kRedSpreader,
     338},
    // 600 -> 900 -> 1350, then 1350 / 60 = 22.5 -> 22 with fewer than 6 cards left.
    {"SpreaderOnADrawTwoWithAShortPile",
     {.Top = kGreenDraw2, .Hand = {kRedSpreader}, .Sizes = {{0, 1}, {3, 1}}, .Pile = 5},
     kRedSpreader,
     22},
    {"ReverseOnAReverseAtASeatOnItsLastCard",
     {.Top = kGreenReverse, .Hand = {kRedReverse}, .Sizes = {{2, 1}}},
     kRedReverse,
     1280},
    // 20 / 8 = 2.5 -> 2.
    {"ReverseTowardsTheSeatBehindOnItsLastCard",
     {.Hand = {kRedReverse}, .Sizes = {{0, 1}}},
     kRedReverse,
     2},
    // Average 3; 40 * 4 / 3 = 53.3 -> 53; x6.
    {"ReverseSkipAtASeatOnItsLastCard",
     {.Hand = {kRedReverseSkip}, .Sizes = {{2, 1}}, .Grudges = {{0, 2}, {2, 4}, {3, 2}}},
     kRedReverseSkip,
     318},
    // Average 8: 20 * 1 / 8 = 2.5 -> 2, and 20 * 3 / 8 = 7.5 -> 8.
    {"WeighingRoundsHalvesDownToEven",
     {.Hand = {kRedSkip}, .Grudges = {{0, 11}, {2, 1}, {3, 11}}},
     kRedSkip,
     2},
    {"WeighingRoundsHalvesUpToEven",
     {.Hand = {kRedSkip}, .Grudges = {{0, 10}, {2, 3}, {3, 10}}},
     kRedSkip,
     8},
    // Average (1 + 2 + 2) / 2 = 2.5 -> 2, and (1 + 3 + 3) / 2 = 3.5 -> 4.
    {"AverageGrudgeRoundsHalvesDownToEven",
     {.Oppos = 2, .Hand = {kRedSkip}, .Grudges = {{0, 2}, {2, 2}}},
     kRedSkip,
     20},
    {"AverageGrudgeRoundsHalvesUpToEven",
     {.Oppos = 2, .Hand = {kRedSkip}, .Grudges = {{0, 3}, {2, 3}}},
     kRedSkip,
     15},
    // Seat 2 is out, so seat 3 is next; out seats still count in the average (5 / 3 -> 2).
    {"SkipPassesOverASeatThatIsOut",
     {.Hand = {kRedSkip}, .Sizes = {{3, 1}}, .Grudges = {{3, 2}}, .Out = {2}},
     kRedSkip,
     160},
    {"SkipWhenPlayRunsBackward",
     {.Direction = -1, .Hand = {kRedSkip}, .Sizes = {{0, 1}}, .Grudges = {{0, 2}}},
     kRedSkip,
     160},
    // Average 3: 3 * 40 * 4 / 9 = 53.3 -> 53; 53 * 7.5 = 397.5 -> 398.
    {"DoubleSkipAtASeatOnItsLastCard",
     {.Hand = {kRedDoubleSkip}, .Sizes = {{2, 1}}, .Grudges = {{2, 3}, {3, 4}}},
     kRedDoubleSkip,
     398},
    {"DoubleSkipAtTheSecondSeatOnItsLastCard",
     {.Hand = {kRedDoubleSkip}, .Sizes = {{3, 1}}},
     kRedDoubleSkip,
     300},
    {"WildDrawFourAtALastCardWithNothingPending",
     {.Hand = {kWildDraw4}, .Sizes = {{2, 1}}},
     kWildDraw4,
     0},
    // Average 3: 50 * 5 / 3 = 83.3 -> 83; 83 / 50 = 1.66 -> 2 with fewer than 4 cards left.
    {"WildDrawFourWithAShortPile",
     {.Hand = {kWildDraw4}, .Grudges = {{2, 5}}, .Pile = 3},
     kWildDraw4,
     2},
    {"BrimstoneWeighedByGrudge",
     {.Hand = {card::kBrimstone}, .Grudges = {{2, 5}}},
     card::kBrimstone,
     167},
    {"DelayedBlastAtTheSecondSeatOnItsLastCard",
     {.Hand = {card::kDelayedBlast}, .Sizes = {{3, 1}}},
     card::kDelayedBlast,
     1000},
    {"DelayedBlastWithAShortPile",
     {.Hand = {card::kDelayedBlast}, .Sizes = {{2, 1}, {3, 1}}, .Pile = 3},
     card::kDelayedBlast,
     80},
    {"MysteryDrawOnASeven",
     {.Top = kYellow7, .Hand = {card::kMysteryDraw}},
     card::kMysteryDraw,
     70},
    // 70 x 8 = 560, then 560 / 70 with fewer than 7 cards left.
    {"MysteryDrawOnASevenWithAShortPile",
     {.Top = kYellow7, .Hand = {card::kMysteryDraw}, .Sizes = {{2, 1}}, .Pile = 6},
     card::kMysteryDraw,
     8},
    {"MysteryDrawOnTheSixtyNine",
     {.Top = card::kSixtyNine, .Hand = {card::kMysteryDraw}},
     card::kMysteryDraw,
     690},
    {"MysteryDrawOnASkip", {.Top = kRedSkip, .Hand = {card::kMysteryDraw}}, card::kMysteryDraw, 0},
    // The red 9 makes red the favourite colour; only plain cards take its point.
    {"HolyDefenderTakesNoFavouriteBonus",
     {.Top = kGreen0, .Hand = {card::kHolyDefender, kRed9}},
     card::kHolyDefender,
     0},
    {"ZeroOfTheFavouriteColourTakesTheBonus", {.Top = kGreen0, .Hand = {kRed0, kRed9}}, kRed0, 1},
    {"GlasnostOfTheFavouriteColour", {.Hand = {card::kGlasnost, kRed9}}, card::kGlasnost, 76},
    {"MagicRedFiveAfterTheBrimstone",
     {.Brimstone = true, .Hand = {card::kMagicRed5}},
     card::kMagicRed5,
     600},
    {"MagicRedFiveOtherwise",
     {.Top = kGreen0, .Hand = {card::kMagicRed5, kRed9}},
     card::kMagicRed5,
     -5},
    {"LuckWhenASeatHoldsFewerThanFive",
     {.Top = kGreen5, .Hand = {card::kLuckOfTheIrish, kBlue1, kBlue2, kBlue3}, .Sizes = {{0, 4}}},
     card::kLuckOfTheIrish,
     75},
    {"LuckWhenEverySeatHoldsFive",
     {.Top = kGreen5, .Hand = {card::kLuckOfTheIrish, kBlue1, kBlue2, kBlue3}},
     card::kLuckOfTheIrish,
     0},
    {"MadWhenEverySeatHoldsSeven",
     {.Top = kYellow5, .Hand = {card::kMad, kBlue1, kBlue1 + 1, kBlue2, kBlue2 + 1, kBlue3}},
     card::kMad,
     -100},
    {"MadWhenOnlyThreeSeatsAreLeft",
     {.Top = kYellow5,
      .Hand = {card::kMad, kBlue1, kBlue1 + 1, kBlue2, kBlue2 + 1, kBlue3},
      .Out = {3}},
     card::kMad,
     100},
    {"MadWhenASeatHoldsFewerThanSeven",
     {.Top = kYellow5,
      .Hand = {card::kMad, kBlue1, kBlue1 + 1, kBlue2, kBlue2 + 1, kBlue3},
      .Sizes = {{0, 6}}},
     card::kMad,
     100},
    {"SixtyNineInAHandOfFive",
     {.Top = kYellow5, .Hand = {card::kSixtyNine, kBlue1, kBlue2, kBlue3}},
     card::kSixtyNine,
     5},
    {"SixtyNineInAHandOfSix",
     {.Top = kYellow5, .Hand = {card::kSixtyNine, kBlue1, kBlue2, kBlue3, kBlue4}},
     card::kSixtyNine,
     -11},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayScoreTest, ::testing::ValuesIn(kScoreCases),
                         [](const auto& test) { return test.param.Name; });

// ---- Choices that turn on the favourite colour and on ties ----

struct ChoiceCase {
    std::string Name;
    Scene Table;
    int Expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.Name; }

class PlayChoiceTest : public ComputerPlayTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PlayChoiceTest, ChoosesTheCard) {
    Lay(GetParam().Table);
    EXPECT_EQ(Play(), GetParam().Expected);
}

// Unless a case says otherwise, a red and a green 5 lie on a blue 5: the favourite of
// the two colours scores one point more.
const ChoiceCase kChoiceCases[] = {
    {"EqualCardsGoToTheLowerNumber", {.Hand = {kRed7Twin, kRed7}}, kRed7},
    {"EqualTotalsFavourGreenOverRed", {.Top = kBlue5, .Hand = {kRed5, kGreen5}}, kGreen5},
    {"EqualTotalsFavourYellowOverBlue", {.Hand = {kBlue5, kYellow5}}, kYellow5},
    {"TheHighestOwnTotalIsTheFavourite", {.Top = kBlue5, .Hand = {kRed5, kGreen5, kRed1}}, kRed5},
    {"OwnCardsOfAHundredPointsAreNoReasonToKeepAColour",
     {.Top = kBlue5, .Hand = {kRed5, kGreen5, kRed1, card::kQuitter}},
     kRed5},
    {"TheHumansVisibleCardsDoNotCount",
     {.Top = kBlue5, .Hand = {kRed5, kGreen5, kRed1}, .FaceUp = {{0, kRed9}}},
     kRed5},
    {"AnotherSeatsVisibleCardsCountAgainst",
     {.Top = kBlue5, .Hand = {kRed5, kGreen5, kRed1}, .FaceUp = {{2, kRed3}}},
     kGreen5},
    {"OwnVisibleBigCardsCountAgainst",
     {.Top = kBlue5, .Hand = {kRed5, kGreen5}, .FaceUp = {{1, card::kAids}}},
     kRed5},
    {"TheShitterOutranksEverythingWhenItMayGo",
     {.Top = card::kMagicRed5, .Power = '5', .Hand = {card::kBrimstone, card::kShitter}},
     card::kShitter},
    {"TheShitterWaitsForItsMoment",
     {.Top = kYellow5, .Hand = {kYellow3, card::kShitter}},
     kYellow3},
    {"AQuitterIsAnsweredByTheHolyDefender",
     {.Top = card::kQuitter, .Power = 'Q', .Hand = {kGreen5, card::kAids, card::kHolyDefender}},
     card::kHolyDefender},
    {"AQuitterIsAnsweredByAidsWithoutTheHolyDefender",
     {.Top = card::kQuitter, .Power = 'Q', .Hand = {kGreen5, card::kAids, kWildDraw4}},
     card::kAids},
    // Only a defender answers, however well the Delayed Blast would score.
    {"AQuitterIsAnsweredOnlyByADefender",
     {.Top = card::kQuitter,
      .Power = 'Q',
      .Hand = {card::kAids, card::kDelayedBlast},
      .Sizes = {{3, 1}}},
     card::kAids},
    // The Wild Draw 4 scores 50 at most here, the Magic Red 5 does not answer.
    {"AWildDrawIsTurnedAsideByTheHolyDefender",
     {.Top = kWildDraw4,
      .Power = 'K',
      .Draw = '4',
      .Hand = {kRedDraw2, card::kMagicRed5, kWildDraw4, card::kHolyDefender}},
     card::kHolyDefender},
    // Average 4: 100 * 10 / 4 = 250, x4 for the count pending against a last card.
    {"AWildDrawIsStackedWhenItOutweighsTheDefender",
     {.Top = kWildDraw4,
      .Power = 'K',
      .Draw = '4',
      .Hand = {card::kBrimstone, card::kHolyDefender},
      .Sizes = {{2, 1}},
      .Grudges = {{2, 10}}},
     card::kBrimstone},
    {"AWildDrawIsNotStackedAgainstAFullHand",
     {.Top = kWildDraw4,
      .Power = 'K',
      .Draw = '4',
      .Hand = {card::kBrimstone, card::kHolyDefender},
      .Grudges = {{2, 10}}},
     card::kHolyDefender},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& test) { return test.param.Name; });

TEST_F(ComputerPlayTest, TheShitterGoesWithoutAWordOrALadder) {
    Lay({.Top = card::kHolyDefender, .Hand = {kRedDraw2, card::kShitter}});
    state.Draw2Streak = 3;
    state.RefusalStreak = 2;
    EXPECT_EQ(Play(), card::kShitter);
    EXPECT_EQ(state.Draw2Streak, 3);
    EXPECT_EQ(state.RefusalStreak, 2);
    EXPECT_TRUE(ui.Balloons.empty());
}

TEST_F(ComputerPlayTest, AWildDrawInHandCountsABlankCountAsNoneAndLeavesIt) {
    // Seat 1 holds a Wild Draw 4 and a red 9; seat 2 is on its last card, so the red 9 goes.
    // Scoring only asks the table: the blank count stays as it was.
    for (char blank : {kNone, kNoLetter}) {
        Lay({.Draw = blank, .Hand = {kWildDraw4, kRed9}, .Sizes = {{2, 1}}});
        EXPECT_EQ(Play(), kRed9);
        EXPECT_EQ(state.TopDraw, blank);
    }
}

TEST_F(ComputerPlayTest, NothingWorthPlayingIsNoPlay) {
    // The 69 in a hand of 68 scores 69 - 16 * 67 = -1003; nothing else matches a yellow 5.
    std::vector<int> hand = {card::kSixtyNine};
    for (int n = 1; n <= kCardCount && hand.size() < 68; ++n) {
        const CardRecord& c = state.Cards[n];
        if (c.Color != 'Y' && c.Color != 'W' && c.Face != '5' && n != card::kMagicRed5) {
            hand.push_back(n);
        }
    }
    Lay({.Top = kYellow5, .Hand = hand});
    state.Draw2Streak = 3;
    state.RefusalStreak = 2;
    EXPECT_EQ(Play(), kNoPlay);
    EXPECT_EQ(state.Draw2Streak, 3);
    EXPECT_EQ(state.RefusalStreak, 2);
    EXPECT_TRUE(ui.Balloons.empty());
}

TEST_F(ComputerPlayTest, PennStateIsWorthTheHighestOwnCardOnceASeatIsShort) {
    // Seat 1 holds Penn State, a yellow Draw 2 (20 points, no match), a blue 9 and two
    // more yellow cards, on a blue 2.
    const Scene table = {.Top = kBlue2,
                         .Hand = {card::kPennState, kYellowDraw2, kBlue9, kYellow3, kYellow3 + 2}};
    Lay(table);
    EXPECT_EQ(Play(), kBlue9);
    Scene shortHuman = table;
    shortHuman.Sizes = {{0, 4}};
    Lay(shortHuman);
    EXPECT_EQ(Play(), card::kPennState);
}

// ---- The talk ladders ----

struct LadderCase {
    std::string Name;
    int Card;  // seat 1's only card
    bool Death;
    std::vector<int> Out;
    int Draw2After;
    int RefusalAfter;
    bool Speaks;
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.Name; }

class PlayLadderTest : public ComputerPlayTest, public ::testing::WithParamInterface<LadderCase> {};

// Each ladder stands at 1 before the play: the next step up is the second in a row.
TEST_P(PlayLadderTest, ClimbsOrClearsTheLadders) {
    const LadderCase& c = GetParam();
    Lay({.Top = kRedSkip, .Hand = {c.Card}, .Out = c.Out});
    if (c.Death) {
        SeatDeath(1);
    }
    state.Draw2Streak = 1;
    state.RefusalStreak = 1;
    EXPECT_EQ(Play(), c.Card);
    EXPECT_EQ(state.Draw2Streak, c.Draw2After);
    EXPECT_EQ(state.RefusalStreak, c.RefusalAfter);
    EXPECT_EQ(ui.LinesOf(1).size(), c.Speaks ? 1u : 0u);
}

const LadderCase kLadderCases[] = {
    {"DrawTwoClimbsItsLadderAlone", kRedDraw2, false, {}, 2, 1, true},
    {"SpreaderClimbsTheDrawTwoLadder", kRedSpreader, false, {}, 2, 1, true},
    {"DeathClearsBothWithADrawTwo", kRedDraw2, true, {}, 0, 0, false},
    {"PlainReverseClimbsTheRefusalLadder", kRedReverse, false, {}, 0, 2, true},
    {"DeathClearsBothWithAReverse", kRedReverse, true, {}, 0, 0, false},
    {"AReverseBetweenTwoPlayersClearsThem", kRedReverse, false, {2, 3}, 0, 0, false},
    {"AReverseSkipClearsThem", kRedReverseSkip, false, {}, 0, 0, false},
    {"AnyOtherCardClearsThem", kRed9, false, {}, 0, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayLadderTest, ::testing::ValuesIn(kLadderCases),
                         [](const auto& test) { return test.param.Name; });

// ---- Gloating over a draw ----

// A fully gloating seat speaks when a quarter of the cards beyond two outweighs the
// chance: from three cards up at a chance of 0, from five cards up at a chance of 0.6.
struct GloatCase {
    std::string Name;
    Scene Table;  // seat 1's only card is the one played
    double Chance;
    bool Speaks;
};

void PrintTo(const GloatCase& c, std::ostream* os) { *os << c.Name; }

class PlayGloatTest : public ComputerPlayTest, public ::testing::WithParamInterface<GloatCase> {};

TEST_P(PlayGloatTest, GloatsOverTheCountItWillMakeTheVictimDraw) {
    const GloatCase& c = GetParam();
    Lay(c.Table);
    state.Players[1].Gloat = 1;
    rnd.Script({c.Chance, 0});
    EXPECT_EQ(Play(), c.Table.Hand[0]);
    EXPECT_EQ(ui.LinesOf(1).size(), c.Speaks ? 1u : 0u);
}

const GloatCase kGloatCases[] = {
    {"AWildDrawFour", {.Hand = {kWildDraw4}}, 0, true},
    {"AWildDrawFourAloneAgainstAHighChance", {.Hand = {kWildDraw4}}, 0.6, false},
    {"AWildDrawFourCountsTheStackBelowIt",
     {.Top = kWildDraw4, .Power = 'K', .Draw = '4', .Hand = {kWildDraw4 + 1}},
     0.6,
     true},
    {"TheHarvesterOnAStack",
     {.Top = kWildDraw4, .Power = 'K', .Draw = '4', .Hand = {card::kHarvester}},
     0.6,
     true},
    {"TheHarvesterWithNoWildDrawPending", {.Draw = '4', .Hand = {card::kHarvester}}, 0, false},
    {"AMysteryDrawOnASeven", {.Top = kYellow7, .Hand = {card::kMysteryDraw}}, 0, true},
    {"AMysteryDrawOnATwo", {.Top = kYellow2, .Hand = {card::kMysteryDraw}}, 0, false},
    {"AMysteryDrawOnTheSixtyNine",
     {.Top = card::kSixtyNine, .Hand = {card::kMysteryDraw}},
     0,
     false},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayGloatTest, ::testing::ValuesIn(kGloatCases),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace bsz
