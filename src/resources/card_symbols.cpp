/*
 * Builds the action symbols as plain geometry, without painting anything. Parts that overlap are
 * united into one outline, because a path's default odd-even filling would turn an overlap into a
 * hole. ReverseSign is made of two ArcArrow shapes, while DrawnCards keeps its cards as separate
 * paths so that each can have its own rim and colour.
 */
#include "resources/card_symbols.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace bsz::art {
namespace {

QPointF OnCircle(QPointF centre, qreal radius, qreal degrees) {
    const qreal a = degrees * std::numbers::pi / 180.0;
    // The sine is subtracted because y grows downwards; 90 degrees then lies straight above the
    // centre, as in Qt's own arcs.
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

}  // namespace

QPainterPath ArcArrow(QPointF centre, qreal radius, qreal from, qreal to, qreal width) {
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(circle, from);
    arc.arcTo(circle, from, to - from);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // A flat cap ends the body exactly at the angle where the head begins.
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath body = stroker.createStroke(arc);

    // The head is a triangle across the end of the arc, pointing along it; its length is
    // a fixed multiple of the arrow's width whatever the radius.
    const qreal headDegrees = 1.7 * width / radius * 180.0 / std::numbers::pi;
    // The tip lies beyond `to`, so callers must leave room for it. In ReverseSign at radius 11 the
    // width is 3.74 and the head adds about 33 degrees: the arc ending at 145 reaches 178, clear
    // of the other arrow's start at 200.
    const QPointF tip = OnCircle(centre, radius, to + headDegrees);
    const QPointF outer = OnCircle(centre, radius + width * 1.2, to);
    const QPointF inner = OnCircle(centre, radius - width * 1.2, to);
    QPainterPath head;
    head.addPolygon(QPolygonF({outer, tip, inner, outer}));
    head.closeSubpath();
    return body.united(head).simplified();
}

QPainterPath SkipSign(QPointF centre, qreal radius) {
    const qreal width = radius * 0.36;
    QPainterPath outer;
    outer.addEllipse(centre, radius, radius);
    QPainterPath inner;
    inner.addEllipse(centre, radius - width, radius - width);
    QPainterPath bar;
    bar.addRect(QRectF(-radius, -width / 2, 2 * radius, width));
    // The bar is turned about its own middle at the origin and then moved, so it runs from upper
    // left to lower right.
    bar = QTransform().translate(centre.x(), centre.y()).rotate(45).map(bar);
    // Cutting the bar with the outer disc trims its square ends to the ring's edge.
    return outer.subtracted(inner).united(bar.intersected(outer)).simplified();
}

QPainterPath ReverseSign(QPointF centre, qreal radius) {
    const qreal width = radius * 0.34;
    QPainterPath path = ArcArrow(centre, radius, 200, 325, width);
    return path.united(ArcArrow(centre, radius, 20, 145, width)).simplified();
}

std::vector<QPainterPath> DrawnCards(int n, const QRectF& box) {
    // Each card is tilted a little more than the last, fanned from the bottom centre.
    const qreal h = box.height() * 0.9;
    const qreal w = h * 0.68;
    std::vector<QPainterPath> fan;
    for (int i = 0; i < n; ++i) {
        // Two cards stand at -18 and 18 degrees, four at -18, -6, 6 and 18. A single card stands
        // upright, which also avoids dividing by zero.
        const qreal angle = n == 1 ? 0 : -18 + 36.0 * i / (n - 1);
        QPainterPath card;
        // The bottom centre is at the origin, so the rotation pivots there.
        card.addRoundedRect(QRectF(-w / 2, -h, w, h), w * 0.15, w * 0.15);
        QTransform t;
        t.translate(box.center().x(), box.bottom());
        t.rotate(angle);
        fan.push_back(t.map(card));
    }
    return fan;
}

}  // namespace bsz::art
