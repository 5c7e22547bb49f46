// The hands on the table: each seat shows a window of two rows of three cards, with a
// counter and, past six cards, a scroll bar. The human's cards show their faces; the
// opponents' show the back unless they have been exposed.
#pragma once

#include <algorithm>

#include "game/game_context.h"
#include "geometry/hand_window.h"
#include "table/movement.h"

namespace bsz {

// Redraws seat p's six boxes, its scroll bar and its counter from the table state.
void PaintHand(GameContext& ctx, int seat);

// Keeps seat p's window on its hand and redraws it; where nothing is painted only the
// window is kept. A window past the hand's end would show empty rows. The row is part of
// the table (it is saved), so it is kept whether or not anything is painted, but not where
// nobody follows either, as in a playout, where no window is read. The moves ask this many
// times a turn, so it is kept here, where it costs a comparison or two.
inline void ShowHand(GameContext& ctx, int seat) {
    if (MovesUnseen(ctx)) {
        return;
    }
    PlayerRecord& player = ctx.State.Players[seat];
    if (!player.Out) {
        player.ScrollRow =
            std::clamp<int16_t>(player.ScrollRow, 1, LastScrollRow(player.CardCount));
    }
    if (ctx.Paints) {
        PaintHand(ctx, seat);
    }
}

// Writes seat p's counter: its card count, in yellow on red at its last card. A seat out
// of the hand keeps the counter it had when it went out. Nothing where nothing is painted.
void ShowCount(GameContext& ctx, int seat);

// Hides every hand's boxes, names, counters and scroll bars, and the play pile; every
// window goes back to its first row with its bar.
void ClearTable(GameContext& ctx);

// Follows CardScroller(index) after its value changed, by the user or by its range.
void CardScrollerChanged(GameContext& ctx, int index);

// Orders the human's hand by colour and by place in the colour's run.
void SortCards(GameContext& ctx);

}  // namespace bsz
