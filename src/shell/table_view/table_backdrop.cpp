#include "shell/table_view/table_backdrop.h"

#include <QPainter>
#include <cmath>

#include "geometry/display_index.h"
#include "geometry/hand_window.h"

namespace bsz {

BackdropChange TableBackdrop::ChangeTo(const ControlsModel& controls, const FocusRingLook& ring,
                                       QSize size, qreal ratio) {
    if (!painted_ || size != size_ || ratio != ratio_ || ring != ring_) {
        return {.Whole = true, .Boxes = {}};
    }
    // The flying cards are painted over the picture and the scroll bars are widgets of
    // their own: neither is ever in it, so the kept controls follow them unseen.
    controls_.FlyingCard = controls.FlyingCard;
    controls_.CardScroller = controls.CardScroller;
    if (controls == controls_) {
        return {};
    }
    // The controls with every change the picture can take in part undone: what still
    // differs asks for all of it.
    ControlsModel rest = controls;
    BackdropChange change;
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        for (int k = 0; k < kPlacesShown; ++k) {
            const int index = DisplayIndex(slot, k);
            if (rest.Display(index) != controls_.Display(index)) {
                change.Boxes.push_back(index);
                rest.Display(index) = controls_.Display(index);
            }
        }
    }
    change.Whole = !(rest == controls_);
    return change;
}

void TableBackdrop::Repaint(const ControlsModel& controls, const FocusRingLook& ring, QSize size,
                            qreal ratio, const std::function<void(QPainter&)>& paint) {
    // Every pixel of the screen under the widget, a fractional ratio's last one included.
    const QSize device(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    if (picture_.size() != device) {
        // The old picture goes first: a table grown to a large screen has no room for both.
        picture_ = QPixmap();
        picture_ = QPixmap(device);
    }
    picture_.setDevicePixelRatio(ratio);
    {
        QPainter painter(&picture_);
        paint(painter);
    }
    painted_ = true;
    controls_ = controls;
    ring_ = ring;
    size_ = size;
    ratio_ = ratio;
}

void TableBackdrop::Repaint(const ControlsModel& controls, const QRegion& part,
                            const std::function<void(QPainter&)>& paint) {
    {
        QPainter painter(&picture_);
        // One rectangle at a time: under a clip of several, every fill and picture would be
        // drawn line by line, large ones on other threads.
        for (const QRect& rect : part) {
            painter.save();
            painter.setClipRect(rect);
            paint(painter);
            painter.restore();
        }
    }
    controls_ = controls;
}

}  // namespace bsz
