// A hand's window on the table: two rows of three places, scrolled a row at a time.
// Hand positions count from 1 in the hand's order; a window's places count from 0, the
// upper row first, left to right; scroll rows count from 1.
#pragma once

#include <cstdint>

namespace bsz {

inline constexpr int kPlacesPerRow = 3;
inline constexpr int kRowsShown = 2;
inline constexpr int kPlacesShown = kPlacesPerRow * kRowsShown;

// The row, from 1, that holds a hand position, and its place in that row, from 0.
constexpr int HandRow(int handPos) { return (handPos - 1) / kPlacesPerRow + 1; }
constexpr int PlaceInRow(int handPos) { return (handPos - 1) % kPlacesPerRow; }

// The hand position shown in a window's first place.
constexpr int FirstPlaceShown(int scrollRow) { return kPlacesPerRow * (scrollRow - 1) + 1; }

// The window's place of a hand position; the position is on show when it is 0..5.
constexpr int WindowPlace(int scrollRow, int handPos) {
    return handPos - FirstPlaceShown(scrollRow);
}
constexpr bool IsShown(int scrollRow, int handPos) {
    const int place = WindowPlace(scrollRow, handPos);
    return place >= 0 && place < kPlacesShown;
}

// The first scroll row that shows a hand position: its row becomes the lower one shown,
// or the window stays at the top while the position is in the first row.
constexpr int16_t FirstScrollRowShowing(int handPos) {
    const int row = HandRow(handPos) - (kRowsShown - 1);
    return static_cast<int16_t>(row > 1 ? row : 1);
}

// The last valid ScrollRow of a hand: the one at which its last card is in the lower row.
constexpr int16_t LastScrollRow(int cardCount) { return FirstScrollRowShowing(cardCount); }

}  // namespace bsz
