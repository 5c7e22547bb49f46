/*
 * Runs the coach on tables taken from seeded games and checks the figures it returns. A full
 * look-ahead must give each open move the playouts asked for and repeat exactly with more threads,
 * the quick hint must stand in when there is nothing to weigh, and a cancelled run must stay as it
 * was. ChoiceTables supplies the positions and ExpectSameFigures compares two results.
 */
#include "coach/coach_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "coach/open_moves.h"
#include "coach/quick_hint.h"
#include "sim/human_turn_tables.h"

namespace bsz::coach {
namespace {

// Every figure of two runs, move by move.
void ExpectSameFigures(const CoachFigures& a, const CoachFigures& b) {
    EXPECT_EQ(a.LookAhead, b.LookAhead);
    EXPECT_EQ(a.Best, b.Best);
    // Asserted, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(a.Moves.size(), b.Moves.size());
    for (std::size_t i = 0; i < a.Moves.size(); ++i) {
        EXPECT_EQ(a.Moves[i].Move, b.Moves[i].Move);
        EXPECT_EQ(a.Moves[i].Playouts, b.Moves[i].Playouts);
        EXPECT_EQ(a.Moves[i].OutFirst, b.Moves[i].OutFirst);
        EXPECT_EQ(a.Moves[i].PointsHeld, b.Moves[i].PointsHeld);
    }
}

// Tables of the human's turn at which he has a choice to weigh.
std::vector<TableState> ChoiceTables(int count) {
    std::vector<TableState> tables;
    for (const TableState& t : sim::HumanTurnTables(4, false, 20261222, 400)) {
        // Wants at least three open moves and two cards in hand. Fewer than count tables come back
        // when the games hold too few.
        if (static_cast<int>(tables.size()) < count && OpenMoves(t).size() > 2 &&
            t.Players[0].CardCount > 1) {
            tables.push_back(t);
        }
    }
    return tables;
}

TEST(CoachRunTest, EveryMoveGetsItsPlayoutsAndTheSameTableTheSameFiguresAtAnyThreadCount) {
    const std::vector<TableState> tables = ChoiceTables(6);
    ASSERT_EQ(tables.size(), 6U);
    for (const TableState& table : tables) {
        const CoachFigures one = CoachNow(table, 1, 40);
        EXPECT_TRUE(one.LookAhead);
        EXPECT_TRUE(one.Finished);
        EXPECT_EQ(one.Reason, "");
        ASSERT_GE(one.Best, 0);
        ASSERT_EQ(one.Moves.size(), OpenMoves(table).size());
        for (const MoveFigures& m : one.Moves) {
            EXPECT_EQ(m.Playouts, 40);
            EXPECT_LE(m.OutFirst, m.Playouts);
            EXPECT_GE(m.PointsHeld, 0);
        }
        // The quick hint is an index into OpenMoves, and it is used on one.Moves too, so both
        // lists must keep the same order.
        const int quick = QuickBest(table, OpenMoves(table));
        if (one.Moves[static_cast<std::size_t>(quick)].Move.Kind == MoveKind::Card) {
            EXPECT_EQ(one.Moves[static_cast<std::size_t>(one.Best)].Move.Kind, MoveKind::Card)
                << "drawing is never framed against a card to play";
        }
        ExpectSameFigures(CoachNow(table, 4, 40), one);
    }
}

TEST(CoachRunTest, WhereNothingIsToBeWeighedTheQuickHintIsGivenAndSaysWhy) {
    TableState table = ChoiceTables(1).front();
    const std::vector<CoachMove> moves = OpenMoves(table);
    // With zero threads there is no look-ahead: the result is finished at once, yet it still lists
    // the open moves.
    const CoachFigures off = CoachNow(table, 0, 100);
    EXPECT_FALSE(off.LookAhead);
    EXPECT_NE(off.Reason, "");
    EXPECT_TRUE(off.Finished);
    EXPECT_EQ(off.Best, QuickBest(table, moves));
    EXPECT_EQ(off.Moves.size(), moves.size());

    // On another seat's turn there are no moves, so Best is -1 and must not be used as an index.
    table.CurrentPlayer = 1;
    const CoachFigures notHis = CoachNow(table, 4, 100);
    EXPECT_FALSE(notHis.LookAhead);
    EXPECT_TRUE(notHis.Moves.empty());
    EXPECT_EQ(notHis.Best, -1);
}

TEST(CoachRunTest, ACancelledRunStopsAndAddsNothingMore) {
    const TableState table = ChoiceTables(1).front();
    // A million playouts a move are far more than the run gets through before Cancel, so it must
    // end unfinished.
    CoachRun run(table, 2, 1000000);
    run.Cancel();
    const CoachFigures stopped = run.Snapshot();
    EXPECT_FALSE(run.Finished());
    EXPECT_TRUE(stopped.LookAhead);
    EXPECT_LT(stopped.Moves.front().Playouts, 1000000);
    // A worker still adding playouts after Cancel would make the second snapshot differ from the
    // first.
    ExpectSameFigures(run.Snapshot(), stopped);
}

}  // namespace
}  // namespace bsz::coach
