#include "table/hand_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

class HandsTest : public test::TableFixture {
protected:
    void SetUp() override { Seat(3); }

    // Gives the seat `count` plain cards from the first deck's red and green runs.
    void GiveCards(int seat, int count) {
        for (int i = 0; i < count; ++i) {
            Give(seat, {2 + 25 * seat + i});
        }
    }

    std::vector<PictureId> Pictures(int seat) const {
        std::vector<PictureId> pictures;
        for (int k = 0; k < kPlacesShown; ++k) {
            pictures.push_back(controls.Display(DisplayIndex(state.Players[seat].Slot, k)).Picture);
        }
        return pictures;
    }

    PictureId Face(int n) const { return static_cast<PictureId>(state.Cards[n].Picture + 100); }
};

struct ScrollCase {
    int Cards;
    bool Visible;
    int Max;
};

class ScrollRangeTest : public HandsTest, public ::testing::WithParamInterface<ScrollCase> {};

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
    const std::vector<PictureId> expected = {Face(5), Face(6), Face(7),
                                             Face(8), Face(9), kNoPicture};
    EXPECT_EQ(Pictures(0), expected);
    EXPECT_EQ(controls.CardScroller[0].Value, 2);
}

TEST_F(HandsTest, AWindowPastTheEndOfAShrunkHandComesBack) {
    GiveCards(2, 7);
    state.Players[2].ScrollRow = 4;
    ShowHand(ctx, 2);
    EXPECT_EQ(state.Players[2].ScrollRow, 2);
    EXPECT_EQ(controls.CardScroller[state.Players[2].Slot].Value, 2);
    EXPECT_NE(Pictures(2)[3], kNoPicture);
}

TEST_F(HandsTest, OpponentsShowBacksUnlessExposed) {
    Give(1, {5, 6, 7});
    SetFaceUp(state, 6, true);
    ShowHand(ctx, 1);
    const std::vector<PictureId> expected = {kCardBackId, Face(6),    kCardBackId,
                                             kNoPicture,  kNoPicture, kNoPicture};
    EXPECT_EQ(Pictures(1), expected);
    EXPECT_FALSE(controls.Display(DisplayIndex(state.Players[1].Slot, 1)).Marker);
}

TEST_F(HandsTest, TheHumansExposedCardsCarryTheMarker) {
    Give(0, {5, 6, 7});
    SetFaceUp(state, 7, true);
    ShowHand(ctx, 0);
    EXPECT_EQ(Pictures(0)[2], Face(7));
    EXPECT_FALSE(controls.Display(0).Marker);
    EXPECT_FALSE(controls.Display(1).Marker);
    EXPECT_TRUE(controls.Display(2).Marker);
    SetFaceUp(state, 7, false);
    ShowHand(ctx, 0);
    EXPECT_FALSE(controls.Display(2).Marker);
}

TEST_F(HandsTest, TheCounterWarnsOfALastCardOutsideADeal) {
    const int slot = state.Players[3].Slot;
    Give(3, {5});
    state.Dealing = true;
    ShowHand(ctx, 3);
    EXPECT_EQ(controls.HowMany[slot].Caption, "1");
    EXPECT_EQ(controls.HowMany[slot].ForeColor, kBlack);
    EXPECT_EQ(controls.HowMany[slot].BackColor, kWhite);
    state.Dealing = false;
    ShowHand(ctx, 3);
    EXPECT_EQ(controls.HowMany[slot].ForeColor, kYellow);
    EXPECT_EQ(controls.HowMany[slot].BackColor, kRed);
    Give(3, {6});
    ShowHand(ctx, 3);
    EXPECT_EQ(controls.HowMany[slot].Caption, "2");
    EXPECT_EQ(controls.HowMany[slot].BackColor, kWhite);
}

TEST_F(HandsTest, SortingOrdersByColourAndPlaceInTheRun) {
    Give(0, {19, 109, 76, 101, 1, 119, 10, 129, 20});
    state.Players[0].ScrollRow = 2;
    SortCards(ctx);
    const int expectedOrder[] = {1, 109, 10, 119, 19, 20, 129, 76, 101};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(state.Cards[expectedOrder[i]].HandPos, i + 1) << "card " << expectedOrder[i];
    }
    EXPECT_EQ(state.Players[0].ScrollRow, 1);
    EXPECT_EQ(Pictures(0)[0], Face(1));
    EXPECT_EQ(ui.Focused, std::vector<FocusTarget>{FocusTarget::HumanCardScroller});
    ExpectSound();
}

TEST_F(HandsTest, SortingAShortHandLeavesTheFocusAlone) {
    Give(0, {19, 109, 76, 101});
    SortCards(ctx);
    EXPECT_EQ(state.Cards[109].HandPos, 1);
    EXPECT_EQ(state.Cards[19].HandPos, 2);
    EXPECT_EQ(state.Cards[76].HandPos, 3);
    EXPECT_EQ(state.Cards[101].HandPos, 4);
    EXPECT_TRUE(ui.Focused.empty());
}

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
