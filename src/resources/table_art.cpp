// The pictures of the table around the cards: the score pad, the shuffling banner, the
// direction arrows, the help window's pointer and the application icon.
#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include "resources/art.h"
#include "resources/card_symbols.h"
#include "resources/card_template.h"
#include "resources/flame.h"

namespace bsz::art {
namespace {

constexpr QColor kTableGreen(0, 128, 0);
constexpr QColor kArrowFill(0xff, 0xe0, 0x4a);
constexpr QColor kArrowRim(0x1a, 0x1a, 0x1a);

}  // namespace

void PaintScorePad(QPainter& p) {
    constexpr qreal kWidth = 266;
    constexpr qreal kHeight = 405;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xee, 0x8e));
    p.drawRect(QRectF(0, 0, kWidth, kHeight));
    // The gummed binding across the top, where the sheets were torn off.
    p.setBrush(QColor(0x8c, 0x2b, 0x1e));
    p.drawRect(QRectF(0, 0, kWidth, 12));
    p.setBrush(QColor(0x6a, 0x1d, 0x14));
    p.drawRect(QRectF(0, 12, kWidth, 2));
    // The rules sit one line of the sheet's text apart, leaving the first rows for the header.
    p.setPen(QPen(QColor(0x7f, 0xa6, 0xd6), 1.0));
    for (qreal y = 66.5; y < kHeight - 4; y += 22)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    p.setPen(QPen(QColor(0xe0, 0x3a, 0x3a), 1.0));
    p.drawLine(QPointF(32.5, 14), QPointF(32.5, kHeight));
    p.drawLine(QPointF(35.5, 14), QPointF(35.5, kHeight));
}

void PaintShufflingBanner(QPainter& p) {
    p.fillRect(QRectF(0, 0, 137, 23), kTableGreen);
    QFont font;
    font.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial", "Helvetica"});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 137, 23), Qt::AlignCenter, QStringLiteral("Shuffling..."));
}

void PaintDirectionArrow(QPainter& p, bool clockwise) {
    // Drawn counter-clockwise; the clockwise arrow is its mirror image.
    p.save();
    if (clockwise)
        p.setTransform(QTransform(-1, 0, 0, 1, 33, 0), true);
    PaintSticker(p, ArcArrow(QPointF(16.5, 16.5), 11, 110, 390, 5), kArrowRim, kArrowFill);
    p.restore();
}

void PaintHelpArrow(QPainter& p) {
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF({{12, 2}, {20, 2}, {20, 16}, {27, 16}, {16, 29}, {5, 16}, {12, 16}, {12, 2}}));
    arrow.closeSubpath();
    PaintSticker(p, arrow, kArrowRim, kArrowFill, 1.2);
}

void PaintAppIcon(QPainter& p) {
    // Two fanned cards: a green one behind, and the flame card of the back in front.
    const auto card = [&p](qreal x, qreal angle, const QBrush& field) {
        p.save();
        p.translate(x, 16);
        p.rotate(angle);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-9.5, -13.5, 19, 27), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(field);
        p.drawRoundedRect(QRectF(-7.5, -11.5, 15, 23), 1.5, 1.5);
        p.restore();
    };
    card(19, 14, FieldColor(CardColor::Green));
    card(12.5, -8, QColor(0x7a, 0x0e, 0x10));
    p.save();
    p.translate(12.5, 16);
    p.rotate(-8);
    PaintFlame(p, QRectF(-6, -9.5, 12, 19));
    p.restore();
}

}  // namespace bsz::art
