/*
 * Checks which seat a computer picks as its victim. Each case describes the hands, the grudges and
 * the seats that are out; the test builds that table in state and compares the seat ChooseVictim
 * returns for seat 1. Seats that a case leaves out are dealt no cards.
 */
#include "players/choose_victim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

// A seat's hand: its hidden cards, then the cards that lie face up.
struct Holding {
    int Seat;
    std::vector<int> Hidden;
    std::vector<int> FaceUp;
};

struct GrudgeOf {
    int Target;
    int Value;
};

// Seat 1 of three opponents chooses a victim.
struct VictimCase {
    std::string Name;
    std::vector<Holding> Hands;
    std::vector<GrudgeOf> Grudges;  // seat 1's grudges; the others are 1
    std::vector<int> OutSeats;
    int Expected;
};

void PrintTo(const VictimCase& c, std::ostream* os) { *os << c.Name; }

class ChooseVictimTest : public test::TableFixture,
                         public ::testing::WithParamInterface<VictimCase> {};

TEST_P(ChooseVictimTest, PicksTheGreatestThreatStillInTheHand) {
    const VictimCase& c = GetParam();
    Seat(3);
    // A grudge of 1 leaves a threat at its plain weight, so only the grudges a case names can tip
    // the choice.
    state.Grudge.Fill(1);
    for (const Holding& h : c.Hands) {
        for (int n : h.Hidden) {
            Give(h.Seat, {n});
        }
        for (int n : h.FaceUp) {
            Give(h.Seat, {n});
            SetFaceUp(state, n, true);
        }
    }
    for (const GrudgeOf& g : c.Grudges) {
        // The chooser comes first and the target second; swapped, the value would be another
        // seat's grudge against seat 1.
        state.Grudge(1, g.Target) = g.Value;
    }
    for (int s : c.OutSeats) {
        state.Players[s].Out = true;
        // The flag and the count of seats still in must change together, or the table would
        // contradict itself.
        --state.PlayersIn;
    }
    EXPECT_EQ(ChooseVictim(state, 1), c.Expected);
}

// Must stay above kVictimCases, which copies it: objects in one source file are initialised in the
// order of their definitions, so a later vector would still be empty.
const std::vector<int> kSevenHidden = {
    cards::Red(1), cards::Red(1, Copy::Second), cards::Red(2), cards::Red(2, Copy::Second),
    cards::Red(3), cards::Red(3, Copy::Second), cards::Red(4)};

// A hidden card weighs 16 whatever it is, and the sum is multiplied by the grudge. In the tie,
// seats 0 and 2 hold two hidden cards each, 32 against 32, and the lower seat is taken. A lone
// last card is weighed by the size of the chooser's hand instead, so even a visible green 0 can
// outweigh four hidden cards. The result is -1 when no seat still in poses a threat of zero or
// more.
const VictimCase kVictimCases[] = {
    // 7 hidden cards: 112; 4 hidden cards against a grudge of 2: 128.
    {"HiddenCardsWeighedByGrudge",
     {{1, {cards::Green(2, Copy::Second)}, {}},
      {2, kSevenHidden, {}},
      {3,
       {cards::Blue(5), cards::Blue(5, Copy::Second), cards::Blue(6), cards::Blue(6, Copy::Second)},
       {}}},
     {{3, 2}},
     {},
     3},
    {"VisiblePointsCountAsTheyAre",
     {{1, {cards::Green(2, Copy::Second)}, {}},
      {0, {cards::Green(0), cards::Green(1), cards::Green(1, Copy::Second)}, {}},
      {2, {}, {cards::Aids, cards::Red(0)}}},
     {},
     {},
     2},
    // Seat 3's last card weighs 16 for each of seat 1's five cards: 80 against 64.
    {"ALastCardWeighsByTheChoosersHand",
     {{1,
       {cards::Green(2, Copy::Second), cards::Green(3), cards::Green(3, Copy::Second),
        cards::Green(4), cards::Green(4, Copy::Second)},
       {}},
      {0,
       {cards::Blue(5), cards::Blue(5, Copy::Second), cards::Blue(6), cards::Blue(6, Copy::Second)},
       {}},
      {3, {}, {cards::Green(0)}}},
     {},
     {},
     3},
    {"TiesGoToTheLowerSeat",
     {{1, {cards::Green(2, Copy::Second)}, {}},
      {0, {cards::Blue(5), cards::Blue(5, Copy::Second)}, {}},
      {2, {cards::Blue(6), cards::Blue(6, Copy::Second)}, {}}},
     {},
     {},
     0},
    {"AnOutSeatIsNeverChosen",
     {{1, {cards::Green(2, Copy::Second)}, {}},
      {0, {cards::Blue(5)}, {}},
      {2, {}, {cards::Shitter}}},
     {{2, 50}},
     {2},
     0},
    {"NeverItself",
     {{1, kSevenHidden, {cards::Shitter}},
      {0, {cards::Blue(5)}, {}},
      {3, {cards::Blue(5, Copy::Second)}, {}}},
     {},
     {},
     0},
    {"NobodyWhenEveryThreatIsNegative",
     {{1, {cards::Green(2, Copy::Second)}, {}},
      {0, {cards::Blue(5), cards::Blue(5, Copy::Second)}, {cards::Mad}},
      {2, {}, {cards::MagicRed5, cards::HolyDefender}}},
     {},
     {3},
     -1},
};

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, ChooseVictimTest, ::testing::ValuesIn(kVictimCases),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace bsz
