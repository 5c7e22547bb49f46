// The table under its flying cards, painted once into a picture at the screen's own pixels
// and copied for every frame, so that a card in flight repaints only where it was and where
// it is. The picture keeps the controls it was painted from: a card box that changed is
// painted afresh where it stands, any other change, a new size or a new pixel ratio has
// the whole picture painted again.
#pragma once

#include <QPixmap>
#include <QRegion>
#include <QSize>
#include <functional>
#include <vector>

#include "cards/controls_model.h"

class QPainter;

namespace bsz {

// The keyboard's focus ring as the table draws it, besides what the controls say.
struct FocusRingLook {
    bool Focused = false;
    int Card = 0;
    int Place = -1;

    bool operator==(const FocusRingLook&) const = default;
};

// What the picture lacks to show the table as it is now.
struct BackdropChange {
    bool Whole = false;
    // Otherwise the card boxes (Display indices) that changed; none when the picture is
    // up to date.
    std::vector<int> Boxes;
};

class TableBackdrop {
public:
    // The picture against these controls and this focus ring, at this size in logical
    // pixels and this pixel ratio.
    BackdropChange ChangeTo(const ControlsModel& controls, const FocusRingLook& ring, QSize size,
                            qreal ratio);
    // Paints the whole picture afresh; paint draws in logical pixels.
    void Repaint(const ControlsModel& controls, const FocusRingLook& ring, QSize size, qreal ratio,
                 const std::function<void(QPainter&)>& paint);
    // Paints the picture afresh within part (logical pixels), after a change of card boxes
    // that reach no further.
    void Repaint(const ControlsModel& controls, const QRegion& part,
                 const std::function<void(QPainter&)>& paint);
    const QPixmap& Picture() const { return picture_; }

private:
    QPixmap picture_;
    bool painted_ = false;
    ControlsModel controls_;
    FocusRingLook ring_;
    QSize size_;
    qreal ratio_ = 1;
};

}  // namespace bsz
