/*
 * Checks what the human's double clicks on a card, the draw pile and the play pile do to the
 * table. A click is refused with a beep, ignored, or carried out. When a move ends the human's
 * turn, the computers' moves run within the same call, so by its return the hand may already be
 * over and scored. That is why pending attacks, hands and streaks are set before the click, and
 * owners, counts, beeps and reports are read after it.
 */
#include "play/human_turn.h"

#include <gtest/gtest.h>

#include "game/draw_pile.h"
#include "game/pile.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

// The human's turn with two opponents who each hold one red card: whatever the human does,
// seat 1 then goes out with its red card and the hand ends.
class HumanTurnTest : public test::TableFixture {
protected:
    // The red 5 on the pile lets either opponent follow with its red 2. The human's hand starts
    // empty, and the tests fill it, so the places they click count from 0 in the order given.
    void SetUp() override {
        StartPlay(2, 2, cards::Red(5, Copy::Second));
        Give(1, {cards::Red(2)});
        Give(2, {cards::Red(2, Copy::Second)});
        state.CurrentPlayer = 0;
    }

    int Count(int seat) const { return state.Players[seat].CardCount; }

    // Seat `attacker` has a wild draw of `count` pending on the human.
    void WildDrawPending(int attacker, int count) {
        // An attack has three parts: the power in force, the number of cards still to be drawn,
        // and the seat behind it. The last one comes back as Other in the report of the draw.
        PutPowerInForce(state, power::kWildDraw);
        SetPendingDraw(state, count);
        RecordAttacker(state, attacker);
    }
};

TEST_F(HumanTurnTest, AnOrdinaryPlayGoesToThePileAndTheComputersMove) {
    Give(0, {cards::Red(9, Copy::Second), cards::Blue(7, Copy::Second)});
    // Place 0 is the red 9, which follows the red 5 by colour. Seat 1 then puts its red 2 on it
    // and is out of cards.
    CardDoubleClicked(ctx, 0);
    EXPECT_EQ(state.Cards[cards::Red(9, Copy::Second)].Owner, kPlayed);
    EXPECT_EQ(ui.Beeps, 0);
    EXPECT_TRUE(state.HandOver) << "seat 1 went out with its last card";
    EXPECT_TRUE(controls.Scores.Visible);
}

TEST_F(HumanTurnTest, RefusedClicksBeep) {
    Give(0, {cards::Red(9, Copy::Second), cards::Blue(7, Copy::Second)});
    CardDoubleClicked(ctx, 1);   // the blue 7 on a red 5
    CardDoubleClicked(ctx, 10);  // a card of another seat
    CardDoubleClicked(ctx, 3);   // an empty place past the one after the last card
    // From here the place is good but the turn is not: the red 9 at place 0 would be legal for the
    // human, so these two beeps come from seat 1 being on turn.
    state.CurrentPlayer = 1;
    CardDoubleClicked(ctx, 0);
    DrawPileDoubleClicked(ctx);
    // Three card clicks on the human's own turn and two clicks out of turn make five, and none of
    // them moves a card.
    EXPECT_EQ(ui.Beeps, 5);
    EXPECT_EQ(Count(0), 2);
    // Only the card the rules refused is told, with the colour in force it missed.
    EXPECT_EQ(ui.Reported, (std::vector<PlayEvent>{{.Kind = PlayEventKind::CardRefused,
                                                    .Seat = 0,
                                                    .Card = cards::Blue(7, Copy::Second),
                                                    .Color = 'R'}}));
}

TEST_F(HumanTurnTest, ThePlaceRightAfterTheLastCardIsSilent) {
    Give(0, {cards::Red(9, Copy::Second), cards::Blue(7, Copy::Second)});
    // Two cards fill places 0 and 1, so place 2 is the one just past the end. It does nothing and
    // does not beep, unlike place 3 in the test above.
    CardDoubleClicked(ctx, 2);
    EXPECT_EQ(ui.Beeps, 0);
    EXPECT_EQ(Count(0), 2);
}

TEST_F(HumanTurnTest, NothingIsTakenBeforeTheFirstCardOfAGameIsUp) {
    Give(0, {cards::Red(9, Copy::Second)});
    // With no colour in force even the red 9, legal on the red 5 a moment ago, is turned down.
    ClearColorInForce(state);
    CardDoubleClicked(ctx, 0);
    EXPECT_EQ(ui.Beeps, 1);
}

TEST_F(HumanTurnTest, APendingWildDrawIsAnsweredOrTaken) {
    Give(0, {cards::Red(9, Copy::Second), cards::HolyDefender, cards::LuckOfTheIrish});
    WildDrawPending(2, 4);
    // The red 9 matches the pile's colour, but a pending draw overrides matching: only an answer
    // or the draw itself is accepted.
    CardDoubleClicked(ctx, 0);
    EXPECT_EQ(ui.Beeps, 1) << "a red 9 does not answer";
    ASSERT_EQ(ui.Reported.size(), 1u);
    EXPECT_EQ(ui.Reported[0].Kind, PlayEventKind::CardRefused);
    EXPECT_EQ(ui.Reported[0].Count, 4) << "the stack it did not answer";
    // Drops the refusal, so that the draw's own reports start at index 0.
    ui.Reported.clear();
    DrawPileDoubleClicked(ctx);
    EXPECT_EQ(Count(0), 3 + 3) << "four cards, one spared by the Luck";
    // Taken by choice, the count is drawn as a seat without an answer draws it.
    ASSERT_GE(ui.Reported.size(), 2u);
    EXPECT_EQ(ui.Reported[0], (PlayEvent{.Kind = PlayEventKind::LuckSpared, .Seat = 0}));
    EXPECT_EQ(ui.Reported[1], (PlayEvent{.Kind = PlayEventKind::CardsDrawn,
                                         .Seat = 0,
                                         .Other = 2,
                                         .Count = 3,
                                         .Draw = DrawCause::Attack}));
    // The count has to be cleared once it is taken, or the next seat would face the same four
    // cards again.
    EXPECT_TRUE(NothingPending(state));
    EXPECT_TRUE(state.HandOver);
}

TEST_F(HumanTurnTest, TheHolyDefenderAnswersAWildDraw) {
    Give(0, {cards::Red(9, Copy::Second), cards::HolyDefender});
    WildDrawPending(2, 4);
    CardDoubleClicked(ctx, 1);
    EXPECT_EQ(state.Cards[cards::HolyDefender].Owner, kPlayed);
    // Seat 1 held one card and takes all four, which makes five. The defender hands the attack on
    // in full and spares only the human.
    EXPECT_EQ(Count(1), 1 + 4) << "the attack passes to the next seat";
}

TEST_F(HumanTurnTest, APendingQuitterTakesOnlyADefender) {
    Give(0, {cards::Red(9, Copy::Second), cards::Aids});
    PutPowerInForce(state, power::kQuitter);
    RecordAttacker(state, 2);
    // Neither drawing nor the red 9 gets past a Quitter, which gives the two beeps. This is unlike
    // a wild draw, where the pile may be taken.
    DrawPileDoubleClicked(ctx);
    CardDoubleClicked(ctx, 0);
    EXPECT_EQ(ui.Beeps, 2);
    CardDoubleClicked(ctx, 1);
    EXPECT_EQ(state.Cards[cards::Aids].Owner, kPlayed);
    // Aids takes two seats out: the human who played it and seat 2, the recorded attacker. Without
    // RecordAttacker above there would be no seat 2 to strike.
    EXPECT_TRUE(state.Players[0].Out);
    EXPECT_TRUE(state.Players[2].Out);
}

TEST_F(HumanTurnTest, AVoluntaryDrawKeepsTheTurnAndASecondOnePasses) {
    Give(0, {cards::Red(9, Copy::Second)});
    DrawPileDoubleClicked(ctx);
    EXPECT_EQ(Count(0), 2);
    EXPECT_TRUE(state.HumanHasDrawn);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_FALSE(state.HandOver);
    // HumanHasDrawn turns the second click into a pass. The hand stays at two cards, the turn
    // moves on, and seat 1 goes out with its red 2.
    DrawPileDoubleClicked(ctx);
    EXPECT_EQ(Count(0), 2) << "no second card";
    EXPECT_TRUE(state.HandOver);
}

TEST_F(HumanTurnTest, TheLastCardScoresTheHandAtOnce) {
    Give(0, {cards::Red(cards::Draw2)});
    CardDoubleClicked(ctx, 0);
    EXPECT_TRUE(state.HandOver);
    EXPECT_EQ(state.Draw2Streak, 1);
    EXPECT_EQ(Count(1), 3) << "the Draw 2 still strikes";
    // Seat 2 still holding its red 2 shows that no turns ran after the human's last card, while
    // seat 1 went from one card to 1 + 2 = 3.
    EXPECT_EQ(Count(2), 1) << "the computers do not move";
    EXPECT_TRUE(controls.Scores.Visible);
}

// One play with both counters as they stand before and after it. Name becomes the end of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct StreakCase {
    std::string Name;
    int Card;
    int Draw2Before;
    int RefusalBefore;
    int Draw2After;
    int RefusalAfter;
};

class StreakTest : public HumanTurnTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(StreakTest, OrdinaryPlaysKeepTheTauntCounters) {
    const StreakCase& c = GetParam();
    // The card is the human's whole hand, so playing it ends the hand at once. The computers do
    // not move, and the counters read below are the ones this single play left.
    Give(0, {c.Card});
    state.Draw2Streak = static_cast<int16_t>(c.Draw2Before);
    state.RefusalStreak = static_cast<int16_t>(c.RefusalBefore);
    CardDoubleClicked(ctx, 0);
    EXPECT_EQ(state.Draw2Streak, c.Draw2After);
    EXPECT_EQ(state.RefusalStreak, c.RefusalAfter);
}

// A Draw 2 starts its counter at 1 but does not raise a running one: 0 becomes 1 and 4 stays 4,
// with the refusals untouched at 3. A plain Reverse clears the Draw 2 counter from 2 to 0 and
// takes refusals from 0 to 1. A Reverse Skip or a number ends the refusals, and the number ends
// the Draw 2 chain as well.
INSTANTIATE_TEST_SUITE_P(
    Cards, StreakTest,
    ::testing::Values(StreakCase{"DrawTwoStartsAChain", cards::Red(cards::Draw2), 0, 3, 1, 3},
                      StreakCase{"DrawTwoKeepsAChain", cards::Red(cards::Draw2), 4, 0, 4, 0},
                      StreakCase{"SpreaderCounts", cards::RedSpreader, 0, 0, 1, 0},
                      StreakCase{"PlainReverseStartsRefusals", cards::Red(cards::Reverse), 2, 0, 0,
                                 1},
                      StreakCase{"ReverseSkipEndsRefusals", cards::RedReverseSkip, 0, 3, 0, 0},
                      StreakCase{"NumberEndsBoth", cards::Red(9, Copy::Second), 3, 3, 0, 0}),
    [](const auto& test) { return test.param.Name; });

TEST_F(HumanTurnTest, ThePlayPileOnlyBeeps) {
    PlayPileDoubleClicked(ctx);
    EXPECT_EQ(ui.Beeps, 1);
}

TEST_F(HumanTurnTest, MovesAreRefusedWhileTheTurnLoopRuns) {
    Give(0, {cards::Red(9, Copy::Second), cards::Green(4, Copy::Second),
             cards::Blue(3, Copy::Second)});
    // The human is still the current player and the red 9 would be legal, so the running turn loop
    // alone causes both refusals. A click that arrives while the loop is at work must not start a
    // second move inside it.
    state.TurnsRunning = true;
    CardDoubleClicked(ctx, 0);
    DrawPileDoubleClicked(ctx);
    EXPECT_EQ(ui.Beeps, 2);
    EXPECT_EQ(Count(0), 3);
}

}  // namespace
}  // namespace bsz
