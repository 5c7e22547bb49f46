/*
 * Checks how a hand is drawn into the six boxes of its window, two rows of three, against a table
 * model with no real window. The tests put cards into a seat's hand, call ShowHand, SortCards,
 * CardScrollerChanged or ClearTable, and read back the boxes, scroll bar and counter from the
 * controls. A seat's controls are found through its Slot, while its cards and ScrollRow are kept
 * by seat. Place k of a window at row r shows hand position (r - 1) * 3 + k + 1, which is where
 * the expected numbers come from.
 */
#include "table/hand_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

// Seats three opponents before each test, so seats 0 to 3 exist and every hand starts empty at
// scroll row 1.
class HandsTest : public test::TableFixture {
protected:
    void SetUp() override { Seat(3); }

    // Gives the seat `count` plain cards of the first deck in number order from the first 1
    // of a colour's run: red for seat 0, green for seat 1, blue, yellow.
    void GiveCards(int seat, int count) {
        // Indexed by seat, so the seat must be 0 to 3. Numbers run on by copies: red gives 1, 1
        // second copy, 2, 2 second copy, and so on, which makes the fourth card the second copy of
        // Red 2.
        const cards::Colour runs[] = {cards::Red, cards::Green, cards::Blue, cards::Yellow};
        for (int i = 0; i < count; ++i) {
            Give(seat, {runs[seat](1) + i});
        }
    }

    // Reads the window's boxes left to right, upper row first. A place with no card gives
    // kNoPicture, so the result has six entries whatever the size of the hand.
    std::vector<PictureId> Pictures(int seat) const {
        std::vector<PictureId> pictures;
        for (int k = 0; k < kPlacesShown; ++k) {
            pictures.push_back(controls.Display(DisplayIndex(state.Players[seat].Slot, k)).Picture);
        }
        return pictures;
    }

    // The picture id a box holds when the card lies face up, worked out from the card's catalog
    // entry.
    PictureId Face(int n) const { return static_cast<PictureId>(state.Cards[n].Picture + 100); }
};

// A hand size and the bar it must get. Max is the last row a window may start at: ten cards fill
// four rows, two are shown, so it is 3.
struct ScrollCase {
    int Cards;
    bool Visible;
    int Max;
};

class ScrollRangeTest : public HandsTest, public ::testing::WithParamInterface<ScrollCase> {};

// Uses an opponent's hand, so the bar must be looked up by slot. The range is compared where the
// bar is visible.
TEST_P(ScrollRangeTest, AScrollBarAppearsPastSixCards) {
    GiveCards(1, GetParam().Cards);
    ShowHand(ctx, 1);
    const ScrollBar& bar = controls.CardScroller[state.Players[1].Slot];
    EXPECT_EQ(bar.Visible, GetParam().Visible);
    if (GetParam().Visible) {
        EXPECT_EQ(bar.Min, 1);
        EXPECT_EQ(bar.Max, GetParam().Max);
    }
}

// The sizes stand at the edges of a row: 6 still fits the window, 7 opens a third row, 9 fills it
// and 10 opens a fourth.
INSTANTIATE_TEST_SUITE_P(Sizes, ScrollRangeTest,
                         ::testing::Values(ScrollCase{6, false, 1}, ScrollCase{7, true, 2},
                                           ScrollCase{9, true, 2}, ScrollCase{10, true, 3},
                                           ScrollCase{16, true, 5}),
                         [](const auto& test) {
                             return std::to_string(test.param.Cards) + "Cards";
                         });

TEST_F(HandsTest, TheWindowShowsTwoRowsFromScrollRow) {
    GiveCards(0, 8);
    state.Players[0].ScrollRow = 2;
    ShowHand(ctx, 0);
    // Positions 4..8; the lower right box is empty.
    const std::vector<PictureId> expected = {Face(cards::Red(2, Copy::Second)), Face(cards::Red(3)),
                                             Face(cards::Red(3, Copy::Second)), Face(cards::Red(4)),
                                             Face(cards::Red(4, Copy::Second)), kNoPicture};
    EXPECT_EQ(Pictures(0), expected);
    EXPECT_EQ(controls.CardScroller[0].Value, 2);
}

// Seven cards make three rows, so row 2 is the last start and row 4 must be pulled back to it. At
// row 2 the seventh card stands at place 3, which proves the window is not blank.
TEST_F(HandsTest, AWindowPastTheEndOfAShrunkHandComesBack) {
    GiveCards(2, 7);
    state.Players[2].ScrollRow = 4;
    ShowHand(ctx, 2);
    EXPECT_EQ(state.Players[2].ScrollRow, 2);
    EXPECT_EQ(controls.CardScroller[state.Players[2].Slot].Value, 2);
    EXPECT_NE(Pictures(2)[3], kNoPicture);
}

// A finished game clears the table with the hands still held: no window may stay past the
// range its bar is left with.
TEST_F(HandsTest, AClearedTableLeavesEveryWindowWithinItsBar) {
    // Each window starts at the last row its hand allows, for instance row 3 for 11 cards.
    // Clearing narrows the bars, so a row left as it was would lie outside its bar.
    const struct {
        int Seat;
        int Cards;
        int ScrollRow;
    } hands[] = {{0, 11, 3}, {1, 9, 2}, {2, 16, 5}, {3, 4, 1}};
    for (const auto& hand : hands) {
        GiveCards(hand.Seat, hand.Cards);
        state.Players[hand.Seat].ScrollRow = static_cast<int16_t>(hand.ScrollRow);
        ShowHand(ctx, hand.Seat);
    }
    ClearTable(ctx);
    for (const auto& hand : hands) {
        SCOPED_TRACE(hand.Seat);
        const ScrollBar& bar = controls.CardScroller[state.Players[hand.Seat].Slot];
        EXPECT_GE(state.Players[hand.Seat].ScrollRow, bar.Min);
        EXPECT_LE(state.Players[hand.Seat].ScrollRow, bar.Max);
        EXPECT_EQ(state.Players[hand.Seat].ScrollRow, bar.Value);
    }
}

// Exposing one card of three must show that face alone. An opponent's exposed card needs no
// marker, since the face among backs already tells.
TEST_F(HandsTest, OpponentsShowBacksUnlessExposed) {
    Give(1, {cards::Red(2, Copy::Second), cards::Red(3), cards::Red(3, Copy::Second)});
    SetFaceUp(state, cards::Red(3), true);
    ShowHand(ctx, 1);
    const std::vector<PictureId> expected = {kCardBackId, Face(cards::Red(3)), kCardBackId,
                                             kNoPicture,  kNoPicture,          kNoPicture};
    EXPECT_EQ(Pictures(1), expected);
    EXPECT_FALSE(controls.Display(DisplayIndex(state.Players[1].Slot, 1)).Marker);
}

// The human sees his own faces anyway, so the marker is what tells him which card the others can
// see. It must go again once the card is turned down and the hand redrawn.
TEST_F(HandsTest, TheHumansExposedCardsCarryTheMarker) {
    Give(0, {cards::Red(2, Copy::Second), cards::Red(3), cards::Red(3, Copy::Second)});
    SetFaceUp(state, cards::Red(3, Copy::Second), true);
    ShowHand(ctx, 0);
    EXPECT_EQ(Pictures(0)[2], Face(cards::Red(3, Copy::Second)));
    EXPECT_FALSE(controls.Display(0).Marker);
    EXPECT_FALSE(controls.Display(1).Marker);
    EXPECT_TRUE(controls.Display(2).Marker);
    SetFaceUp(state, cards::Red(3, Copy::Second), false);
    ShowHand(ctx, 0);
    EXPECT_FALSE(controls.Display(2).Marker);
}

// During a deal a hand of one card is no warning, as more are coming. The same card turns the
// counter yellow on red once Dealing is off, and a second card takes the warning back.
TEST_F(HandsTest, TheCounterWarnsOfALastCardOutsideADeal) {
    const int slot = state.Players[3].Slot;
    Give(3, {cards::Red(2, Copy::Second)});
    state.Dealing = true;
    ShowHand(ctx, 3);
    EXPECT_EQ(controls.HowMany[slot].Caption, "1");
    EXPECT_EQ(controls.HowMany[slot].ForeColor, kBlack);
    EXPECT_EQ(controls.HowMany[slot].BackColor, kWhite);
    state.Dealing = false;
    ShowHand(ctx, 3);
    EXPECT_EQ(controls.HowMany[slot].ForeColor, kYellow);
    EXPECT_EQ(controls.HowMany[slot].BackColor, kRed);
    Give(3, {cards::Red(3)});
    ShowHand(ctx, 3);
    EXPECT_EQ(controls.HowMany[slot].Caption, "2");
    EXPECT_EQ(controls.HowMany[slot].BackColor, kWhite);
}

// Cards with special names sort into their colour's run: HolyDefender between Red 0 and Red 5,
// MagicRed5 right after Red 5, RedSpreader after the red Draw2. Yellow follows red and the wild
// card comes last.
TEST_F(HandsTest, SortingOrdersByColourAndPlaceInTheRun) {
    Give(0, {cards::Red(9, Copy::Second), cards::HolyDefender, cards::Yellow(0), cards::Wild(),
             cards::Red(0), cards::MagicRed5, cards::Red(5), cards::RedSpreader,
             cards::Red(cards::Draw2)});
    state.Players[0].ScrollRow = 2;
    SortCards(ctx);
    const int expectedOrder[] = {cards::Red(0),
                                 cards::HolyDefender,
                                 cards::Red(5),
                                 cards::MagicRed5,
                                 cards::Red(9, Copy::Second),
                                 cards::Red(cards::Draw2),
                                 cards::RedSpreader,
                                 cards::Yellow(0),
                                 cards::Wild()};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(state.Cards[expectedOrder[i]].HandPos, i + 1) << "card " << expectedOrder[i];
    }
    // Sorting brings the window back from row 2 to the top and redraws it itself, as no ShowHand
    // is called here. Nine cards have a scroll bar, which takes the focus once.
    EXPECT_EQ(state.Players[0].ScrollRow, 1);
    EXPECT_EQ(Pictures(0)[0], Face(cards::Red(0)));
    EXPECT_EQ(ui.Focused, std::vector<FocusTarget>{FocusTarget::HumanCardScroller});
    ExpectSound();
}

// Four cards fit the window without a scroll bar, so there is nothing to hand the focus to.
TEST_F(HandsTest, SortingAShortHandLeavesTheFocusAlone) {
    Give(0, {cards::Red(9, Copy::Second), cards::HolyDefender, cards::Yellow(0), cards::Wild()});
    SortCards(ctx);
    EXPECT_EQ(state.Cards[cards::HolyDefender].HandPos, 1);
    EXPECT_EQ(state.Cards[cards::Red(9, Copy::Second)].HandPos, 2);
    EXPECT_EQ(state.Cards[cards::Yellow(0)].HandPos, 3);
    EXPECT_EQ(state.Cards[cards::Wild()].HandPos, 4);
    EXPECT_TRUE(ui.Focused.empty());
}

// The handler is given the slot, not the seat. Row 3 of ten cards shows positions 7 to 10, so
// places 0 to 3 hold backs and place 4 is empty.
TEST_F(HandsTest, ScrollingAnyHandFollowsItsScrollBar) {
    GiveCards(2, 10);
    ShowHand(ctx, 2);
    const int slot = state.Players[2].Slot;
    controls.CardScroller[slot].Value = 3;
    CardScrollerChanged(ctx, slot);
    EXPECT_EQ(state.Players[2].ScrollRow, 3);
    EXPECT_EQ(Pictures(2)[0], kCardBackId);
    EXPECT_EQ(Pictures(2)[3], kCardBackId);
    EXPECT_EQ(Pictures(2)[4], kNoPicture);
}

TEST_F(HandsTest, ClearTableHidesEverySeatAndThePlayPile) {
    GiveCards(1, 8);
    ShowHand(ctx, 1);
    const int slot = state.Players[1].Slot;
    // Switched on by hand first, so that the checks below see ClearTable hide them and not a state
    // they already had.
    controls.PlayerName[slot].Visible = true;
    controls.HowMany[slot].Visible = true;
    controls.Display(DisplayIndex(slot, 0)).Visible = true;
    controls.PlayPile.Visible = true;
    controls.DrawPile.Look = DrawPileLook::CardBack;
    ClearTable(ctx);
    EXPECT_FALSE(controls.PlayerName[slot].Visible);
    EXPECT_FALSE(controls.HowMany[slot].Visible);
    EXPECT_EQ(controls.HowMany[slot].Caption, "0");
    EXPECT_FALSE(controls.CardScroller[slot].Visible);
    EXPECT_EQ(controls.CardScroller[slot].Max, 1);
    EXPECT_EQ(controls.CardScroller[slot].Value, 1);
    EXPECT_FALSE(controls.Display(DisplayIndex(slot, 0)).Visible);
    EXPECT_EQ(controls.Display(DisplayIndex(slot, 0)).Picture, kCardBackId)
        << "pictures are left alone";
    EXPECT_FALSE(controls.PlayPile.Visible);
    EXPECT_EQ(controls.DrawPile.Look, DrawPileLook::CardBack);
}

}  // namespace
}  // namespace bsz
