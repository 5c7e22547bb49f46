/*
 * Checks the figures gathered about players over many games: the interval around a win rate, and
 * the running totals added at the end of a hand or a game. The totals are read from the table's
 * state and added to an array that the caller keeps. That array is indexed by the persona playing,
 * not by the seat.
 */
#include "sim/player_stats.h"

#include <gtest/gtest.h>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz::sim {
namespace {

namespace cards = test::cards;
using cards::Copy;

// No games gives 0 to 0 instead of a division by zero. For 0 wins of 10 at 95 %, z squared is
// 3.8415 and the upper end is 3.8415 / 13.8415 = 0.2775.
TEST(PlayerStatsTest, TheWinRateIntervalIsWilsons) {
    struct Case {
        long Wins;
        long Games;
        double Low;
        double High;
    };
    // The last two stay inside 0..1 where the plain normal interval would not.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{50, 100, 0.4038, 0.5962}, Case{0, 10, 0, 0.2775},
                          Case{10, 10, 0.7225, 1}}) {
        SCOPED_TRACE(std::to_string(c.Wins) + " of " + std::to_string(c.Games));
        const Interval interval = WinRateInterval(c.Wins, c.Games);
        EXPECT_NEAR(interval.Low, c.Low, 1e-4);
        EXPECT_NEAR(interval.High, c.High, 1e-4);
    }
}

class PlayerFiguresTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        SeatDeath(3);
        state.WinningScore = 1000;
    }
    // Starts at zero for each test, as the counting functions only add to it.
    FiguresByPlayer figures{};
};

TEST_F(PlayerFiguresTest, AGameCountsForThePersonaAtTheSeatAndEveryWinner) {
    // The lowest score wins: 1012 passes the 1000 that ends the game, and the two seats with 340
    // share the win. Counting twice shows that totals add up: 2 x 1012 = 2024.
    const float scores[] = {340, 1012, 340, 515};
    for (int s = 0; s <= 3; ++s) {
        state.Players[s].Score = scores[s];
    }
    CountGameEnd(state, figures);
    CountGameEnd(state, figures);
    EXPECT_EQ(figures[0].Games, 2);
    EXPECT_EQ(figures[0].Wins, 2) << "a shared win counts for each";
    EXPECT_EQ(figures[2].Wins, 2);
    EXPECT_EQ(figures[1].Wins, 0);
    EXPECT_DOUBLE_EQ(figures[1].FinalScores, 2024);
    EXPECT_EQ(figures[8].Games, 2) << "Death sits at seat 3";
    EXPECT_EQ(figures[3].Games, 0);
}

TEST_F(PlayerFiguresTest, AHandCountsTheDropOutsAndTheCardsEachStillHolds) {
    // Seat 2 gets no cards, yet the hand must count for it.
    Give(0, {cards::Red(1), cards::Red(8)});
    Give(1, {cards::Red(1, Copy::Second), cards::Red(2), cards::Red(2, Copy::Second), cards::Red(3),
             cards::Red(3, Copy::Second)});
    Give(3, {cards::Green(1, Copy::Second)});
    state.Players[1].Out = true;
    CountHandEnd(state, figures);
    EXPECT_EQ(figures[0].CardsAtHandEnd, 2);
    EXPECT_EQ(figures[1].CardsAtHandEnd, 5);
    EXPECT_EQ(figures[1].DropOuts, 1);
    EXPECT_EQ(figures[2].CardsAtHandEnd, 0);
    EXPECT_EQ(figures[2].Hands, 1);
    EXPECT_EQ(figures[8].CardsAtHandEnd, 1);
    EXPECT_EQ(figures[0].DropOuts + figures[2].DropOuts + figures[8].DropOuts, 0);
}

}  // namespace
}  // namespace bsz::sim
