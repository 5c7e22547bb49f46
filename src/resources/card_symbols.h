// The action symbols, as closed outlines that the card template paints as stickers:
// the skip sign, the reverse arrows and the drawn cards. The special cards build on them.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace bsz::art {

// A thick arrow along a circle, counter-clockwise from `from` to `to` degrees (0 at three
// o'clock), ending in a head.
QPainterPath ArcArrow(QPointF centre, qreal radius, qreal from, qreal to, qreal width);

// A ring with a slash through it, the sign of a lost turn.
QPainterPath SkipSign(QPointF centre, qreal radius);

// Two arrows chasing each other round a circle, the sign of a turned direction.
QPainterPath ReverseSign(QPointF centre, qreal radius);

// A fan of n small cards standing in the box, the sign of cards to draw; back to front.
std::vector<QPainterPath> DrawnCards(int n, const QRectF& box);

}  // namespace bsz::art
