/*
 * Carries the hands from the table state into the controls model as pictures, markers, counters
 * and scroll bars. Cards and records are found by seat, boxes and bars by the seat's slot. The row
 * passes both ways: PaintHand copies ScrollRow to the bar, and CardScrollerChanged copies the
 * bar's value back and redraws through ShowHand, which brings the row into range before painting.
 */
#include "table/hand_view.h"

#include <charconv>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/catalog.h"
#include "game/hands.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"

namespace bsz {

void PaintHand(GameContext& ctx, int seat) {
    const PlayerRecord& player = ctx.State.Players[seat];
    const int slot = player.Slot;
    ScrollBar& scroller = ctx.Controls.CardScroller[slot];
    if (player.Out) {
        for (int k = 0; k < kPlacesShown; ++k) {
            CardBox& box = ctx.Controls.Display(DisplayIndex(slot, k));
            box.Picture = kNoPicture;
            box.Marker = false;
        }
        scroller.Visible = false;
        // Returning here passes over ShowCount, which is how the counter keeps its last figure.
        return;
    }

    if (player.CardCount > kPlacesShown) {
        // The bar runs over top rows, not cards: 7 cards fill three rows, so with two on show its
        // range is 1 to 2.
        scroller = {true, 1, LastScrollRow(player.CardCount), player.ScrollRow};
    } else {
        scroller.Visible = false;
    }

    // The window shows two rows of three from its ScrollRow on: pictures and markers.
    const std::span<const int16_t> hand = ctx.State.Hands.InOrder(seat);
    // This is an index from 0 into the hand: row 2 starts at position 4, so first is 3 and the
    // boxes take entries 3 to 8.
    const int first = FirstPlaceShown(player.ScrollRow) - 1;
    for (int k = 0; k < kPlacesShown; ++k) {
        CardBox& box = ctx.Controls.Display(DisplayIndex(slot, k));
        const int place = first + k;
        // Boxes keep their former picture until told otherwise, so places outside the hand must be
        // emptied.
        if (place < 0 || place >= static_cast<int>(hand.size())) {
            box.Picture = kNoPicture;
            box.Marker = false;
            continue;
        }
        const CardRecord& c = ctx.State.Cards[hand[static_cast<std::size_t>(place)]];
        box.Picture = static_cast<PictureId>(seat == 0 || c.FaceUp ? FaceBitmapId(c) : kCardBackId);
        // The human sees his own faces anyway, so the marker is what tells him a card is exposed.
        box.Marker = seat == 0 && c.FaceUp;
    }

    ShowCount(ctx, seat);
}

void ShowCount(GameContext& ctx, int seat) {
    if (!ctx.Paints) {
        return;
    }
    const PlayerRecord& player = ctx.State.Players[seat];
    Counter& counter = ctx.Controls.HowMany[player.Slot];
    char digits[8];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), player.CardCount);
    // to_chars writes no terminating zero, so the length comes from where it stopped.
    const std::string_view count(digits, static_cast<std::size_t>(written.ptr - digits));
    if (counter.Caption != count) {
        counter.Caption = count;
    }
    // During the deal a hand passes through one card on its way up, which must not raise the
    // last-card colours.
    const bool lastCard = player.CardCount == 1 && !ctx.State.Dealing;
    counter.ForeColor = lastCard ? kYellow : kBlack;
    counter.BackColor = lastCard ? kRed : kWhite;
}

void ClearTable(GameContext& ctx) {
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        ctx.Controls.PlayerName[slot].Visible = false;
        Counter& counter = ctx.Controls.HowMany[slot];
        counter.Visible = false;
        counter.Caption = "0";
        ScrollBar& scroller = ctx.Controls.CardScroller[slot];
        scroller.Visible = false;
        scroller.Value = 1;
        scroller.Max = 1;
        for (int k = 0; k < kPlacesShown; ++k) {
            // PaintHand sets pictures but not a box's Visible, so a box hidden here stays hidden
            // until something such as a landing card shows it.
            ctx.Controls.Display(DisplayIndex(slot, k)).Visible = false;
        }
    }
    ctx.Controls.PlayPile.Visible = false;
    // Every window stands at its first row, as its bar now does: a key, a click or a press
    // on a cleared table finds no window left past the end of its hand.
    for (int s = 0; s <= kMaxSeat; ++s) {
        ctx.State.Players[s].ScrollRow = 1;
    }
}

void CardScrollerChanged(GameContext& ctx, int index) {
    // The bar's index is a slot, so the seat is searched for; if none in play has that slot, seat
    // 0 is taken.
    int seat = 0;
    for (int s = 0; s <= ctx.State.NumOppos; ++s) {
        if (ctx.State.Players[s].Slot == index) {
            seat = s;
        }
    }
    ctx.State.Players[seat].ScrollRow = ctx.Controls.CardScroller[index].Value;
    ShowHand(ctx, seat);
}

void SortCards(GameContext& ctx) {
    // Twins of the two decks lie side by side, in the order of the catalog's runs.
    const CardSet& held = ctx.State.Hands.Held(0);
    // The whole order is gathered before ReorderHand changes the hand. Each card is followed by
    // its twin, whose number is kFirstDeckSize higher: 1, then 1 + kFirstDeckSize, then 2.
    std::vector<int16_t> order;
    order.reserve(static_cast<std::size_t>(held.Size()));
    for (int i = 1; i <= kFirstDeckSize; ++i) {
        for (int n : {i, i + kFirstDeckSize}) {
            if (held.Has(n)) {
                order.push_back(static_cast<int16_t>(n));
            }
        }
    }
    ReorderHand(ctx.State, 0, order);
    // The row is reset before the redraw, so the window opens on the start of the sorted hand.
    ctx.State.Players[0].ScrollRow = 1;
    ShowHand(ctx, 0);
    // This is read after ShowHand, since painting decides whether the bar is visible.
    if (ctx.Controls.CardScroller[0].Visible) {
        ctx.Ui.Focus(FocusTarget::HumanCardScroller);
    }
}

}  // namespace bsz
