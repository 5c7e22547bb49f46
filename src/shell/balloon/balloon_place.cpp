#include "shell/balloon/balloon_place.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "geometry/layout.h"

namespace bsz {
namespace {

// The clear space between the balloon and the speaker's cards, four pixels of the table.
constexpr int kGap = 4 * layout::kTwipsPerPixel;

QRect TwipRect(const layout::Rect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

// How much of the other seated players' places the balloon would cover.
qint64 CoverOfOthers(const QRect& place, int speaker, const SeatedSlots& seated) {
    qint64 covered = 0;
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        if (slot != speaker && seated[static_cast<std::size_t>(slot)]) {
            const QRect overlap = place & SpeakerArea(slot);
            covered += static_cast<qint64>(overlap.width()) * overlap.height();
        }
    }
    return covered;
}

}  // namespace

QRect SpeakerArea(int slot) {
    QRect area = TwipRect(layout::PlayerNameRect(slot));
    for (int k = 0; k < kPlacesShown; ++k) {
        area |= TwipRect(layout::CardBoxRect(slot, k));
    }
    return area | TwipRect(layout::HowManyRect(slot)) | TwipRect(layout::CardScrollerRect(slot));
}

QRect KeptInside(const QRect& rect, const QRect& bounds) {
    QRect kept = rect;
    kept.moveLeft(
        std::max(bounds.left(), std::min(rect.left(), bounds.right() - rect.width() + 1)));
    kept.moveTop(std::max(bounds.top(), std::min(rect.top(), bounds.bottom() - rect.height() + 1)));
    return kept;
}

QRect PlaceBalloon(const QRect& atSpot, int slot, const QRect& table, const SeatedSlots& seated) {
    const QRect onTable = KeptInside(atSpot, table);
    const QRect speaker = SpeakerArea(slot);
    if (!onTable.intersects(speaker)) {
        return onTable;
    }
    const int leftOf = speaker.left() - kGap - onTable.width();
    const int rightOf = speaker.right() + 1 + kGap;
    const int above = speaker.top() - kGap - onTable.height();
    const int below = speaker.bottom() + 1 + kGap;
    // Beside the speaker at the spot's height first, then below or above, then off a
    // corner; the first of the least covering wins.
    const QPoint corners[] = {
        {leftOf, onTable.top()}, {rightOf, onTable.top()}, {onTable.left(), below},
        {onTable.left(), above}, {leftOf, below},          {rightOf, below},
        {leftOf, above},         {rightOf, above},
    };
    QRect best = onTable;
    qint64 bestCover = std::numeric_limits<qint64>::max();
    for (const QPoint& corner : corners) {
        const QRect place(corner, onTable.size());
        if (!table.contains(place) || place.intersects(speaker)) {
            continue;
        }
        const qint64 cover = CoverOfOthers(place, slot, seated);
        if (cover < bestCover) {
            best = place;
            bestCover = cover;
        }
    }
    return best;
}

}  // namespace bsz
