/*
 * Checks who speaks up after draws, refusals, drop-outs and bad scores, at what chance and with
 * which line. Most tests script the random numbers a call will take, in order: the seat where one
 * is picked, then its chance, then the number of the line. They read the balloons afterwards, and
 * many also ask whether the script was used up. The count and order of draws are therefore part of
 * what is checked, and changing either in the talk code breaks tests even if the lines stay right.
 * The whole-table tests use a seeded generator instead.
 */
#include "players/talk.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "players/squawk.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

using Lines = std::vector<std::string>;

class TalkTest : public test::TableFixture {
protected:
    // Seats the opponents, every one ready to taunt and to complain.
    void SeatTalkers(int numOppos, float gloat = 1.0f, float whine = 1.0f) {
        Seat(numOppos);
        PlaceBalloons(state);
        // Seat 0 is the human, who gets no readiness because no line is ever shown for that seat.
        for (int s = 1; s <= numOppos; ++s) {
            state.Players[s].Gloat = gloat;
            state.Players[s].Whine = whine;
        }
    }
    // Call this after the other seats' readiness is set, since SeatTalkers would overwrite the
    // zeros. A draw has to be below the chance to come up, so with no gloat and no whine even a
    // draw of 0.0 fails.
    void MakeDeath(int seat) {
        PlayerRecord& p = state.Players[seat];
        p.Name = FixedName("Death");
        p.Persona = 8;
        p.Gloat = 0;
        p.Whine = 0;
    }
    // Who said what, in order.
    std::vector<std::pair<int, std::string>> Said() const {
        std::vector<std::pair<int, std::string>> said;
        for (const BalloonRequest& b : ui.Balloons) {
            said.emplace_back(b.Seat, b.Line);
        }
        return said;
    }
};

// A number that makes an integer in 1..k come out as c.
double Roll(int c, int k) { return (c - 0.5) / k; }

// --- The ladders --------------------------------------------------------------------

struct LadderCase {
    bool Draw2;
    int Streak;
    const char* Line;  // "" for silence
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class LadderTest : public TalkTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(LadderTest, SaysTheRungOfTheStreakAndDrawsNothing) {
    const LadderCase& c = GetParam();
    SeatTalkers(3, 0.0f, 0.0f);  // the ladders need no readiness
    // This number is there to be left over. The rung follows from the streak alone, so a ladder
    // that drew anything would empty the script and fail the last check.
    rnd.Script({0.5});
    if (c.Draw2) {
        state.Draw2Streak = static_cast<int16_t>(c.Streak);
        TalkDraw2Chain(ctx, 2);
    } else {
        state.RefusalStreak = static_cast<int16_t>(c.Streak);
        TalkRefusal(ctx, 2);
    }
    EXPECT_EQ(ui.LinesOf(2), std::string(c.Line).empty() ? Lines{} : Lines{c.Line});
    EXPECT_FALSE(rnd.ScriptEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Streaks, LadderTest,
    ::testing::Values(LadderCase{true, 1, ""},
                      LadderCase{true, 2, "One good Draw 2 deserves another..."},
                      LadderCase{true, 12, "I'm not!"},
                      LadderCase{true, 16, "WAS fun. Good thing this is the last one."},
                      LadderCase{true, 17, ""}, LadderCase{false, 1, ""},
                      LadderCase{false, 2, "Oh, no, really, I couldn't. Here, YOU take it."},
                      LadderCase{false, 12, "Hmph. Well, this is the last one. So there."},
                      LadderCase{false, 13, ""}),
    [](const auto& test) {
        // The kind goes in front because both ladders are tried at streaks 1, 2 and 12, and
        // googletest needs each name to be unique: Draw212 and Refusal12.
        return std::string(test.param.Draw2 ? "Draw2" : "Refusal") +
               std::to_string(test.param.Streak);
    });

// --- The attacker and the victim -----------------------------------------------------

enum class Speaker { Playing, AfterDraw, Victim };

// The cases fit a chance of readiness times (cards - 2) / 4. A gloat of 0.2 and 4 cards give 0.1,
// so 0.099 speaks and 0.1 does not. A plain Draw 2 gives 0, so even a draw of 0.0 stays silent,
// and 8 cards against a full whiner give 1.5, which any draw meets.
struct ChanceCase {
    // Used as the end of the test's name, so it must be unique within the suite and made of
    // letters and digits only.
    const char* Name;
    Speaker Who;
    float Readiness;  // Gloat of the attacker, Whine of the victim
    int Cards;
    double R;
    int C;             // the line number drawn when the seat speaks
    const char* Line;  // "" for silence
};

// Failing cases print their names, not their bytes.
void PrintTo(const ChanceCase& c, std::ostream* os) { *os << c.Name; }

class ChanceTest : public TalkTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(ChanceTest, SpeaksWhenTheDrawIsBigEnoughAndTheChanceComesUp) {
    const ChanceCase& c = GetParam();
    // One value serves as both gloat and whine, because each case exercises only one of the two.
    SeatTalkers(3, c.Readiness, c.Readiness);
    const int k = c.Who == Speaker::Victim ? 19 : 11;
    // The chance is drawn first and the line second. Roll aims at the middle of its share:
    // Roll(10, 11) is 9.5 / 11, about 0.864, well inside the tenth of eleven equal parts, so
    // rounding cannot tip it into the next one.
    rnd.Script({c.R, Roll(c.C, k)});
    switch (c.Who) {
        case Speaker::Playing:
            // The first number after the context is the moment: 1 as the card is played, 2 once
            // the cards are drawn. The speaker is seat 2 in both.
            TalkAttack(ctx, 1, 2, c.Cards);
            break;
        case Speaker::AfterDraw:
            TalkAttack(ctx, 2, 2, c.Cards);
            break;
        case Speaker::Victim:
            TalkVictim(ctx, 2, c.Cards);
            break;
    }
    // Silence alone does not prove a missed chance. After the draw, number 11 has no line, so the
    // seat says nothing although both numbers were used.
    const bool speaks = !std::string(c.Line).empty();
    EXPECT_EQ(ui.LinesOf(2), speaks ? Lines{c.Line} : Lines{});
    // The line is drawn only when the chance came up.
    EXPECT_EQ(rnd.ScriptEmpty(), speaks || (c.Who == Speaker::AfterDraw && c.C == 11));
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ChanceTest,
    ::testing::Values(
        // A Wild Draw 4 from a full gloater: an even chance.
        ChanceCase{"HalfChanceTaken", Speaker::Playing, 1.0f, 4, 0.49, 1, "I crush your head!"},
        ChanceCase{"HalfChanceMissed", Speaker::Playing, 1.0f, 4, 0.5, 1, ""},
        ChanceCase{"TenthChanceTaken", Speaker::Playing, 0.2f, 4, 0.099, 10,
                   "Don't take this personally."},
        ChanceCase{"TenthChanceMissed", Speaker::Playing, 0.2f, 4, 0.1, 10, ""},
        // Gloat 0.6 / 4 lies a shade above the double 0.15 but equals it in single precision.
        ChanceCase{"ComparedInSinglePrecision", Speaker::Playing, 0.6f, 3, 0.15, 1, ""},
        ChanceCase{"PlainDraw2", Speaker::Playing, 1.0f, 2, 0.0, 1, ""},
        ChanceCase{"Eleventh", Speaker::Playing, 1.0f, 4, 0.0, 11,
                   "Look up...look down...now look at Mr. Frying Pan!"},
        ChanceCase{"AfterTheDrawFirst", Speaker::AfterDraw, 1.0f, 4, 0.49, 1,
                   "I'd have held it, but it had your name there in the corner."},
        ChanceCase{"AfterTheDrawTenth", Speaker::AfterDraw, 1.0f, 4, 0.0, 10,
                   "It's not easy being evil."},
        ChanceCase{"AfterTheDrawEleventhIsSilent", Speaker::AfterDraw, 1.0f, 4, 0.0, 11, ""},
        ChanceCase{"AfterAPlainDraw2", Speaker::AfterDraw, 1.0f, 2, 0.0, 1, ""},
        ChanceCase{"VictimQuarterChance", Speaker::Victim, 0.5f, 4, 0.24, 1, "Grrrr..."},
        ChanceCase{"VictimQuarterMissed", Speaker::Victim, 0.5f, 4, 0.25, 1, ""},
        ChanceCase{"VictimLast", Speaker::Victim, 1.0f, 8, 0.9, 19, "Have a chokey day."},
        ChanceCase{"VictimOfADraw2", Speaker::Victim, 1.0f, 2, 0.0, 1, ""}),
    [](const auto& test) { return std::string(test.param.Name); });

// --- The bystanders ------------------------------------------------------------------

TEST_F(TalkTest, TwoOpponentsHaveNoBystanderToADrawBetweenThem) {
    SeatTalkers(2);
    // Both opponents are part of the draw, so there is nobody to pick. The number left over shows
    // that no search was begun; one that kept drawing until it found a third seat would never end.
    rnd.Script({0.0});
    TalkBystander(ctx, 1, 2, 8);
    TalkDropOut(ctx, 2, 1);
    EXPECT_TRUE(ui.Balloons.empty());
    EXPECT_FALSE(rnd.ScriptEmpty());
}

TEST_F(TalkTest, TheBystanderIsDrawnUntilItIsNeitherVictimNorAttacker) {
    SeatTalkers(2);
    // Seat 1 attacked the human: the draw for seat 1 is thrown back, seat 2 remarks.
    rnd.Script({Roll(1, 2), Roll(2, 2), 0.0, Roll(4, 13)});
    TalkBystander(ctx, 0, 1, 4);
    EXPECT_EQ(Said(), (std::vector<std::pair<int, std::string>>{{2, "Better you than me."}}));
    EXPECT_TRUE(rnd.ScriptEmpty());
}

TEST_F(TalkTest, DeathNeverTalksAsABystander) {
    SeatTalkers(3);
    MakeDeath(3);
    rnd.Script({Roll(3, 3), 0.0, Roll(1, 13)});
    // Seats 1 and 2 are involved, which leaves Death in seat 3 as the only candidate. The big draw
    // and the 0.0 would make any seat with some gloat speak.
    TalkBystander(ctx, 1, 2, 12);
    TalkDropOut(ctx, 1, 2);
    EXPECT_TRUE(ui.Balloons.empty());
}

struct ExchangeCase {
    const char* Name;
    int NumOppos;
    int C;
    std::vector<std::pair<int, std::string>> Said;
};

void PrintTo(const ExchangeCase& c, std::ostream* os) { *os << c.Name; }

class ExchangeTest : public TalkTest, public ::testing::WithParamInterface<ExchangeCase> {};

// Seat 1 draws from seat 2, seat 3 remarks; a fifth opponent's seat may answer.
TEST_P(ExchangeTest, TheSecondSpeakerNeedsFiveOpponents) {
    const ExchangeCase& c = GetParam();
    SeatTalkers(c.NumOppos);
    if (c.NumOppos >= 5) {
        MakeDeath(4);
        // Half a gloat lets the script try this seat twice: 0.5 misses and 0.49 comes up.
        state.Players[5].Gloat = 0.5f;
    }
    rnd.Script({Roll(3, c.NumOppos), 0.0, Roll(c.C, 13)});
    // The answerer's search: the victim, Death and a missed chance are passed over.
    rnd.Script({1.5 / 6, 0.0, 4.5 / 6, 0.0, 5.5 / 6, 0.5, 5.5 / 6, 0.49});
    TalkBystander(ctx, 1, 2, 4);
    EXPECT_EQ(Said(), c.Said);
    EXPECT_EQ(rnd.ScriptEmpty(), c.NumOppos >= 5);
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, ExchangeTest,
    ::testing::Values(ExchangeCase{"AgreedWithByFive",
                                   5,
                                   7,
                                   {{3, "I think I would have done the same thing. Don't you?"},
                                    {5, "I think so."}}},
                      ExchangeCase{"UnansweredAmongFour",
                                   4,
                                   7,
                                   {{3, "I think I would have done the same thing. Don't you?"}}},
                      ExchangeCase{"EvilTwinsAmongFive",
                                   5,
                                   13,
                                   {{3, "I think we've met our match, Evil Bill!"},
                                    {5, "I think you're right, Evil Ted!"}}},
                      ExchangeCase{"NoEvilTwinsAmongFour", 4, 13, {}}),
    [](const auto& test) { return std::string(test.param.Name); });

// Personas always leave a gloater to answer; a table that does not must not hang.
TEST_F(TalkTest, WithNobodyToAnswerTheBystanderIsNotAnswered) {
    SeatTalkers(5, 0.0f);
    for (int s : {1, 2, 3}) {
        state.Players[s].Gloat = 1.0f;
    }
    rnd.Script({Roll(3, 5), 0.0, Roll(7, 13), Roll(3, 5), 0.0, Roll(13, 13)});
    TalkBystander(ctx, 1, 2, 4);
    TalkBystander(ctx, 1, 2, 4);
    EXPECT_EQ(ui.LinesOf(3), Lines{"I think I would have done the same thing. Don't you?"});
    EXPECT_EQ(ui.Balloons.size(), 1u);
}

// --- Drop-outs -----------------------------------------------------------------------

struct DropOutCase {
    const char* Name;
    // Some lines turn on who is gone. Number 6 is "Lights out!" for an ordinary seat and the
    // melvined line for Death, while number 5 is given to Death in the ordinary wording.
    bool GoneIsDeath;
    int C;
    const char* Line;
};

void PrintTo(const DropOutCase& c, std::ostream* os) { *os << c.Name; }

class DropOutTest : public TalkTest, public ::testing::WithParamInterface<DropOutCase> {};

TEST_P(DropOutTest, AThirdSeatSeesTheSeatOff) {
    const DropOutCase& c = GetParam();
    SeatTalkers(3);
    if (c.GoneIsDeath) {
        MakeDeath(1);
    }
    state.Players[1].Out = true;
    // Three opponents and the human make four, less the one now out. The first remark quotes this
    // count, so it has to agree with the Out flag above.
    state.PlayersIn = 3;
    // Seat 3 is drawn after the seats involved.
    rnd.Script({Roll(1, 3), Roll(2, 3), Roll(3, 3), 0.0, Roll(c.C, 8)});
    // Seat 1 is gone and seat 2 is the other seat involved, so the first two picks are thrown back
    // before seat 3 is taken. Its chance and one of 8 lines use up the rest.
    TalkDropOut(ctx, 1, 2);
    EXPECT_EQ(ui.LinesOf(3), Lines{c.Line});
    EXPECT_TRUE(rnd.ScriptEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Remarks, DropOutTest,
    ::testing::Values(DropOutCase{"CountsThoseLeft", false, 1, "And then there were 3..."},
                      DropOutCase{"LightsOut", false, 6, "Lights out!"},
                      DropOutCase{"Death", true, 6, "Dude -- we melvined Death!"},
                      DropOutCase{"DeathGetsTheOthersToo", true, 5, "Don't forget to write!"},
                      DropOutCase{"CopRock", false, 8, "\"Cop Rock\" lasted longer than you did!"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(TalkTest, ADropOutIsSeenOffAtTheChanceOfTheBystandersGloat) {
    SeatTalkers(2, 0.5f);
    // The human quit against seat 1: seat 2 is the only bystander.
    rnd.Script({Roll(2, 2), 0.5, Roll(2, 2), 0.49, Roll(4, 8)});
    // The chance here is the plain gloat of 0.5. This call takes two numbers, seat 2 and a 0.5
    // that misses, and draws no line. The next call takes the other three, where 0.49 comes up.
    TalkDropOut(ctx, 0, 1);
    EXPECT_TRUE(ui.Balloons.empty());
    TalkDropOut(ctx, 0, 1);
    EXPECT_EQ(ui.LinesOf(2), Lines{"Another one bites the dust..."});
}

// --- Bad scores ----------------------------------------------------------------------

struct ScoreCase {
    const char* Name;
    float Whine;
    float Ratio;
    bool Speaks;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.Name; }

class ScoreTest : public TalkTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreTest, ComplainsWhenTheRatioOutweighsTheWhine) {
    const ScoreCase& c = GetParam();
    SeatTalkers(3, 1.0f, c.Whine);
    // Only the line is scripted, because a complaint is decided without a chance. If the seat
    // keeps quiet, this number must still be there.
    rnd.Script({Roll(2, 19)});
    TalkScore(ctx, 1, c.Ratio);
    EXPECT_EQ(ui.LinesOf(1), c.Speaks ? Lines{"They shoot horses, don't they?"} : Lines{});
    EXPECT_EQ(rnd.ScriptEmpty(), c.Speaks);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScoreTest,
                         ::testing::Values(ScoreCase{"JustEnough", 0.5f, 3.0f, true},
                                           ScoreCase{"NotEnough", 0.3f, 3.0f, false},
                                           ScoreCase{"NegativeAlways", 0.3f, -0.1f, true},
                                           ScoreCase{"ZeroRatio", 1.0f, 0.0f, false},
                                           ScoreCase{"NoWhine", 0.0f, -1.0f, false}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(TalkTest, MrQuimbyCursesTheDeckWhereOthersSayFuzzball) {
    SeatTalkers(3);
    state.Players[1].Name = FixedName("Mr. Quimby");
    rnd.Script({Roll(13, 19), Roll(13, 19), Roll(19, 19)});
    TalkScore(ctx, 1, 5.0f);
    TalkScore(ctx, 2, 5.0f);
    TalkScore(ctx, 3, 5.0f);
    EXPECT_EQ(Said(), (std::vector<std::pair<int, std::string>>{
                          {1, "All right. That's it. I'm cursing the deck."},
                          {2, "Laugh it up, fuzzball."},
                          {3, "Houston, we have a problem."}}));
}

// --- The whole table -----------------------------------------------------------------

// Every operation, many times over, at a full table with Death seated.
void TalkRound(GameContext& ctx) {
    for (int cards = 2; cards <= 12; cards += 2) {
        for (int a = 0; a <= 7; ++a) {
            // Three seats on, wrapping at 8, so the two seats always differ: 0 pairs with 3, and 6
            // with 1. The human and Death each take both parts. Seats up to 7 are used, so the
            // table must be full.
            const int v = (a + 3) % 8;
            TalkAttack(ctx, 1, a, cards);
            TalkVictim(ctx, v, cards);
            TalkBystander(ctx, v, a, cards);
            TalkAttack(ctx, 2, a, cards);
            TalkDropOut(ctx, v, a);
            // The ratio runs from 0.5 to 3.0, which leaves some seats quiet and lets the readier
            // whiners complain.
            TalkScore(ctx, a, static_cast<float>(cards) / 4.0f);
        }
    }
}

TEST_F(TalkTest, TalkOffDrawsTheSameNumbersAndDeathStaysQuiet) {
    Seat(7);
    PlaceBalloons(state);
    const float gloat[] = {0, 0.6f, 0.5f, 0.3f, 0.2f, 1.0f, 0.5f, 0.8f};
    const float whine[] = {0, 0.6f, 1.0f, 0.5f, 0.3f, 0.6f, 0.8f, 0.6f};
    for (int s = 1; s <= 7; ++s) {
        state.Players[s].Gloat = gloat[s];
        state.Players[s].Whine = whine[s];
    }
    // This comes after the loop so that its zeros replace the readiness just given to seat 4.
    MakeDeath(4);

    rnd.Seed(7);
    for (int i = 0; i < 20; ++i) {
        TalkRound(ctx);
    }
    // The next number stands for the generator's position. It matches in the second run only if
    // both runs drew equally often.
    const double afterTalking = rnd.Next();
    // Without this check, a table that never spoke would pass the quiet checks below for nothing.
    ASSERT_FALSE(ui.Balloons.empty());
    EXPECT_TRUE(ui.LinesOf(4).empty());
    EXPECT_TRUE(ui.LinesOf(0).empty());

    ui.Balloons.clear();
    // Switching talk off may hide the balloons but must not save a draw, or every later random
    // number in the game would shift with the setting.
    controls.Talk.Checked = false;
    rnd.Seed(7);
    for (int i = 0; i < 20; ++i) {
        TalkRound(ctx);
    }
    EXPECT_EQ(rnd.Next(), afterTalking);
    EXPECT_TRUE(ui.Balloons.empty());
}

TEST_F(TalkTest, WhereNobodyFollowsNobodySpeaksAndNoNumberIsDrawn) {
    SeatTalkers(7);
    // This differs from switching talk off: here the draws themselves are skipped as well as the
    // balloons.
    ui.IsFollowed = false;
    GameContext unfollowed{state, controls, ui, rnd};
    rnd.Seed(7);
    for (int i = 0; i < 20; ++i) {
        TalkRound(unfollowed);
    }
    // TalkRound leaves out the ladders, so they are called here, over streaks that lie between the
    // first and last rungs of both.
    for (int streak = 2; streak <= 12; ++streak) {
        state.Draw2Streak = state.RefusalStreak = static_cast<int16_t>(streak);
        TalkDraw2Chain(unfollowed, 1);
        TalkRefusal(unfollowed, 1);
    }
    Squawk(unfollowed, 1, "ZAP!");
    // A fresh generator with the same seed gives its first number here. The two agree only if
    // nothing was drawn since the seeding above.
    EXPECT_EQ(rnd.Next(), Random(7).Next());
    EXPECT_TRUE(ui.Balloons.empty());
}

}  // namespace
}  // namespace bsz
