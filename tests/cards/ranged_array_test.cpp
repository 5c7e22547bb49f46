/*
 * Checks that the ranged containers count indexes from their declared lower bounds, and that,
 * where indexing is checked, an index just outside the bounds ends the process.
 */
#include "cards/ranged_array.h"

#include <gtest/gtest.h>

#include "cards/controls_model.h"
#include "cards/table_state.h"

namespace bsz {
namespace {

TEST(RangedArrayTest, IndexesFromTheGamesOwnNumbers) {
    RangedArray<int, 1, 216> cards;
    cards[1] = 10;
    cards[216] = 20;
    EXPECT_EQ(*cards.begin(), 10);
    EXPECT_EQ(*(cards.end() - 1), 20);
    // The bounds come in pairs, 1 to 7 and 0 to 7, so these are opposite corners.
    RangedGrid<int, 1, 7, 0, 7> grudge;
    grudge(1, 0) = 3;
    grudge(7, 7) = 4;
    EXPECT_EQ(grudge(1, 0), 3);
    EXPECT_EQ(grudge(7, 7), 4);
}

TEST(RangedArrayDeathTest, AnIndexOutsideItsTableStopsLoudly) {
    if (!kCheckedIndex) {
        GTEST_SKIP() << "built without checked indexing";
    }
    TableState state;
    ControlsModel controls;
    // Each statement runs in a child process that must die with "outside" in its error output.
    EXPECT_DEATH(state.Cards[0].Owner = 1, "outside");
    EXPECT_DEATH(state.Cards[217].Owner = 1, "outside");
    EXPECT_DEATH(state.Players[8].Out = true, "outside");
    EXPECT_DEATH(state.Grudge(0, 1) = 1, "outside");
    EXPECT_DEATH(state.Grudge(1, 8) = 1, "outside");
    EXPECT_DEATH(controls.Display(6).Visible = true, "outside");
    EXPECT_DEATH(controls.Display(76).Visible = true, "outside");
}

}  // namespace
}  // namespace bsz
