// Where every control of the main window stands, in twips from the table's top left.
// The layout is fixed: a larger window grows the table as a whole, so nothing moves
// against anything else.
#pragma once

#include "checks/index_check.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"

namespace bsz::layout {

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    constexpr bool Contains(int x, int y) const {
        return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
    }
};

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kWindowLeft = 15;
inline constexpr int kWindowTop = 585;
inline constexpr int kWindowWidth = 9600;
inline constexpr int kWindowHeight = 6630;

inline constexpr Rect kDrawPile{3840, 2880, 735, 975};
inline constexpr Rect kPlayPile{4800, 2880, 735, 975};
inline constexpr Rect kDirectionArrow{4400, 2280, 495, 495};
// The colour label keeps clear of the player's name below it.
inline constexpr Rect kColorStatus{4080, 3900, 1215, 330};
inline constexpr Rect kShuffling{3720, 3840, 2055, 375};
inline constexpr Rect kFlyingCardStart[2] = {{2880, 2880, 615, 855}, {2880, 3840, 615, 855}};
inline constexpr int kFlyingCardWidth = 615;
inline constexpr int kFlyingCardHeight = 855;
inline constexpr Rect kScores{2760, 120, 3975, 6075};
inline constexpr Rect kSortCardsButton{6120, 5040, 615, 1215};
// The note beside the player's turn label when a count waits on him, right of the colour
// label and clear of the next hand.
inline constexpr Rect kCountNote{5430, 3900, 1500, 600};

struct Point {
    int X = 0;
    int Y = 0;
};

// The origin of each slot's hand: 0 bottom centre, then round the table to the right,
// up, across the top and down the left side.
inline constexpr Point kSlotOrigins[kSlotCount] = {
    {3600, 4560}, {6960, 4560}, {6960, 2400}, {6960, 240},
    {3600, 240},  {240, 240},   {240, 2400},  {240, 4560},
};

inline constexpr int kCardBoxWidth = 735;
inline constexpr int kCardBoxHeight = 975;
// From one card box to the next in a row, and from the upper row to the lower: the boxes
// overlap a little.
inline constexpr int kCardBoxStepX = 720;
inline constexpr int kCardBoxStepY = 960;

constexpr Point SlotOrigin(int slot) {
    CheckIndex("slot", slot, 0, kLastSlot);
    return kSlotOrigins[slot];
}

// Card box k (0..5) of a slot: k 0..2 the upper row, 3..5 the lower, left to right.
constexpr Rect CardBoxRect(int slot, int k) {
    CheckIndex("card place", k, 0, kPlacesShown - 1);
    const Point o = SlotOrigin(slot);
    return {o.X + kCardBoxStepX * (k % kPlacesPerRow), o.Y + kCardBoxStepY * (k / kPlacesPerRow),
            kCardBoxWidth, kCardBoxHeight};
}

// The box of Display(index).
constexpr Rect DisplayRect(int index) {
    return CardBoxRect(SlotOfDisplay(index), PlaceOfDisplay(index));
}

constexpr Rect PlayerNameRect(int slot) {
    const Point o = SlotOrigin(slot);
    // The player's own name stands a little higher, clear of the keyboard's frame round
    // his cards.
    if (slot == 0) {
        return {o.X, o.Y - 300, 2055, 240};
    }
    return {o.X, o.Y - 240, 2055, 245};
}

constexpr Rect HowManyRect(int slot) {
    const Point o = SlotOrigin(slot);
    return {o.X + 2160, o.Y, 375, 255};
}

constexpr Rect CardScrollerRect(int slot) {
    const Point o = SlotOrigin(slot);
    return {o.X + 2160, o.Y + 360, 270, 1455};
}

// Where each slot's speech balloon stands, from the main window's corner rather than the
// table's; the front end then moves the balloon onto the table and off the speaker's cards.
inline constexpr Point kBalloonSpots[kSlotCount] = {
    {3120, 4560}, {6120, 4560}, {6120, 2400}, {6120, 240},
    {3120, 240},  {120, 240},   {120, 2400},  {120, 4560},
};

constexpr Point BalloonSpotOf(int slot) {
    CheckIndex("slot", slot, 0, kLastSlot);
    return kBalloonSpots[slot];
}

}  // namespace bsz::layout
