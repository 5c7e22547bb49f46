/*
 * Checks how the scores after a hand decide the game and what closing the score sheet then does.
 * The fixture seats four players under a winning score of 1000; a test writes their scores and,
 * for a scored hand, puts its sheet up. Verdict and wording are asked of TestGameEnd and
 * GameOverText directly, while CloseScoreSheet is run on the shared state, controls and recording
 * ui. Closing has three outcomes here: the game ends, the next hand is dealt, or a sheet that was
 * only opened for a look goes away.
 */
#include "play/game_end.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cards/player_name.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

class GameEndTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        state.WinningScore = 1000;
    }
    // Values go to the seats in list order from seat 0, the human. A shorter list leaves the later
    // seats' scores as they were.
    void Scores(std::initializer_list<float> scores) {
        int s = 0;
        for (float score : scores) {
            state.Players[s++].Score = score;
        }
    }
    // The sheet of a scored hand is up.
    void HandSheetUp() {
        // HandOver alone does not make closing the sheet deal or end anything; EndOfHand on the
        // sheet is needed too, as a later test with only HandOver set shows.
        state.HandOver = true;
        controls.Scores.Visible = true;
        controls.Scores.EndOfHand = true;
        controls.CWVisible = true;
        controls.CCWVisible = true;
        controls.DrawPile = {DrawPileLook::CardBack, true};
    }
};

TEST_F(GameEndTest, TheLowestScoreBelowTheLineWinsAndTiesShare) {
    // Seat 0 passes 1000 with 1012, which ends the game. The lowest score, 340, is held by seats 1
    // and 2, so both win.
    Scores({1012, 340, 340, 515});
    const GameEnd end = TestGameEnd(state);
    EXPECT_TRUE(end.GameOver);
    EXPECT_EQ(end.WinnerCount, 2);
    EXPECT_EQ(GameOverText(end), "SEAT 1 AND SEAT 2 have won the game!");
}

TEST_F(GameEndTest, ReachingTheWinningScoreExactlyIsNotPassingIt) {
    // The highest score equals the line of 1000 without passing it, so play goes on. With the line
    // at 500 below, 501 passes it and 500 does not, and the shared 12.5 wins.
    Scores({1000, 340, 999.5F, 0});
    EXPECT_FALSE(TestGameEnd(state).GameOver);
    state.WinningScore = 500;
    Scores({500, 501, 12.5F, 12.5F});
    const GameEnd end = TestGameEnd(state);
    EXPECT_TRUE(end.GameOver);
    EXPECT_EQ(GameOverText(end), "SEAT 2 AND SEAT 3 have won the game!");
}

TEST_F(GameEndTest, OneWinnerHasWonAndNamesAreCapitalisedWhole) {
    // The ë has to become Ë, so capitalising only the letters A to Z would not pass. A single
    // winner also takes "has" where a tie takes "have".
    state.Players[0].Name = FixedName("Zoë d'Arc");
    Scores({10, 2000, 1500, 1200});
    EXPECT_EQ(GameOverText(TestGameEnd(state)), "ZOË D'ARC has won the game!");
}

TEST_F(GameEndTest, ClosingTheSheetByAClickAtTheEndClearsThePileAndTheArrow) {
    Scores({1012, 340, 340, 515});
    HandSheetUp();
    // The second argument tells a click (true) from the timer (false). Only the click clears the
    // draw pile and the counter-clockwise arrow at the end of a game.
    CloseScoreSheet(ctx, true);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, "GAME OVER");
    EXPECT_FALSE(controls.Scores.Visible);
    EXPECT_EQ(ui.ScoreTimerStops, 1);
    EXPECT_FALSE(controls.DrawPile.Visible);
    EXPECT_FALSE(controls.CCWVisible);
    EXPECT_TRUE(controls.CWVisible);
    EXPECT_FALSE(state.GameInProgress);
    EXPECT_EQ(state.HandNumber, 0);
    EXPECT_FALSE(controls.ViewScores.Enabled);
    EXPECT_FALSE(controls.SortCardsButtonVisible);
    EXPECT_TRUE(controls.GameMode.Enabled);
}

TEST_F(GameEndTest, TheEndOfTheGameReportsEachWinnerWithTheScore) {
    for (const auto& [scores, winners] :
         {std::pair{std::vector<float>{1012, 340, 340, 515}, std::vector<int>{1, 2}},
          std::pair{std::vector<float>{12, 1340, 40, 515}, std::vector<int>{0}}}) {
        for (int s = 0; s <= 3; ++s) {
            state.Players[s].Score = scores[static_cast<size_t>(s)];
        }
        // Both rounds share one fixture, so the first round's reports are dropped, and the sheet
        // and the running game that its closing ended are put back.
        ui.Reported.clear();
        HandSheetUp();
        state.GameInProgress = true;
        CloseScoreSheet(ctx, true);
        // Each winner gets an event of its own, in seat order. The first round expects seats 1 and
        // 2, each with Count 2 and Score 340; the second expects seat 0 alone with Count 1 and
        // Score 12.
        std::vector<PlayEvent> expected;
        for (const int seat : winners) {
            expected.push_back({.Kind = PlayEventKind::GameWon,
                                .Seat = seat,
                                .Count = static_cast<int>(winners.size()),
                                .Score = scores[static_cast<size_t>(seat)]});
        }
        EXPECT_EQ(ui.ReportedOf(PlayEventKind::GameWon), expected);
    }
}

TEST_F(GameEndTest, ClosingByTheTimerAtTheEndLeavesThePileAndTheArrow) {
    Scores({1012, 340, 340, 515});
    HandSheetUp();
    CloseScoreSheet(ctx, false);
    EXPECT_FALSE(state.GameInProgress);
    EXPECT_TRUE(controls.DrawPile.Visible);
    EXPECT_TRUE(controls.CCWVisible);
}

TEST_F(GameEndTest, TheNextHandIsDealtByTheWinner) {
    // No score passes 1000, so closing the sheet leads to the next hand.
    Scores({100, 340, 340, 515});
    HandSheetUp();
    state.CurrentPlayer = 2;
    state.Grudge.Fill(1);
    state.GameSpeed = 2;
    controls.Talk.Checked = false;
    CloseScoreSheet(ctx, true);
    EXPECT_EQ(state.HandNumber, 1);
    EXPECT_TRUE(state.GameInProgress);
    ASSERT_FALSE(ui.Boxes.empty());
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text and leaves the rest open.
    EXPECT_EQ(ui.Boxes[0].Text.rfind("Seat 2 will deal", 0), 0u);
}

TEST_F(GameEndTest, ViewScoresOnlyLooksAtTheScores) {
    Scores({100, 340, 340, 515});
    ViewScores(ctx);
    EXPECT_TRUE(controls.Scores.Visible);
    EXPECT_EQ(ui.ScoreTimerStarts, 1);
    CloseScoreSheet(ctx, true);
    EXPECT_FALSE(controls.Scores.Visible);
    EXPECT_EQ(state.HandNumber, 0) << "no hand was dealt";
}

TEST_F(GameEndTest, ViewScoresBeforeAFinishedHandIsScoredDoesNotDealTheNext) {
    Scores({100, 340, 340, 515});
    state.HandOver = true;
    ViewScores(ctx);
    CloseScoreSheet(ctx, true);
    EXPECT_EQ(state.HandNumber, 0);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(GameEndTest, ViewScoresOverAHandsSheetKeepsItThatHandsSheet) {
    Scores({1012, 340, 340, 515});
    // The sheet already carries the end-of-hand mark. ViewScores must leave it set, or closing
    // would count as a mere look and the game would stay in progress.
    HandSheetUp();
    ViewScores(ctx);
    CloseScoreSheet(ctx, true);
    EXPECT_FALSE(state.GameInProgress) << "the game still ends";
}

}  // namespace
}  // namespace bsz
