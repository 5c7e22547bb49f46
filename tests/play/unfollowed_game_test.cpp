// A game that nobody follows, as the coach's playouts play one: it goes by the same rules to
// its end with the table sound, and reports no event, waits no pause between turns nor
// over a revealed card, and neither tells its platform of a turn boundary or of a seat's
// choice nor yields to it; the same table followed does all of these. (The talk has its own
// test.)
#include <gtest/gtest.h>

#include "cards/invariants.h"
#include "sim/auto_play.h"
#include "support/seeded_tables.h"
#include "table/movement.h"

namespace bsz {
namespace {

class CountingPlatform : public sim::AutoPlatform {
public:
    CountingPlatform(uint64_t seed, bool followed) : AutoPlatform(seed), followed_(followed) {}

    bool Followed() const override { return followed_; }
    void Report(const PlayEvent& event) override {
        ++Reports;
        AutoPlatform::Report(event);
    }
    void AtTurnBoundary() override { ++Calls; }
    void SeatChose(const TableState& state, const SeatChoice& choice) override {
        ++Calls;
        AutoPlatform::SeatChose(state, choice);
    }
    void YieldToEvents() override {
        ++Calls;
        AutoPlatform::YieldToEvents();
    }
    // At the slow speed, where every pause waits; the deal's own waits are not counted.
    void Wait(long iterations) override {
        Pauses += iterations == PauseIterations(speed::kSlow) ? 1 : 0;
        Reveals += iterations == RevealIterations(speed::kSlow) ? 1 : 0;
    }

    int Reports = 0;
    int Calls = 0;  // at turn boundaries, of seats' choices and to yield
    int Pauses = 0;
    int Reveals = 0;

private:
    bool followed_;
};

class UnfollowedGameTest : public ::testing::TestWithParam<test::SeededTable> {};

TEST_P(UnfollowedGameTest, EndsSoundlyWithoutAReportOrAPause) {
    const test::SeededTable& c = GetParam();
    for (bool followed : {false, true}) {
        TableState state;
        ControlsModel controls;
        CountingPlatform ui(c.Seed, followed);
        Random rnd(c.Seed);
        GameContext ctx{state, controls, ui, rnd};
        sim::PrepareTable(state, c.NumOppos, c.Sissy, speed::kSlow);
        controls.Talk.Checked = true;

        const sim::GameReport report = sim::PlayWholeGame(ctx, ui, 20000, [&] {
            if (!state.HandOver) {
                const auto violations = InvariantViolations(state);
                ASSERT_TRUE(violations.empty()) << violations.front();
            }
        });
        EXPECT_TRUE(report.Ended) << "followed " << followed;
        EXPECT_GT(report.Hands, 0);
        if (followed) {
            EXPECT_GT(ui.Reports, report.Hands);
            EXPECT_GT(ui.Calls, report.Hands);
            EXPECT_GT(ui.Pauses, report.Hands);
            EXPECT_GT(ui.Reveals, 0);
        } else {
            EXPECT_EQ(ui.Reports, 0);
            EXPECT_EQ(ui.Calls, 0);
            EXPECT_EQ(ui.Pauses, 0);
            EXPECT_EQ(ui.Reveals, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, UnfollowedGameTest,
                         ::testing::Values(test::SeededTable{2, false, 12},
                                           test::SeededTable{4, false, 34},
                                           test::SeededTable{7, false, 56}),
                         [](const auto& table) { return test::TableName(table.param); });

}  // namespace
}  // namespace bsz
