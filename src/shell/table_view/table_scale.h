// The table's own space is the fixed layout at its own size, 15 twips to a logical pixel.
// The widget that shows it may be larger: the table then grows alike in both directions as
// far as the widget allows and stands in its middle, green margins taking up the rest.
// One mapping serves the painting, the mouse hits and the real widgets on and over the
// table, so that what the player sees and what his clicks reach never drift apart.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

#include "geometry/layout.h"

namespace bsz {

class TableScale {
public:
    // The table at its own size, from the widget's corner.
    TableScale() = default;
    // The largest table that fits a widget of this size, centred in it.
    static TableScale Fitting(QSize widget);

    qreal Factor() const { return factor_; }
    QPointF Offset() const { return offset_; }

    // From the table's pixels to the widget's, for a painter.
    QTransform ToWidget() const;
    QPointF ToWidget(QPointF table) const;
    // A control's rectangle in twips as the widget's pixels; each edge is rounded on its
    // own, so that controls that touch on the table still touch.
    QRect ToWidget(const layout::Rect& twips) const;
    // Between a point of the widget and the table's twips.
    QPointF ToTwips(QPointF widget) const;
    QPointF FromTwips(QPointF twips) const;
    // The twip under a point of the widget, for the hit tests of the layout.
    QPoint TwipUnder(QPointF widget) const;

private:
    TableScale(qreal factor, QPointF offset) : factor_(factor), offset_(offset) {}

    qreal factor_ = 1;
    QPointF offset_;
};

}  // namespace bsz
