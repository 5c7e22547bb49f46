#include "scoring/score_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "scoring/printed_sheet.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

struct NumberCase {
    double Value;
    std::string Expected;
};

class SheetNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Every value the sheet prints is whole or a half, exact in both widths.
TEST_P(SheetNumberTest, BlankOrMinusInFrontBlankBehindFractionOnlyWhenNeeded) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(SheetNumber(c.Value), c.Expected);
    EXPECT_EQ(SheetNumber(static_cast<float>(c.Value)), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SheetNumberTest,
                         ::testing::Values(NumberCase{0, " 0 "}, NumberCase{-0.0, " 0 "},
                                           NumberCase{12, " 12 "}, NumberCase{12.5, " 12.5 "},
                                           NumberCase{0.5, " 0.5 "}, NumberCase{-2.5, "-2.5 "},
                                           NumberCase{-10, "-10 "}, NumberCase{69, " 69 "},
                                           NumberCase{1000, " 1000 "},
                                           NumberCase{1012.5, " 1012.5 "},
                                           NumberCase{16777216, " 16777216 "}));

class GameScoresTest : public test::TableFixture {};

TEST_F(GameScoresTest, ShowsNamesStarsAndGameScoresAndStartsTheTimer) {
    Seat(2);
    state.Players[0].Score = 12.5f;
    state.Players[1].Score = 1012;
    state.Players[1].Infection = 29;
    state.Players[2].Score = -5;
    state.Players[2].Infection = 10;
    controls.Scores.Lines = {{{1, "an earlier sheet"}}};

    PrintGameScores(ctx);

    EXPECT_TRUE(controls.Scores.Visible);
    EXPECT_EQ(ui.Focused, std::vector<FocusTarget>{FocusTarget::ScoreSheet});
    EXPECT_EQ(ui.ScoreTimerStarts, 1);
    EXPECT_EQ(test::Printed(controls.Scores),
              (std::vector<test::PrintedLine>{{},
                                              {},
                                              {},
                                              {{6, "Player"}, {27, "Total"}},
                                              {{6, "Tester "}, {27, " 12.5 "}},
                                              {{6, "Seat 1 **"}, {27, " 1012 "}},
                                              {{6, "Seat 2 *"}, {27, "-5 "}}}));
}

}  // namespace
}  // namespace bsz
