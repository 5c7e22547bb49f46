// Whole games over every number of opponents in both modes, with the invariants checked
// after every move: every game must end, and no move may leave the table unsound.
#include <gtest/gtest.h>

#include "cards/invariants.h"
#include "sim/auto_play.h"
#include "support/seeded_tables.h"

namespace bsz {
namespace {

class SoakTest : public ::testing::TestWithParam<test::SeededTable> {};

TEST_P(SoakTest, EveryGameEndsWithTheTableSound) {
    const test::SeededTable& c = GetParam();
    TableState state;
    ControlsModel controls;
    sim::AutoPlatform ui(c.Seed);
    Random rnd(c.Seed);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state, c.NumOppos, c.Sissy, static_cast<int>(c.Seed % 3));
    controls.Talk.Checked = c.Seed % 2 == 0;

    for (int game = 0; game < 2; ++game) {
        int checks = 0;
        const sim::GameReport report = sim::PlayWholeGame(ctx, ui, 20000, [&] {
            if (!state.HandOver) {
                ++checks;
                const auto violations = InvariantViolations(state);
                ASSERT_TRUE(violations.empty()) << violations.front();
            }
        });
        EXPECT_TRUE(report.Ended) << "game " << game << " after " << report.HumanActions;
        EXPECT_GT(report.Hands, 0);
        EXPECT_GT(checks, 0);
        EXPECT_FALSE(controls.ViewScores.Enabled);
        EXPECT_TRUE(controls.ChangeNumOppos.Enabled);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SoakTest, ::testing::ValuesIn(test::SoakTables()),
                         [](const auto& table) { return test::TableName(table.param); });

}  // namespace
}  // namespace bsz
