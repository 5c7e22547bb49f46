/*
 * Checks which cards may go on the card in force, for the human and for a computer player, and
 * when a seat has to draw. Two tables of cases drive most of it: one puts a real card in force and
 * judges a card from seat 0's hand, the other writes the top of the pile straight into the state
 * to judge answers to a pending power. The remaining tests follow one card whose permission
 * depends on the moment, and how MustDraw depends on the candidates. Every test seats the players
 * first, then sets hands and the card in force on a fixture of its own.
 */
#include "rules/legality.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;
using cards::Deck;

// One play judged on a table: the card in force (with an optional power left pending),
// the seat's hand, and the card played from it.
struct PlayCase {
    std::string Name;
    int InForce;
    char PendingPower;  // kNoLetter: the card's own power
    std::vector<int> Hand;
    // Has to be listed in Hand too, because HeldAnswers is asked for this card among those the
    // seat holds.
    int Played;
    HumanPlay Human;
    // Whether a computer counts the card among its choices. This can be stricter than Human: the
    // Shitter on a Yellow 3 with another card in hand is an ordinary play for the human but no
    // candidate.
    bool Candidate;
};

class PlayTest : public test::TableFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTest, JudgesThePlayForTheHumanAndTheComputer) {
    const PlayCase& c = GetParam();
    Seat(3);
    InForce(c.InForce);
    // Written after InForce, so that this power is the one that stands when the play is judged.
    if (c.PendingPower != kNoLetter) {
        state.TopPower = c.PendingPower;
    }
    for (int n : c.Hand) {
        Give(0, {n});
    }
    EXPECT_EQ(JudgeHumanPlay(state, c.Played), c.Human);
    EXPECT_EQ(IsCandidate(state, c.Played, 0), c.Candidate);
    // The hand's answers are worked out apart from those among all cards.
    EXPECT_EQ(HeldAnswers(state, 0, Judge::Human).Has(c.Played), c.Human != HumanPlay::Refused);
}

// Several cases differ from a neighbour in one thing, to pin down the condition. A Red 6 goes on a
// Green 9 while the Sixty-Nine is in hand and is refused without it; the Shitter on a Yellow 3
// becomes a candidate once it is the last card.
const PlayCase kPlayCases[] = {
    {"ColourMatches",
     cards::Red(5, Copy::Second),
     kNoLetter,
     {cards::Red(9, Copy::Second)},
     cards::Red(9, Copy::Second),
     HumanPlay::OrdinaryPlay,
     true},
    {"FaceMatches",
     cards::Red(5, Copy::Second),
     kNoLetter,
     {cards::Green(5, Copy::Second)},
     cards::Green(5, Copy::Second),
     HumanPlay::OrdinaryPlay,
     true},
    {"NothingMatches",
     cards::Red(5, Copy::Second),
     kNoLetter,
     {cards::Blue(7, Copy::Second)},
     cards::Blue(7, Copy::Second),
     HumanPlay::Refused,
     false},
    {"WildGoesOnAnything",
     cards::Blue(7, Copy::Second),
     kNoLetter,
     {cards::Wild()},
     cards::Wild(),
     HumanPlay::OrdinaryPlay,
     true},
    {"MagicRedFiveGoesOnAnything",
     cards::Green(7, Copy::Second),
     kNoLetter,
     {cards::MagicRed5},
     cards::MagicRed5,
     HumanPlay::OrdinaryPlay,
     true},
    {"SpreaderMatchesDrawTwo",
     cards::Green(cards::Draw2),
     kNoLetter,
     {cards::RedSpreader},
     cards::RedSpreader,
     HumanPlay::OrdinaryPlay,
     true},
    {"DoubleSkipMatchesSkip",
     cards::Blue(cards::Skip),
     kNoLetter,
     {cards::RedDoubleSkip},
     cards::RedDoubleSkip,
     HumanPlay::OrdinaryPlay,
     true},
    {"SecondDeckZeroMatchesZero",
     cards::Green(0),
     kNoLetter,
     {cards::Fucker},
     cards::Fucker,
     HumanPlay::OrdinaryPlay,
     true},
    {"ShitterByColourNotLast",
     cards::Yellow(3),
     kNoLetter,
     {cards::Shitter, cards::Red(9, Copy::Second)},
     cards::Shitter,
     HumanPlay::OrdinaryPlay,
     false},
    {"ShitterAsLastCardOnYellow",
     cards::Yellow(3),
     kNoLetter,
     {cards::Shitter},
     cards::Shitter,
     HumanPlay::OrdinaryPlay,
     true},
    {"ShitterAsLastCardOnRedFive",
     cards::Red(5, Copy::Second),
     ' ',
     {cards::Shitter},
     cards::Shitter,
     HumanPlay::Refused,
     false},
    {"ShitterOnMagicRedFive",
     cards::MagicRed5,
     kNoLetter,
     {cards::Shitter, cards::Red(9, Copy::Second)},
     cards::Shitter,
     HumanPlay::OrdinaryPlay,
     false},
    {"ShitterAfterHolyDefender",
     cards::HolyDefender,
     kNoLetter,
     {cards::Shitter, cards::Red(9, Copy::Second)},
     cards::Shitter,
     HumanPlay::OrdinaryPlay,
     true},
    {"NineOnSixWithTheSixtyNine",
     cards::Green(9, Copy::Second),
     kNoLetter,
     {cards::SixtyNine, cards::Red(6, Copy::Second)},
     cards::Red(6, Copy::Second),
     HumanPlay::OrdinaryPlay,
     true},
    {"NineOnSixWithoutIt",
     cards::Green(9, Copy::Second),
     kNoLetter,
     {cards::Red(6, Copy::Second)},
     cards::Red(6, Copy::Second),
     HumanPlay::Refused,
     false},
    {"SixtyNineOnAnySix",
     cards::Blue(6, Copy::Second),
     kNoLetter,
     {cards::SixtyNine},
     cards::SixtyNine,
     HumanPlay::OrdinaryPlay,
     true},
    {"AnyNineOnTheSixtyNine",
     cards::SixtyNine,
     kNoLetter,
     {cards::Red(9, Copy::Second)},
     cards::Red(9, Copy::Second),
     HumanPlay::OrdinaryPlay,
     true},
};

// The name becomes part of the test's name, so each must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(Table, PlayTest, ::testing::ValuesIn(kPlayCases),
                         [](const auto& test) { return test.param.Name; });

// The answers to a pending power, for a seat that holds only the card.
struct AnswerCase {
    int Card;
    bool AnswersWildDraw;       // the human, and MustDraw
    bool AnswersBrimstoneOnly;  // the human, only while Brimstone is the last card
    // One column serves both powers 'Q' and 'G', since the same cards are expected to answer
    // either.
    bool AnswersQuitterOrGlasnost;
};

// A pending power outranks the usual matching: the Wild, which otherwise goes on anything, is
// expected to answer none of these. The Magic Red 5 answers only for the human and only with
// Brimstone on top.
const AnswerCase kAnswerCases[] = {
    {cards::WildDraw4(), true, false, false},  {cards::WildDraw4(Deck::Second), true, false, false},
    {cards::DelayedBlast, true, false, false}, {cards::Harvester, true, false, false},
    {cards::Brimstone, true, false, false},    {cards::HolyDefender, true, false, true},
    {cards::Aids, true, false, true},          {cards::Fucker, true, false, true},
    {cards::MagicRed5, false, true, false},    {cards::Red(9, Copy::Second), false, false, false},
    {cards::Wild(), false, false, false},      {cards::Shitter, false, false, false},
};

class AnswerTest : public test::TableFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, OnlyTheRightCardsAnswerAPendingPower) {
    const AnswerCase& c = GetParam();
    Seat(3);
    Give(0, {c.Card});
    // Sets all four fields on each call, so nothing is left over from the state tried before.
    const auto pending = [&](char color, char face, char power, bool brimstoneOnTop) {
        state.TopColor = color;
        state.TopFace = face;
        state.TopPower = power;
        state.BrimstoneOnTop = brimstoneOnTop;
    };

    pending('G', 'W', 'K', true);
    EXPECT_EQ(JudgeHumanPlay(state, c.Card),
              c.AnswersWildDraw || c.AnswersBrimstoneOnly ? HumanPlay::Answer : HumanPlay::Refused);
    // The seat holds this one card, so it must draw exactly when the card is no answer. The Magic
    // Red 5 does not count here: the human may play it on the Brimstone, yet MustDraw stays true.
    EXPECT_EQ(MustDraw(state, 0), !c.AnswersWildDraw);

    pending('G', 'W', 'K', false);  // a Wild Draw 4 stacked on the Brimstone
    EXPECT_EQ(JudgeHumanPlay(state, c.Card),
              c.AnswersWildDraw ? HumanPlay::Answer : HumanPlay::Refused);
    EXPECT_EQ(MustDraw(state, 0), !c.AnswersWildDraw);

    pending('G', '0', 'Q', false);
    EXPECT_EQ(JudgeHumanPlay(state, c.Card),
              c.AnswersQuitterOrGlasnost ? HumanPlay::Answer : HumanPlay::Refused);
    EXPECT_EQ(MustDraw(state, 0), !c.AnswersQuitterOrGlasnost);

    pending('R', '2', 'G', false);
    EXPECT_EQ(MustDraw(state, 0), !c.AnswersQuitterOrGlasnost);
}

// The card number makes the test name, so a card may appear in the table only once.
INSTANTIATE_TEST_SUITE_P(Table, AnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& test) { return "Card" + std::to_string(test.param.Card); });

class LegalityTest : public test::TableFixture {};

TEST_F(LegalityTest, ShitterMoments) {
    Seat(3);
    Give(1, {cards::Shitter});
    InForce(cards::Yellow(3));
    EXPECT_TRUE(ShitterAllowed(state, 1)) << "its last card, matching by colour";
    // A Red 5 shares neither colour nor face with the card, so being the last card is not enough
    // by itself.
    InForce(cards::Red(5, Copy::Second));
    EXPECT_FALSE(ShitterAllowed(state, 1));
    InForce(cards::Green(0));
    EXPECT_TRUE(ShitterAllowed(state, 1)) << "its last card, matching by face";

    // Seat 2 holds two other cards and not the Shitter itself: ShitterAllowed judges the moment,
    // not whether the seat has the card.
    Give(2, {cards::Red(2, Copy::Second), cards::Red(3)});
    InForce(cards::MagicRed5);
    EXPECT_TRUE(ShitterAllowed(state, 2)) << "the Magic Red 5 in force";
    InForce(cards::HolyDefender);
    EXPECT_TRUE(ShitterAllowed(state, 2)) << "the Holy Defender on top";
    // With the Holy Defender still on top, a pending power alone takes the permission away.
    for (char pending : {'K', 'Q', 'G'}) {
        state.TopPower = pending;
        EXPECT_FALSE(ShitterAllowed(state, 2)) << "Holy Defender with " << pending << " pending";
    }
}

TEST_F(LegalityTest, MustDrawFollowsTheCandidates) {
    Seat(3);
    InForce(cards::Red(5, Copy::Second));
    // Asked before any card is given: with no cards there can be no candidate.
    EXPECT_TRUE(MustDraw(state, 1)) << "an empty hand";
    Give(1, {cards::Blue(7, Copy::Second), cards::Green(7, Copy::Second)});
    EXPECT_TRUE(MustDraw(state, 1));
    // Joins the two sevens already in hand; one match by face is enough to lift the duty to draw.
    Give(1, {cards::Green(5, Copy::Second)});
    EXPECT_FALSE(MustDraw(state, 1));
    // Seat 2 was given nothing, so the answer must hold for pending powers, other powers and the
    // blank alike.
    for (char power : {'K', 'Q', 'G', 'H', 'P', 'D', '5', 'M', ' '}) {
        state.TopPower = power;
        EXPECT_TRUE(MustDraw(state, 2)) << "no card at all, power " << power;
    }
}

// The human may play the Shitter here, but it is no candidate, and the Blue 7 does not match.
// MustDraw goes by the candidates, so the seat still draws.
TEST_F(LegalityTest, TheShitterOnTheMagicRedFiveDoesNotSpareADraw) {
    Seat(3);
    Give(1, {cards::Shitter, cards::Blue(7, Copy::Second)});
    InForce(cards::MagicRed5);
    EXPECT_TRUE(MustDraw(state, 1));
}

}  // namespace
}  // namespace bsz
