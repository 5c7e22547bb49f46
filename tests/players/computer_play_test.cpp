#include "players/computer_play.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;
using cards::Deck;

// A plain Wild whose points a test sets, to read a card's score off the choice.
constexpr int kYardstick = cards::Wild(Deck::Second, Copy::Second);

// A table seen from seat 1, the chooser. Unnamed seats hold 7 hidden cards; seat 1's
// grudges are 1 unless given; the draw pile holds Pile cards.
struct Scene {
    int Oppos = 3;
    int Direction = 1;
    int Top = cards::Red(5);  // the card in force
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
        ClearPile(state);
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
     {.Top = cards::Green(cards::Draw2),
      .Hand = {cards::Red(cards::Draw2)},
      .Sizes = {{2, 1}},
      .Grudges = {{2, 7}}},
     cards::Red(cards::Draw2),
     2335},
    {"DrawTwoWithLessThanTwoCardsInThePile",
     {.Top = cards::Green(cards::Draw2),
      .Hand = {cards::Red(cards::Draw2)},
      .Sizes = {{2, 1}},
      .Grudges = {{2, 7}},
      .Pile = 1},
     cards::Red(cards::Draw2),
     117},
    // 100 -> 150 -> 225 -> 337.5 -> 338, whatever the grudge.
    {"SpreaderWithThreeSeatsOnTheirLastCard",
     {.Oppos = 5,
      .Hand = {cards::RedSpreader},
      .Sizes = {{0, 1}, {2, 1}, {3, 1}},
      .Grudges = {{2, 9}}},
     cards::RedSpreader,
     338},
    // 600 -> 900 -> 1350, then 1350 / 60 = 22.5 -> 22 with fewer than 6 cards left.
    {"SpreaderOnADrawTwoWithAShortPile",
     {.Top = cards::Green(cards::Draw2),
      .Hand = {cards::RedSpreader},
      .Sizes = {{0, 1}, {3, 1}},
      .Pile = 5},
     cards::RedSpreader,
     22},
    {"ReverseOnAReverseAtASeatOnItsLastCard",
     {.Top = cards::Green(cards::Reverse), .Hand = {cards::Red(cards::Reverse)}, .Sizes = {{2, 1}}},
     cards::Red(cards::Reverse),
     1280},
    // 20 / 8 = 2.5 -> 2.
    {"ReverseTowardsTheSeatBehindOnItsLastCard",
     {.Hand = {cards::Red(cards::Reverse)}, .Sizes = {{0, 1}}},
     cards::Red(cards::Reverse),
     2},
    // Average 3; 40 * 4 / 3 = 53.3 -> 53; x6.
    {"ReverseSkipAtASeatOnItsLastCard",
     {.Hand = {cards::RedReverseSkip}, .Sizes = {{2, 1}}, .Grudges = {{0, 2}, {2, 4}, {3, 2}}},
     cards::RedReverseSkip,
     318},
    // Average 8: 20 * 1 / 8 = 2.5 -> 2, and 20 * 3 / 8 = 7.5 -> 8.
    {"WeighingRoundsHalvesDownToEven",
     {.Hand = {cards::Red(cards::Skip)}, .Grudges = {{0, 11}, {2, 1}, {3, 11}}},
     cards::Red(cards::Skip),
     2},
    {"WeighingRoundsHalvesUpToEven",
     {.Hand = {cards::Red(cards::Skip)}, .Grudges = {{0, 10}, {2, 3}, {3, 10}}},
     cards::Red(cards::Skip),
     8},
    // Average (1 + 2 + 2) / 2 = 2.5 -> 2, and (1 + 3 + 3) / 2 = 3.5 -> 4.
    {"AverageGrudgeRoundsHalvesDownToEven",
     {.Oppos = 2, .Hand = {cards::Red(cards::Skip)}, .Grudges = {{0, 2}, {2, 2}}},
     cards::Red(cards::Skip),
     20},
    {"AverageGrudgeRoundsHalvesUpToEven",
     {.Oppos = 2, .Hand = {cards::Red(cards::Skip)}, .Grudges = {{0, 3}, {2, 3}}},
     cards::Red(cards::Skip),
     15},
    // Seat 2 is out, so seat 3 is next; out seats still count in the average (5 / 3 -> 2).
    {"SkipPassesOverASeatThatIsOut",
     {.Hand = {cards::Red(cards::Skip)}, .Sizes = {{3, 1}}, .Grudges = {{3, 2}}, .Out = {2}},
     cards::Red(cards::Skip),
     160},
    {"SkipWhenPlayRunsBackward",
     {.Direction = -1, .Hand = {cards::Red(cards::Skip)}, .Sizes = {{0, 1}}, .Grudges = {{0, 2}}},
     cards::Red(cards::Skip),
     160},
    // Average 3: 3 * 40 * 4 / 9 = 53.3 -> 53; 53 * 7.5 = 397.5 -> 398.
    {"DoubleSkipAtASeatOnItsLastCard",
     {.Hand = {cards::RedDoubleSkip}, .Sizes = {{2, 1}}, .Grudges = {{2, 3}, {3, 4}}},
     cards::RedDoubleSkip,
     398},
    {"DoubleSkipAtTheSecondSeatOnItsLastCard",
     {.Hand = {cards::RedDoubleSkip}, .Sizes = {{3, 1}}},
     cards::RedDoubleSkip,
     300},
    {"WildDrawFourAtALastCardWithNothingPending",
     {.Hand = {cards::WildDraw4()}, .Sizes = {{2, 1}}},
     cards::WildDraw4(),
     0},
    // Average 3: 50 * 5 / 3 = 83.3 -> 83; 83 / 50 = 1.66 -> 2 with fewer than 4 cards left.
    {"WildDrawFourWithAShortPile",
     {.Hand = {cards::WildDraw4()}, .Grudges = {{2, 5}}, .Pile = 3},
     cards::WildDraw4(),
     2},
    {"BrimstoneWeighedByGrudge",
     {.Hand = {cards::Brimstone}, .Grudges = {{2, 5}}},
     cards::Brimstone,
     167},
    {"DelayedBlastAtTheSecondSeatOnItsLastCard",
     {.Hand = {cards::DelayedBlast}, .Sizes = {{3, 1}}},
     cards::DelayedBlast,
     1000},
    {"DelayedBlastWithAShortPile",
     {.Hand = {cards::DelayedBlast}, .Sizes = {{2, 1}, {3, 1}}, .Pile = 3},
     cards::DelayedBlast,
     80},
    {"MysteryDrawOnASeven",
     {.Top = cards::Yellow(7), .Hand = {cards::MysteryDraw}},
     cards::MysteryDraw,
     70},
    // 70 x 8 = 560, then 560 / 70 with fewer than 7 cards left.
    {"MysteryDrawOnASevenWithAShortPile",
     {.Top = cards::Yellow(7), .Hand = {cards::MysteryDraw}, .Sizes = {{2, 1}}, .Pile = 6},
     cards::MysteryDraw,
     8},
    {"MysteryDrawOnTheSixtyNine",
     {.Top = cards::SixtyNine, .Hand = {cards::MysteryDraw}},
     cards::MysteryDraw,
     690},
    {"MysteryDrawOnASkip",
     {.Top = cards::Red(cards::Skip), .Hand = {cards::MysteryDraw}},
     cards::MysteryDraw,
     0},
    // The red 9 makes red the favourite colour; only plain cards take its point.
    {"HolyDefenderTakesNoFavouriteBonus",
     {.Top = cards::Green(0), .Hand = {cards::HolyDefender, cards::Red(9)}},
     cards::HolyDefender,
     0},
    {"ZeroOfTheFavouriteColourTakesTheBonus",
     {.Top = cards::Green(0), .Hand = {cards::Red(0), cards::Red(9)}},
     cards::Red(0),
     1},
    {"GlasnostOfTheFavouriteColour",
     {.Hand = {cards::Glasnost, cards::Red(9)}},
     cards::Glasnost,
     76},
    {"MagicRedFiveAfterTheBrimstone",
     {.Brimstone = true, .Hand = {cards::MagicRed5}},
     cards::MagicRed5,
     600},
    {"MagicRedFiveOtherwise",
     {.Top = cards::Green(0), .Hand = {cards::MagicRed5, cards::Red(9)}},
     cards::MagicRed5,
     -5},
    {"LuckWhenASeatHoldsFewerThanFive",
     {.Top = cards::Green(5),
      .Hand = {cards::LuckOfTheIrish, cards::Blue(1), cards::Blue(2), cards::Blue(3)},
      .Sizes = {{0, 4}}},
     cards::LuckOfTheIrish,
     75},
    {"LuckWhenEverySeatHoldsFive",
     {.Top = cards::Green(5),
      .Hand = {cards::LuckOfTheIrish, cards::Blue(1), cards::Blue(2), cards::Blue(3)}},
     cards::LuckOfTheIrish,
     0},
    {"MadWhenEverySeatHoldsSeven",
     {.Top = cards::Yellow(5),
      .Hand = {cards::Mad, cards::Blue(1), cards::Blue(1, Copy::Second), cards::Blue(2),
               cards::Blue(2, Copy::Second), cards::Blue(3)}},
     cards::Mad,
     -100},
    {"MadWhenOnlyThreeSeatsAreLeft",
     {.Top = cards::Yellow(5),
      .Hand = {cards::Mad, cards::Blue(1), cards::Blue(1, Copy::Second), cards::Blue(2),
               cards::Blue(2, Copy::Second), cards::Blue(3)},
      .Out = {3}},
     cards::Mad,
     100},
    {"MadWhenASeatHoldsFewerThanSeven",
     {.Top = cards::Yellow(5),
      .Hand = {cards::Mad, cards::Blue(1), cards::Blue(1, Copy::Second), cards::Blue(2),
               cards::Blue(2, Copy::Second), cards::Blue(3)},
      .Sizes = {{0, 6}}},
     cards::Mad,
     100},
    {"SixtyNineInAHandOfFive",
     {.Top = cards::Yellow(5),
      .Hand = {cards::SixtyNine, cards::Blue(1), cards::Blue(2), cards::Blue(3)}},
     cards::SixtyNine,
     5},
    {"SixtyNineInAHandOfSix",
     {.Top = cards::Yellow(5),
      .Hand = {cards::SixtyNine, cards::Blue(1), cards::Blue(2), cards::Blue(3), cards::Blue(4)}},
     cards::SixtyNine,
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
    {"EqualCardsGoToTheLowerNumber",
     {.Hand = {cards::Red(7, Copy::Second), cards::Red(7)}},
     cards::Red(7)},
    {"EqualTotalsFavourGreenOverRed",
     {.Top = cards::Blue(5), .Hand = {cards::Red(5), cards::Green(5)}},
     cards::Green(5)},
    {"EqualTotalsFavourYellowOverBlue",
     {.Hand = {cards::Blue(5), cards::Yellow(5)}},
     cards::Yellow(5)},
    {"TheHighestOwnTotalIsTheFavourite",
     {.Top = cards::Blue(5), .Hand = {cards::Red(5), cards::Green(5), cards::Red(1)}},
     cards::Red(5)},
    {"OwnCardsOfAHundredPointsAreNoReasonToKeepAColour",
     {.Top = cards::Blue(5),
      .Hand = {cards::Red(5), cards::Green(5), cards::Red(1), cards::Quitter}},
     cards::Red(5)},
    {"TheHumansVisibleCardsDoNotCount",
     {.Top = cards::Blue(5),
      .Hand = {cards::Red(5), cards::Green(5), cards::Red(1)},
      .FaceUp = {{0, cards::Red(9)}}},
     cards::Red(5)},
    {"AnotherSeatsVisibleCardsCountAgainst",
     {.Top = cards::Blue(5),
      .Hand = {cards::Red(5), cards::Green(5), cards::Red(1)},
      .FaceUp = {{2, cards::Red(3)}}},
     cards::Green(5)},
    {"OwnVisibleBigCardsCountAgainst",
     {.Top = cards::Blue(5),
      .Hand = {cards::Red(5), cards::Green(5)},
      .FaceUp = {{1, cards::Aids}}},
     cards::Red(5)},
    // The Mystery Draw on a 1 scores 10, the red 9 as much with the favourite's point, and
    // the lower card number takes the tie: the point decides against a card of no colour.
    {"TheFavouritesPointLiftsAPlainCardOverAnEqualCardOfNoColour",
     {.Top = cards::Red(1), .Hand = {cards::Red(9), cards::MysteryDraw}},
     cards::Red(9)},
    {"TheShitterOutranksEverythingWhenItMayGo",
     {.Top = cards::MagicRed5, .Power = '5', .Hand = {cards::Brimstone, cards::Shitter}},
     cards::Shitter},
    {"TheShitterWaitsForItsMoment",
     {.Top = cards::Yellow(5), .Hand = {cards::Yellow(3), cards::Shitter}},
     cards::Yellow(3)},
    {"AQuitterIsAnsweredByTheHolyDefender",
     {.Top = cards::Quitter,
      .Power = 'Q',
      .Hand = {cards::Green(5), cards::Aids, cards::HolyDefender}},
     cards::HolyDefender},
    {"AQuitterIsAnsweredByAidsWithoutTheHolyDefender",
     {.Top = cards::Quitter,
      .Power = 'Q',
      .Hand = {cards::Green(5), cards::Aids, cards::WildDraw4()}},
     cards::Aids},
    // Only a defender answers, however well the Delayed Blast would score.
    {"AQuitterIsAnsweredOnlyByADefender",
     {.Top = cards::Quitter,
      .Power = 'Q',
      .Hand = {cards::Aids, cards::DelayedBlast},
      .Sizes = {{3, 1}}},
     cards::Aids},
    // The Wild Draw 4 scores 50 at most here, the Magic Red 5 does not answer.
    {"AWildDrawIsTurnedAsideByTheHolyDefender",
     {.Top = cards::WildDraw4(),
      .Power = 'K',
      .Draw = '4',
      .Hand = {cards::Red(cards::Draw2), cards::MagicRed5, cards::WildDraw4(),
               cards::HolyDefender}},
     cards::HolyDefender},
    // Average 4: 100 * 10 / 4 = 250, x4 for the count pending against a last card.
    {"AWildDrawIsStackedWhenItOutweighsTheDefender",
     {.Top = cards::WildDraw4(),
      .Power = 'K',
      .Draw = '4',
      .Hand = {cards::Brimstone, cards::HolyDefender},
      .Sizes = {{2, 1}},
      .Grudges = {{2, 10}}},
     cards::Brimstone},
    {"AWildDrawIsNotStackedAgainstAFullHand",
     {.Top = cards::WildDraw4(),
      .Power = 'K',
      .Draw = '4',
      .Hand = {cards::Brimstone, cards::HolyDefender},
      .Grudges = {{2, 10}}},
     cards::HolyDefender},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& test) { return test.param.Name; });

TEST_F(ComputerPlayTest, TheShitterGoesWithoutAWordOrALadder) {
    Lay({.Top = cards::HolyDefender, .Hand = {cards::Red(cards::Draw2), cards::Shitter}});
    state.Draw2Streak = 3;
    state.RefusalStreak = 2;
    EXPECT_EQ(Play(), cards::Shitter);
    EXPECT_EQ(state.Draw2Streak, 3);
    EXPECT_EQ(state.RefusalStreak, 2);
    EXPECT_TRUE(ui.Balloons.empty());
}

TEST_F(ComputerPlayTest, AWildDrawInHandCountsABlankCountAsNoneAndLeavesIt) {
    // Seat 1 holds a Wild Draw 4 and a red 9; seat 2 is on its last card, so the red 9 goes.
    // Scoring only asks the table: the blank count stays as it was.
    for (char blank : {kNone, kNoLetter}) {
        Lay({.Draw = blank, .Hand = {cards::WildDraw4(), cards::Red(9)}, .Sizes = {{2, 1}}});
        EXPECT_EQ(Play(), cards::Red(9));
        EXPECT_EQ(state.TopDraw, blank);
    }
}

TEST_F(ComputerPlayTest, NothingWorthPlayingIsNoPlay) {
    // The 69 in a hand of 68 scores 69 - 16 * 67 = -1003; nothing else matches a yellow 5.
    std::vector<int> hand = {cards::SixtyNine};
    for (int n = 1; n <= kCardCount && hand.size() < 68; ++n) {
        const CardRecord& c = state.Cards[n];
        if (c.Color != 'Y' && c.Color != 'W' && c.Face != '5' && n != cards::MagicRed5) {
            hand.push_back(n);
        }
    }
    Lay({.Top = cards::Yellow(5), .Hand = hand});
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
    const Scene table = {.Top = cards::Blue(2),
                         .Hand = {cards::PennState, cards::Yellow(cards::Draw2), cards::Blue(9),
                                  cards::Yellow(3), cards::Yellow(4)}};
    Lay(table);
    EXPECT_EQ(Play(), cards::Blue(9));
    Scene shortHuman = table;
    shortHuman.Sizes = {{0, 4}};
    Lay(shortHuman);
    EXPECT_EQ(Play(), cards::PennState);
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
    Lay({.Top = cards::Red(cards::Skip), .Hand = {c.Card}, .Out = c.Out});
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
    {"DrawTwoClimbsItsLadderAlone", cards::Red(cards::Draw2), false, {}, 2, 1, true},
    {"SpreaderClimbsTheDrawTwoLadder", cards::RedSpreader, false, {}, 2, 1, true},
    {"DeathClearsBothWithADrawTwo", cards::Red(cards::Draw2), true, {}, 0, 0, false},
    {"PlainReverseClimbsTheRefusalLadder", cards::Red(cards::Reverse), false, {}, 0, 2, true},
    {"DeathClearsBothWithAReverse", cards::Red(cards::Reverse), true, {}, 0, 0, false},
    {"AReverseBetweenTwoPlayersClearsThem", cards::Red(cards::Reverse), false, {2, 3}, 0, 0, false},
    {"AReverseSkipClearsThem", cards::RedReverseSkip, false, {}, 0, 0, false},
    {"AnyOtherCardClearsThem", cards::Red(9), false, {}, 0, 0, false},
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
    {"AWildDrawFour", {.Hand = {cards::WildDraw4()}}, 0, true},
    {"AWildDrawFourAloneAgainstAHighChance", {.Hand = {cards::WildDraw4()}}, 0.6, false},
    {"AWildDrawFourCountsTheStackBelowIt",
     {.Top = cards::WildDraw4(),
      .Power = 'K',
      .Draw = '4',
      .Hand = {cards::WildDraw4(Copy::Second)}},
     0.6,
     true},
    {"TheHarvesterOnAStack",
     {.Top = cards::WildDraw4(), .Power = 'K', .Draw = '4', .Hand = {cards::Harvester}},
     0.6,
     true},
    {"TheHarvesterWithNoWildDrawPending", {.Draw = '4', .Hand = {cards::Harvester}}, 0, false},
    {"AMysteryDrawOnASeven", {.Top = cards::Yellow(7), .Hand = {cards::MysteryDraw}}, 0, true},
    {"AMysteryDrawOnATwo", {.Top = cards::Yellow(2), .Hand = {cards::MysteryDraw}}, 0, false},
    {"AMysteryDrawOnTheSixtyNine",
     {.Top = cards::SixtyNine, .Hand = {cards::MysteryDraw}},
     0,
     false},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayGloatTest, ::testing::ValuesIn(kGloatCases),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace bsz
