// Whole games followed by their reported events alone, over every table of the soak: each
// event agrees with the table as it arrives (every hand's counts, every skip, every turn
// of the direction, the seat behind every forced draw).
#include <gtest/gtest.h>

#include <vector>

#include "sim/auto_play.h"
#include "support/play_ledger.h"
#include "support/seeded_tables.h"

namespace bsz {
namespace {

class LedgerTest : public ::testing::TestWithParam<test::SeededTable> {};

TEST_P(LedgerTest, TheReportsAccountForEveryHand) {
    const test::SeededTable& c = GetParam();
    TableState state;
    ControlsModel controls;
    test::LedgerPlatform ui(c.Seed, state);
    Random rnd(c.Seed);
    GameContext ctx{state, controls, ui, rnd};
    // As the soak plays them: two games on one table, at the seed's pace and talk.
    sim::PrepareTable(state, c.NumOppos, c.Sissy, static_cast<int>(c.Seed % 3));
    controls.Talk.Checked = c.Seed % 2 == 0;
    int hands = 0;
    for (int game = 0; game < 2; ++game) {
        const sim::GameReport report = sim::PlayWholeGame(ctx, ui, 20000, [] {});
        ASSERT_TRUE(report.Ended) << "game " << game;
        hands += report.Hands;
    }
    EXPECT_EQ(ui.Scored(), hands * (c.NumOppos + 1));
}

INSTANTIATE_TEST_SUITE_P(SoakTables, LedgerTest, ::testing::ValuesIn(test::SoakTables()),
                         [](const auto& table) { return test::TableName(table.param); });

}  // namespace
}  // namespace bsz
