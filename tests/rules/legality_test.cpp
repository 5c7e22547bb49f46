#include "rules/legality.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table_fixture.h"

namespace bsz {
namespace {

constexpr int kRed5 = 11;
constexpr int kRed6 = 13;
constexpr int kRed9 = 19;
constexpr int kGreen5 = 36;
constexpr int kGreen7 = 40;
constexpr int kGreen9 = 44;
constexpr int kBlue7 = 65;
constexpr int kBlue6 = 63;
constexpr int kYellow3 = 81;
constexpr int kRedDraw2 = 20;
constexpr int kWild = 101;

// One play judged on a table: the card in force (with an optional power left pending),
// the seat's hand, and the card played from it.
struct PlayCase {
    std::string Name;
    int InForce;
    char PendingPower;  // kNoLetter: the card's own power
    std::vector<int> Hand;
    int Played;
    HumanPlay Human;
    bool Candidate;
};

class PlayTest : public test::TableFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTest, JudgesThePlayForTheHumanAndTheComputer) {
    const PlayCase& c = GetParam();
    Seat(3);
    InForce(c.InForce);
    if (c.PendingPower != kNoLetter) {
        state.TopPower = c.PendingPower;
    }
    for (int n : c.Hand) {
        Give(0, {n});
    }
    EXPECT_EQ(JudgeHumanPlay(state, c.Played), c.Human);
    EXPECT_EQ(IsCandidate(state, c.Played, 0), c.Candidate);
}

const PlayCase kPlayCases[] = {
    {"ColourMatches", kRed5, kNoLetter, {kRed9}, kRed9, HumanPlay::OrdinaryPlay, true},
    {"FaceMatches", kRed5, kNoLetter, {kGreen5}, kGreen5, HumanPlay::OrdinaryPlay, true},
    {"NothingMatches", kRed5, kNoLetter, {kBlue7}, kBlue7, HumanPlay::Refused, false},
    {"WildGoesOnAnything", kBlue7, kNoLetter, {kWild}, kWild, HumanPlay::OrdinaryPlay, true},
    {"MagicRedFiveGoesOnAnything", kGreen7, kNoLetter, {119}, 119, HumanPlay::OrdinaryPlay, true},
    {"SpreaderMatchesDrawTwo",
     kRedDraw2 + 25,
     kNoLetter,
     {129},
     129,
     HumanPlay::OrdinaryPlay,
     true},
    {"DoubleSkipMatchesSkip", 72, kNoLetter, {131}, 131, HumanPlay::OrdinaryPlay, true},
    {"SecondDeckZeroMatchesZero", 26, kNoLetter, {159}, 159, HumanPlay::OrdinaryPlay, true},
    {"ShitterByColourNotLast",
     kYellow3,
     kNoLetter,
     {184, kRed9},
     184,
     HumanPlay::OrdinaryPlay,
     false},
    {"ShitterAsLastCardOnYellow", kYellow3, kNoLetter, {184}, 184, HumanPlay::OrdinaryPlay, true},
    {"ShitterAsLastCardOnRedFive", kRed5, ' ', {184}, 184, HumanPlay::Refused, false},
    {"ShitterOnMagicRedFive", 119, kNoLetter, {184, kRed9}, 184, HumanPlay::OrdinaryPlay, false},
    {"ShitterAfterHolyDefender", 109, kNoLetter, {184, kRed9}, 184, HumanPlay::OrdinaryPlay, true},
    {"NineOnSixWithTheSixtyNine",
     kGreen9,
     kNoLetter,
     {196, kRed6},
     kRed6,
     HumanPlay::OrdinaryPlay,
     true},
    {"NineOnSixWithoutIt", kGreen9, kNoLetter, {kRed6}, kRed6, HumanPlay::Refused, false},
    {"SixtyNineOnAnySix", kBlue6, kNoLetter, {196}, 196, HumanPlay::OrdinaryPlay, true},
    {"AnyNineOnTheSixtyNine", 196, kNoLetter, {kRed9}, kRed9, HumanPlay::OrdinaryPlay, true},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayTest, ::testing::ValuesIn(kPlayCases),
                         [](const auto& test) { return test.param.Name; });

// The answers to a pending power, for a seat that holds only the card.
struct AnswerCase {
    int Card;
    bool AnswersWildDraw;       // the human, and MustDraw
    bool AnswersBrimstoneOnly;  // the human, only while Brimstone is the last card
    bool AnswersQuitterOrGlasnost;
};

const AnswerCase kAnswerCases[] = {
    {105, true, false, false},    {215, true, false, false},    {213, true, false, false},
    {214, true, false, false},    {209, true, false, false},    {109, true, false, true},
    {140, true, false, true},     {159, true, false, true},     {119, false, true, false},
    {kRed9, false, false, false}, {kWild, false, false, false}, {184, false, false, false},
};

class AnswerTest : public test::TableFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, OnlyTheRightCardsAnswerAPendingPower) {
    const AnswerCase& c = GetParam();
    Seat(3);
    Give(0, {c.Card});
    const auto pending = [&](char color, char face, char power, bool brimstoneOnTop) {
        state.TopColor = color;
        state.TopFace = face;
        state.TopPower = power;
        state.BrimstoneOnTop = brimstoneOnTop;
    };

    pending('G', 'W', 'K', true);
    EXPECT_EQ(JudgeHumanPlay(state, c.Card),
              c.AnswersWildDraw || c.AnswersBrimstoneOnly ? HumanPlay::Answer : HumanPlay::Refused);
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

INSTANTIATE_TEST_SUITE_P(Table, AnswerTest, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& test) { return "Card" + std::to_string(test.param.Card); });

class LegalityTest : public test::TableFixture {};

TEST_F(LegalityTest, ShitterMoments) {
    Seat(3);
    Give(1, {184});
    InForce(kYellow3);
    EXPECT_TRUE(ShitterAllowed(state, 1)) << "its last card, matching by colour";
    InForce(kRed5);
    EXPECT_FALSE(ShitterAllowed(state, 1));
    InForce(26);
    EXPECT_TRUE(ShitterAllowed(state, 1)) << "its last card, matching by face";

    Give(2, {5, 6});
    InForce(119);
    EXPECT_TRUE(ShitterAllowed(state, 2)) << "the Magic Red 5 in force";
    InForce(109);
    EXPECT_TRUE(ShitterAllowed(state, 2)) << "the Holy Defender on top";
    for (char pending : {'K', 'Q', 'G'}) {
        state.TopPower = pending;
        EXPECT_FALSE(ShitterAllowed(state, 2)) << "Holy Defender with " << pending << " pending";
    }
}

TEST_F(LegalityTest, MustDrawFollowsTheCandidates) {
    Seat(3);
    InForce(kRed5);
    EXPECT_TRUE(MustDraw(state, 1)) << "an empty hand";
    Give(1, {kBlue7, kGreen7});
    EXPECT_TRUE(MustDraw(state, 1));
    Give(1, {kGreen5});
    EXPECT_FALSE(MustDraw(state, 1));
    for (char power : {'K', 'Q', 'G', 'H', 'P', 'D', '5', 'M', ' '}) {
        state.TopPower = power;
        EXPECT_TRUE(MustDraw(state, 2)) << "no card at all, power " << power;
    }
}

TEST_F(LegalityTest, TheShitterOnTheMagicRedFiveDoesNotSpareADraw) {
    Seat(3);
    Give(1, {184, kBlue7});
    InForce(119);
    EXPECT_TRUE(MustDraw(state, 1));
}

}  // namespace
}  // namespace bsz
