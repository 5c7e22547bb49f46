// The hands on the table: each seat shows a window of two rows of three cards, with a
// counter and, past six cards, a scroll bar. The human's cards show their faces; the
// opponents' show the back unless they have been exposed.
#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace bsz {

// The last valid ScrollRow of a hand: the row at which its last row is the lower one shown.
constexpr int16_t LastScrollRow(int cardCount) {
    return static_cast<int16_t>(cardCount > 6 ? (cardCount - 1) / 3 : 1);
}

// A hand's window shows six places, three to a row, from its ScrollRow's first place on.
inline constexpr int kPlacesShown = 6;
constexpr int FirstPlaceShown(int scrollRow) { return 3 * (scrollRow - 1) + 1; }

// Redraws seat p's six boxes, its scroll bar and its counter from the table state.
void ShowHand(GameContext& ctx, int seat);

// Hides every hand's boxes, names, counters and scroll bars, and the play pile.
void ClearTable(GameContext& ctx);

// Follows CardScroller(index) after its value changed, by the user or by its range.
void CardScrollerChanged(GameContext& ctx, int index);

// Orders the human's hand by colour and by place in the colour's run.
void SortCards(GameContext& ctx);

}  // namespace bsz
