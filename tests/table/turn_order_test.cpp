/*
 * Checks how the turn travels round the table: a seat number is wrapped into range, seats that are
 * out are passed over, and the sign of Direction decides which way a step goes. Tests set the Out
 * flags and, where the count matters, PlayersIn by hand, and the two have to agree. NextSeat and
 * PreviousSeat only answer a question, while AdvanceTurn writes CurrentPlayer. Several tests cover
 * tables where a careless search would never end. The last two go through ctx and also check the
 * controls that ReverseDirection and DropOut change.
 */
#include "table/turn_order.h"

#include <gtest/gtest.h>

#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "support/cards.h"
#include "support/table_fixture.h"
#include "table/hand_view.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

class TurnOrderTest : public test::TableFixture {};

TEST_F(TurnOrderTest, WrapSeatFoldsAnyNumberIntoTheSeats) {
    Seat(3);
    // Seat(3) gives seats 0 to 3, so numbers wrap by four: -5 + 8 = 3 and 9 - 8 = 1. C++ leaves -5
    // % 4 at -1, so a bare remainder would fail, and -8 catches a correction that always adds 4
    // and returns 4 instead of 0.
    const std::pair<int, int> cases[] = {{-1, 3}, {4, 0}, {-5, 3}, {9, 1}, {0, 0}, {3, 3}, {-8, 0}};
    for (const auto& [n, seat] : cases) {
        EXPECT_EQ(WrapSeat(state, n), seat) << "n = " << n;
    }
    Seat(7);
    EXPECT_EQ(WrapSeat(state, 8), 0);
    EXPECT_EQ(WrapSeat(state, -1), 7);
}

struct AdvanceCase {
    int Direction;
    int From;
    int To;
};

class AdvanceTurnTest : public test::TableFixture,
                        public ::testing::WithParamInterface<AdvanceCase> {};

// With seat 1 out, going down from 2 passes 1 and lands on 0, while going down from 0 wraps to 3.
TEST_P(AdvanceTurnTest, SkipsTheSeatsThatAreOut) {
    Seat(3);
    state.Players[1].Out = true;
    state.PlayersIn = 3;
    state.Direction = static_cast<int16_t>(GetParam().Direction);
    state.CurrentPlayer = static_cast<int16_t>(GetParam().From);
    AdvanceTurn(state);
    EXPECT_EQ(state.CurrentPlayer, GetParam().To);
}

INSTANTIATE_TEST_SUITE_P(SeatOneOut, AdvanceTurnTest,
                         ::testing::Values(AdvanceCase{-1, 2, 0}, AdvanceCase{-1, 0, 3},
                                           AdvanceCase{-1, 3, 2}, AdvanceCase{1, 0, 2},
                                           AdvanceCase{1, 3, 0}, AdvanceCase{1, 2, 3}),
                         [](const auto& test) {
                             // Test names may not contain a minus sign, so the direction is
                             // spelled out, as in DownFrom2. Direction and From together must stay
                             // unique among the cases.
                             const AdvanceCase& c = test.param;
                             return std::string(c.Direction > 0 ? "Up" : "Down") + "From" +
                                    std::to_string(c.From);
                         });

TEST_F(TurnOrderTest, AWalkSkipsSeatsOutOnBothSidesOfTheWrap) {
    Seat(3);
    state.Players[0].Out = true;
    state.Players[3].Out = true;
    state.PlayersIn = 2;
    // From 2 the walk passes 3, wraps to 0, passes that too and stops at 1; the next line makes
    // the same trip backwards.
    EXPECT_EQ(NextSeat(state, 2), 1);
    EXPECT_EQ(PreviousSeat(state, 1), 2);
}

TEST_F(TurnOrderTest, AdvanceTurnDoesNothingWithNobodyIn) {
    Seat(3);
    for (int s = 0; s <= 3; ++s) {
        state.Players[s].Out = true;
    }
    // No seat can end the walk here, so AdvanceTurn has to give up and leave the turn at 2 rather
    // than circle forever.
    state.PlayersIn = 0;
    state.CurrentPlayer = 2;
    AdvanceTurn(state);
    EXPECT_EQ(state.CurrentPlayer, 2);
}

TEST_F(TurnOrderTest, NeighboursFollowTheDirectionAndSkipSeatsOut) {
    Seat(4);
    state.Players[2].Out = true;
    state.PlayersIn = 4;
    EXPECT_EQ(NextSeat(state, 1), 3);
    EXPECT_EQ(PreviousSeat(state, 3), 1);
    EXPECT_EQ(NextSeat(state, 4), 0);
    // Next means next in the direction of play, so reversing it swaps the answers: from 3 the next
    // seat is now 1, past seat 2.
    state.Direction = -1;
    EXPECT_EQ(NextSeat(state, 3), 1);
    EXPECT_EQ(PreviousSeat(state, 1), 3);
    EXPECT_EQ(state.CurrentPlayer, 0) << "neighbours do not move the turn";
}

TEST_F(TurnOrderTest, TheOnlySeatInIsItsOwnNeighbour) {
    Seat(3);
    for (int s : {0, 1, 3}) {
        state.Players[s].Out = true;
    }
    state.PlayersIn = 1;
    EXPECT_EQ(NextSeat(state, 2), 2);
    EXPECT_EQ(PreviousSeat(state, 2), 2);
}

TEST_F(TurnOrderTest, WithoutADirectionTheTurnStaysWhereItIs) {
    Seat(3);
    // A step of 0 never leaves the seat. Seat 2 is out as well, so a search that waits for a seat
    // still in would hang on it.
    state.Direction = 0;
    state.Players[2].Out = true;
    for (int p : {1, 2}) {
        EXPECT_EQ(NextSeat(state, p), p) << "seat " << p;
        EXPECT_EQ(PreviousSeat(state, p), p) << "seat " << p;
    }
}

TEST_F(TurnOrderTest, WithEverySeatOutTheNeighbourSearchEnds) {
    Seat(3);
    for (int s = 0; s <= 3; ++s) {
        state.Players[s].Out = true;
    }
    // The search comes full circle without finding anyone and hands back the seat it was given,
    // even though that seat is out.
    EXPECT_EQ(NextSeat(state, 1), 1);
    EXPECT_EQ(PreviousSeat(state, 1), 1);
}

TEST_F(TurnOrderTest, ReverseDirectionTurnsTheArrowRound) {
    Seat(3);
    // Direction 1 goes with the CCW arrow and -1 with CW. The arrow is set by hand so that it
    // matches the direction before the first reversal.
    controls.CCWVisible = true;
    ReverseDirection(ctx);
    EXPECT_EQ(state.Direction, -1);
    EXPECT_TRUE(controls.CWVisible);
    EXPECT_FALSE(controls.CCWVisible);
    ReverseDirection(ctx);
    EXPECT_EQ(state.Direction, 1);
    EXPECT_FALSE(controls.CWVisible);
    EXPECT_TRUE(controls.CCWVisible);
}

TEST_F(TurnOrderTest, DropOutKeepsTheCardsAndEmptiesThePlaces) {
    Seat(3);
    Give(2, {cards::Red(2, Copy::Second), cards::Red(3), cards::Red(3, Copy::Second), cards::Red(4),
             cards::Red(4, Copy::Second), cards::Red(5), cards::Red(5, Copy::Second)});
    // The hand is shown first so that there are pictures for DropOut to remove.
    ShowHand(ctx, 2);
    const int slot = state.Players[2].Slot;
    controls.HowMany[slot].Caption = "7";
    DropOut(ctx, 2, DropCause::Mad, 1);

    EXPECT_TRUE(state.Players[2].Out);
    // DropOut lowers the count from 4 to 3 itself; callers must not subtract the seat again.
    EXPECT_EQ(state.PlayersIn, 3);
    EXPECT_EQ(state.Players[2].CardCount, 7);
    // The card still belongs to seat 2: dropping out clears the display, not the hand.
    EXPECT_EQ(state.Cards[cards::Red(2, Copy::Second)].Owner, 2);
    for (int k = 0; k < kPlacesShown; ++k) {
        EXPECT_EQ(controls.Display(DisplayIndex(slot, k)).Picture, kNoPicture);
    }
    EXPECT_FALSE(controls.CardScroller[slot].Visible);
    EXPECT_EQ(controls.HowMany[slot].Caption, "7") << "the last counter stays";
    ExpectSound();
}

}  // namespace
}  // namespace bsz
