/*
 * Checks when a seat's line becomes a balloon, where the balloon goes and how long it stays. Each
 * test starts with four opponents seated and the balloon spots placed, and all but the last call
 * Squawk and read what the fake platform recorded. A line from an opponent leaves one balloon and
 * two pointer changes. The human, a table with talk switched off and a platform that paints
 * nothing leave neither.
 */
#include "players/squawk.h"

#include <gtest/gtest.h>

#include "support/table_fixture.h"

namespace bsz {
namespace {

class SquawkTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(4);
        PlaceBalloons(state);
    }
};

TEST_F(SquawkTest, ShowsTheLineBesideTheSpeakersSlotWithItsFace) {
    state.Players[3].Persona = 7;
    Squawk(ctx, 3, "ZAP!");
    ASSERT_EQ(ui.Balloons.size(), 1u);
    const BalloonRequest& b = ui.Balloons[0];
    // Seat 3 of four opponents sits at slot 5, top left.
    EXPECT_EQ(state.Players[3].Slot, 5);
    EXPECT_EQ(b.Slot, 5);
    // Slot 5's spot is (120, 240). The balloon sits 20 to the right and 600 below it, at (140,
    // 840).
    EXPECT_EQ(b.Left, 120 + 20);
    EXPECT_EQ(b.Top, 240 + 600);
    EXPECT_EQ(b.Persona, 7);
    EXPECT_EQ(b.Line, "ZAP!");
    EXPECT_EQ(b.Milliseconds, 400);
    ASSERT_EQ(ui.Pointers.size(), 2u);
    // The order counts: NoDrop goes up first and Default comes last, so the player gets the usual
    // pointer back.
    EXPECT_TRUE(ui.Pointers[0].Screen);
    EXPECT_EQ(ui.Pointers[0].Shape, Pointer::NoDrop);
    EXPECT_EQ(ui.Pointers[1].Shape, Pointer::Default);
}

TEST_F(SquawkTest, TheHumanAndASilencedTableSayNothing) {
    // Talk is still on here, so this silence comes from seat 0 alone.
    Squawk(ctx, 0, "Hello");
    controls.Talk.Checked = false;
    Squawk(ctx, 2, "Hello");
    EXPECT_TRUE(ui.Balloons.empty());
    EXPECT_TRUE(ui.Pointers.empty());
}

// A platform that paints nothing, as the simulator's and the coach's playouts are.
class UnpaintedPlatform : public test::FakePlatform {
public:
    bool Shows() const override { return false; }
};

TEST_F(SquawkTest, NoBalloonIsShownWhereNothingIsPainted) {
    UnpaintedPlatform unpainted;
    GameContext unpaintedCtx{state, controls, unpainted, rnd};
    Squawk(unpaintedCtx, 2, "Hello");
    EXPECT_TRUE(unpainted.Balloons.empty());
    EXPECT_TRUE(unpainted.Pointers.empty());
}

// Characters as the player sees them: a CR LF or a flag is one, an accented letter one.
TEST_F(SquawkTest, TheBalloonLastsAHundredMillisecondsACharacter) {
    const struct {
        const char* Line;
        int Milliseconds;
    } cases[] = {
        {"I choose Zoë!", 1300},           {"Two\r\nlines", 900},
        {"A CR\ralone\n", 1100},           {"Tab\there", 800},
        {"Go \U0001F1EB\U0001F1F7!", 500}, {"", 0},
    };
    for (const auto& c : cases) {
        // Balloons pile up in the fake platform, so without this the second case would find two.
        ui.Balloons.clear();
        Squawk(ctx, 1, c.Line);
        ASSERT_EQ(ui.Balloons.size(), 1u) << c.Line;
        EXPECT_EQ(ui.Balloons[0].Milliseconds, c.Milliseconds) << c.Line;
    }
}

TEST_F(SquawkTest, BalloonSpotsFollowTheTable) {
    const BalloonSpot expected[8] = {{3120, 4560}, {6120, 4560}, {6120, 2400}, {6120, 240},
                                     {3120, 240},  {120, 240},   {120, 2400},  {120, 4560}};
    for (int slot = 0; slot <= 7; ++slot) {
        EXPECT_EQ(state.BalloonSpots[slot].X, expected[slot].X);
        EXPECT_EQ(state.BalloonSpots[slot].Y, expected[slot].Y);
    }
}

}  // namespace
}  // namespace bsz
