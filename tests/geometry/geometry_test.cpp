// The table's geometry: the numbering of the card boxes, the rows a hand's window shows,
// where the seats sit and where their parts stand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cards/table_state.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "geometry/layout.h"
#include "geometry/seating.h"

namespace bsz {
namespace {

TEST(DisplayIndexTest, EveryBoxHasItsOwnIndexAndItsIndexLeadsBackToIt) {
    std::set<int> indices;
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        for (int k = 0; k < kPlacesShown; ++k) {
            const int index = DisplayIndex(slot, k);
            EXPECT_EQ(SlotOfDisplay(index), slot) << index;
            EXPECT_EQ(PlaceOfDisplay(index), k) << index;
            EXPECT_GE(index, 0);
            EXPECT_LE(index, kLastDisplay);
            const layout::Rect byIndex = layout::DisplayRect(index);
            const layout::Rect byPlace = layout::CardBoxRect(slot, k);
            EXPECT_EQ(std::pair(byIndex.Left, byIndex.Top), std::pair(byPlace.Left, byPlace.Top));
            indices.insert(index);
        }
    }
    EXPECT_EQ(static_cast<int>(indices.size()), kSlotCount * kPlacesShown);
}

// A hand of each size at the edges of the window: empty, one card, a full window, one
// row more, a full third row and a fourth row begun.
struct HandCase {
    int Cards;
    int LastScrollRow;
    int LastCardPlace;  // the last card's place in the window at the last scroll row
};

class HandWindowTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandWindowTest, AtTheLastScrollRowTheLastCardIsOnShowInTheLowerRowOnceThereIsOne) {
    const HandCase c = GetParam();
    const int last = LastScrollRow(c.Cards);
    EXPECT_EQ(last, c.LastScrollRow);
    if (c.Cards == 0) {
        return;
    }
    EXPECT_TRUE(IsShown(last, c.Cards));
    EXPECT_EQ(WindowPlace(last, c.Cards), c.LastCardPlace);
    EXPECT_EQ(HandRow(c.Cards), last + (c.LastCardPlace < kPlacesPerRow ? 0 : 1));
    // Past the last scroll row the window would show rows the hand does not have.
    EXPECT_GT(FirstPlaceShown(last + 1) + kPlacesPerRow, c.Cards);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HandWindowTest,
                         ::testing::Values(HandCase{0, 1, 0}, HandCase{1, 1, 0}, HandCase{6, 1, 5},
                                           HandCase{7, 2, 3}, HandCase{9, 2, 5},
                                           HandCase{10, 3, 3}),
                         [](const auto& test) {
                             return std::to_string(test.param.Cards) + "Cards";
                         });

TEST(HandWindowTest, EachHandPositionHasOneRowAndOnePlaceInIt) {
    const struct {
        int HandPos;
        int Row;
        int PlaceInRow;
    } cases[] = {{1, 1, 0}, {3, 1, 2}, {4, 2, 0}, {6, 2, 2}, {7, 3, 0}, {10, 4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(HandRow(c.HandPos), c.Row) << c.HandPos;
        EXPECT_EQ(PlaceInRow(c.HandPos), c.PlaceInRow) << c.HandPos;
        EXPECT_EQ(FirstPlaceShown(c.Row) + c.PlaceInRow, c.HandPos) << "its row starts there";
    }
}

TEST(HandWindowTest, AWindowShowsSixPositionsInARunOnItsSixPlaces) {
    for (int row = 1; row <= 4; ++row) {
        std::vector<int> places;
        for (int pos = 1; pos <= 20; ++pos) {
            if (IsShown(row, pos)) {
                places.push_back(WindowPlace(row, pos));
            }
        }
        EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "scroll row " << row;
    }
}

TEST(HandWindowTest, TheFirstScrollRowShowingAPositionIsTheLeastThatShowsIt) {
    for (int pos = 1; pos <= 30; ++pos) {
        const int row = FirstScrollRowShowing(pos);
        EXPECT_TRUE(IsShown(row, pos)) << pos;
        if (row > 1) {
            EXPECT_FALSE(IsShown(row - 1, pos)) << pos;
            EXPECT_GE(WindowPlace(row, pos), kPlacesPerRow) << pos << " is in the lower row";
        }
    }
}

TEST(SeatingTest, EveryNumberOfOpponentsSeatsEachSeatAtASlotOfItsOwn) {
    for (int opponents = kMinOpponents; opponents <= kMaxOpponents; ++opponents) {
        std::set<int> slots;
        for (int seat = 0; seat <= opponents; ++seat) {
            const int slot = SeatSlot(opponents, seat);
            EXPECT_GE(slot, 0);
            EXPECT_LE(slot, kLastSlot);
            slots.insert(slot);
        }
        EXPECT_EQ(static_cast<int>(slots.size()), opponents + 1) << opponents << " opponents";
        EXPECT_EQ(SeatSlot(opponents, 0), 0) << "the human sits bottom centre";
    }
}

bool Overlap(const layout::Rect& a, const layout::Rect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

bool OnTable(const layout::Rect& r) {
    return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= layout::kWindowWidth &&
           r.Top + r.Height <= layout::kWindowHeight;
}

// A double-click finds the first box under the pointer, so a box reaching into another
// seat's would take that seat's clicks.
TEST(LayoutTest, EverySeatsPartsLieOnTheTableAndNoCardBoxReachesAnotherSeats) {
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        EXPECT_TRUE(OnTable(layout::PlayerNameRect(slot))) << slot;
        EXPECT_TRUE(OnTable(layout::HowManyRect(slot))) << slot;
        EXPECT_TRUE(OnTable(layout::CardScrollerRect(slot))) << slot;
        for (int k = 0; k < kPlacesShown; ++k) {
            const layout::Rect box = layout::CardBoxRect(slot, k);
            EXPECT_TRUE(OnTable(box)) << slot << ", place " << k;
            for (int other = 0; other <= kLastSlot; ++other) {
                for (int j = 0; other != slot && j < kPlacesShown; ++j) {
                    EXPECT_FALSE(Overlap(box, layout::CardBoxRect(other, j)))
                        << "slot " << slot << " place " << k << ", slot " << other << " place "
                        << j;
                }
            }
        }
    }
}

// The player's turn is lettered on a plate: the colour label above it and the keyboard's
// frame, which stands three pixels out of his cards, must leave it whole. The note of a
// waiting count beside it (the player's name narrows for it) covers no other control.
TEST(LayoutTest, ThePlayersNameStandsClearOfTheColourLabelTheFocusFrameAndTheNote) {
    const layout::Rect name = layout::PlayerNameRect(0);
    constexpr int kFrameReach = 3 * layout::kTwipsPerPixel;
    EXPECT_FALSE(Overlap(name, layout::kColorStatus));
    EXPECT_LE(name.Top + name.Height, layout::CardBoxRect(0, 0).Top - kFrameReach);
    EXPECT_GT(layout::kCountNote.Left, name.Left + name.Width / 2);
    EXPECT_FALSE(Overlap(layout::kCountNote, layout::kColorStatus));
    EXPECT_TRUE(OnTable(layout::kCountNote));
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        for (int k = 0; k < kPlacesShown; ++k) {
            EXPECT_FALSE(Overlap(layout::kCountNote, layout::CardBoxRect(slot, k))) << slot;
        }
        EXPECT_TRUE(slot == 0 || !Overlap(layout::kCountNote, layout::PlayerNameRect(slot)))
            << slot;
    }
    EXPECT_FALSE(Overlap(layout::kCountNote, layout::kPlayPile));
}

}  // namespace
}  // namespace bsz
