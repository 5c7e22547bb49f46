// Where the speech balloon stands. The game gives every place at the table a spot for its
// balloon; the balloon starts there and moves only as far as it must to lie wholly on the
// table and beside, not over, the speaker's own name, cards and counter. Beside the
// speaker, it takes the place that covers least of the other seated players' places:
// next to the speaker where a neighbouring place is empty, else most often the open
// middle round the piles. Rectangles are in the table's own coordinates, twips, so that
// the rule holds at any size of the table.
#pragma once

#include <QRect>
#include <array>

#include "geometry/display_index.h"

namespace bsz {

// Which slots of the table hold a player.
using SeatedSlots = std::array<bool, kSlotCount>;

// What belongs to the player at a table slot: the name, the card boxes, the counter and
// the scroll bar.
QRect SpeakerArea(int slot);

// The balloon that the game's spot puts at atSpot, moved onto the table and off the
// speaker's area where the table has room for it.
QRect PlaceBalloon(const QRect& atSpot, int slot, const QRect& table, const SeatedSlots& seated);

// The rectangle moved, not resized, as little as needed to lie inside the bounds, or to
// their top left when it is larger.
QRect KeptInside(const QRect& rect, const QRect& bounds);

}  // namespace bsz
