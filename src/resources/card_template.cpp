/*
 * Paints the parts that cards are assembled from, in the card's own 43 x 59 units. PaintCardBlank
 * has to come first, as it covers the whole card; marks, stickers and the label then go on top.
 * Text is turned into outlines and fitted by a transform, so it scales with the painter like any
 * other shape. The painting functions set the pen and brush they need and do not restore them, so
 * a caller must set its own afterwards.
 */
#include "resources/card_template.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace bsz::art {
namespace {

// Each mark keeps 1.5 units from the edges of the field, which spans 3 to 40 across and 3 to 56
// down: 30 + 8.5 = 38.5 and 46 + 8.5 = 54.5.
constexpr QRectF kTopLeftMark(4.5, 4.5, 8.5, 8.5);
constexpr QRectF kTopRightMark(30, 4.5, 8.5, 8.5);
constexpr QRectF kBottomRightMark(30, 46, 8.5, 8.5);

QFont ArtFont(bool narrow) {
    QFont font;
    if (narrow) {
        // Families are tried in order, so the narrow ones come first and ordinary ones serve as a
        // fallback.
        font.setFamilies({"Liberation Sans Narrow", "Arial Narrow", "Nimbus Sans Narrow",
                          "DejaVu Sans Condensed", "Liberation Sans", "Arial"});
        font.setStretch(QFont::Condensed);
    } else {
        font.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial", "Helvetica"});
    }
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    // A working size for the outlines; both callers scale them to their box, so it does not set
    // the size on the card.
    font.setPixelSize(64);
    return font;
}

}  // namespace

QColor FieldColor(CardColor color) {
    switch (color) {
        case CardColor::Red:
            return {0xd6, 0x2d, 0x27};
        case CardColor::Green:
            return {0x2a, 0x9d, 0x4b};
        case CardColor::Blue:
            return {0x1f, 0x62, 0xc8};
        case CardColor::Yellow:
            return {0xee, 0xb4, 0x10};
        // Wild leaves the switch for the dark colour below. Without a default case the compiler
        // can warn when a new colour is not handled.
        case CardColor::Wild:
            break;
    }
    return {0x24, 0x24, 0x28};
}

QColor DeepColor(CardColor color) {
    switch (color) {
        case CardColor::Red:
            return {0x6e, 0x10, 0x0c};
        case CardColor::Green:
            return {0x0d, 0x4a, 0x1f};
        case CardColor::Blue:
            return {0x0a, 0x2b, 0x66};
        case CardColor::Yellow:
            return {0x5c, 0x3c, 0x00};
        case CardColor::Wild:
            break;
    }
    return {0x00, 0x00, 0x00};
}

void PaintCardBlank(QPainter& p, CardColor color) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    p.setBrush(Qt::white);
    // The pen is centred on the edge, so the half-unit inset keeps the whole border inside the
    // card, where a picture's clipping would otherwise cut it.
    p.drawRoundedRect(kCardRect.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(FieldColor(color));
    p.drawRoundedRect(kFieldRect, 2.0, 2.0);
}

QPainterPath ColorShape(CardColor color, const QRectF& box) {
    QPainterPath path;
    const QPointF c = box.center();
    switch (color) {
        case CardColor::Red:
            path.addEllipse(box);
            break;
        case CardColor::Green:
            // The first point is repeated at the end because addPolygon does not close the shape
            // itself.
            path.addPolygon(QPolygonF({QPointF(c.x(), box.top()), box.bottomRight(),
                                       box.bottomLeft(), QPointF(c.x(), box.top())}));
            break;
        case CardColor::Blue: {
            // The inset evens out the sizes: in an 8.5 box the square becomes 7.14 wide, with an
            // area of about 51 against the circle's 57, where a full square would have 72.
            const qreal inset = box.width() * 0.08;
            path.addRect(box.adjusted(inset, inset, -inset, -inset));
            break;
        }
        case CardColor::Yellow:
            path.addPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), c.y()),
                                       QPointF(c.x(), box.bottom()), QPointF(box.left(), c.y()),
                                       QPointF(c.x(), box.top())}));
            break;
        case CardColor::Wild:
            path.addEllipse(box);
            break;
    }
    path.closeSubpath();
    return path;
}

void PaintPinwheel(QPainter& p, const QRectF& box, qreal seamWidth) {
    const CardColor quarters[] = {CardColor::Red, CardColor::Yellow, CardColor::Green,
                                  CardColor::Blue};
    p.setPen(QPen(Qt::white, seamWidth));
    for (int q = 0; q < 4; ++q) {
        p.setBrush(FieldColor(quarters[q]));
        // Qt counts pie angles in sixteenths of a degree, and a negative span runs clockwise.
        // Starting from the top, red fills the upper right, yellow the lower right, green the
        // lower left and blue the upper left.
        p.drawPie(box, (90 - 90 * q) * 16, -90 * 16);
    }
}

void PaintCornerMarks(QPainter& p, CardColor color, MarkCorners corners) {
    const QRectF second = corners == MarkCorners::Top ? kTopRightMark : kBottomRightMark;
    for (const QRectF& box : {kTopLeftMark, second}) {
        if (color == CardColor::Wild) {
            PaintPinwheel(p, box, 0.7);
        } else {
            PaintSticker(p, ColorShape(color, box), DeepColor(color), Qt::white, 0.8);
        }
    }
}

QPainterPath TextPath(const QString& text, const QRectF& box) {
    QPainterPath raw;
    raw.addText(0, 0, ArtFont(false), text);
    // The bounds are those of the outline, not of the font's line, so the visible shape is what
    // gets centred. The text must have some visible shape, since the scale divides by this width
    // and height.
    const QRectF bounds = raw.boundingRect();
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform fit;
    // The steps apply to the path in reverse order: its centre goes to the origin, is scaled
    // there, and is then moved to the middle of the box.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(raw);
}

void PaintSticker(QPainter& p, const QPainterPath& path, const QColor& rim, const QColor& fill,
                  qreal rimWidth) {
    // The stroke lies half inside and half outside the outline, and the fill painted afterwards
    // hides the inner half. The pen is therefore twice the rim: a rim of 1.25 needs a pen of 2.5.
    p.setPen(QPen(rim, rimWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

void PaintLabel(QPainter& p, CardColor color, const QString& text) {
    const QRectF band(kFieldRect.left(), 44, kFieldRect.width(), 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(band);
    // Every label has the same letter height; a long one is squeezed, never shrunk.
    const QFont font = ArtFont(true);
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF room = band.adjusted(1.5, 2, -1.5, -2);
    const qreal capHeight = QFontMetricsF(font).capHeight();
    const qreal scale = room.height() / capHeight;
    // The room is 34 wide and 8 high, and the capitals always fill the height. A label that would
    // come out 42.5 wide gets 34 / 42.5 = 0.8 of its width; one that fits keeps 1.
    const qreal squeeze = std::min(1.0, room.width() / (raw.boundingRect().width() * scale));
    QTransform fit;
    fit.translate(room.center().x(), room.bottom());
    fit.scale(scale * squeeze, scale);
    // Shifting sideways alone leaves the baseline at the bottom of the room, so labels line up
    // whether or not a letter hangs below it.
    fit.translate(-raw.boundingRect().center().x(), 0);
    p.setBrush(DeepColor(color));
    p.drawPath(fit.map(raw));
}

}  // namespace bsz::art
