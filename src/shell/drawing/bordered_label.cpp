/*
 * Draws a label as filled rectangles laid over one another, the optional rim, the black border and
 * the ground, with the caption on top. The edges are rounded in device pixels and mapped back, so
 * the painting itself stays in logical coordinates.
 */
#include "shell/drawing/bordered_label.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace bsz {

void PaintBorderedLabel(QPainter& painter, const QRectF& rect, const QString& text,
                        const LabelLook& look) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(rect);
    const QRectF snapped(QPointF(std::round(onDevice.left()), std::round(onDevice.top())),
                         QPointF(std::round(onDevice.right()), std::round(onDevice.bottom())));
    const QRectF outer = toDevice.inverted().mapRect(snapped);
    // One logical pixel, rounded to whole device pixels and never thinner than one.
    const qreal across = std::max<qreal>(1, std::round(toDevice.m11())) / toDevice.m11();
    // At a scale of 1.5 the line rounds to 2 device pixels, which is 2 / 1.5 = 1.33 logical ones.
    const qreal down = std::max<qreal>(1, std::round(toDevice.m22())) / toDevice.m22();
    if (look.Rim.isValid()) {
        painter.fillRect(outer.adjusted(-across, -down, across, down), look.Rim);
    }
    painter.fillRect(outer, Qt::black);
    painter.fillRect(outer.adjusted(across, down, -across, -down), look.Ground);
    painter.setFont(look.Font);
    painter.setPen(look.Ink);
    painter.drawText(outer, Qt::AlignCenter, text);
}

}  // namespace bsz
