// The first deck's pictures: for each colour the digits, Draw 2, Skip and Reverse
// (pictures 13c + f + 1), then Wild and Wild Draw 4; the special cards follow from 55.
#include <QPainter>
#include <QRadialGradient>

#include "resources/art.h"
#include "resources/card_symbols.h"
#include "resources/card_template.h"
#include "resources/flame.h"
#include "resources/special_cards.h"

namespace bsz::art {
namespace {

// The middle of the 43 x 59 card: 43 / 2 and 59 / 2.
constexpr QPointF kCentre(21.5, 29.5);
// Faces 0 to 9 are the digits themselves, so the action cards go on from 10 in the order of the
// picture numbers.
constexpr int kDraw2 = 10;
constexpr int kSkip = 11;
constexpr int kReverse = 12;

void PaintDigit(QPainter& p, CardColor color, int digit) {
    const QColor rim = DeepColor(color);
    PaintSticker(p, TextPath(QString::number(digit), QRectF(9.5, 13, 24, 32)), rim);
    // 6 and 9 look alike upside down, so both carry a bar under the digit.
    if (digit == 6 || digit == 9) {
        // The bar starts 1.5 below the digit's box, which ends at 45, and ends at x = 28, short of
        // the corner mark that begins at 30.
        QPainterPath bar;
        bar.addRoundedRect(QRectF(15, 46.5, 13, 2.5), 1, 1);
        PaintSticker(p, bar, rim);
    }
}

void PaintColorCard(QPainter& p, CardColor color, int face) {
    PaintCardBlank(p, color);
    PaintCornerMarks(p, color);
    const QColor rim = DeepColor(color);
    switch (face) {
        case kDraw2:
            // The fan comes back to front, so painting in that order lets each card overlap the
            // one before.
            for (const QPainterPath& card : DrawnCards(2, QRectF(12, 12, 19, 19)))
                PaintSticker(p, card, rim);
            PaintSticker(p, TextPath("+2", QRectF(11, 33, 21, 12)), rim);
            break;
        case kSkip:
            PaintSticker(p, SkipSign(kCentre, 12), rim);
            break;
        case kReverse:
            // The radius runs to the middle of the arrows' thickness, and the heads reach about
            // 15.5 from the centre, hence a smaller radius than the skip sign's, which is its
            // outer edge.
            PaintSticker(p, ReverseSign(kCentre, 11), rim);
            break;
        default:
            PaintDigit(p, color, face);
            break;
    }
}

void PaintWild(QPainter& p) {
    PaintCardBlank(p, CardColor::Wild);
    PaintCornerMarks(p, CardColor::Wild);
    PaintPinwheel(p, QRectF(kCentre.x() - 13, kCentre.y() - 13, 26, 26), 1.2);
}

void PaintWildDraw4(QPainter& p) {
    PaintCardBlank(p, CardColor::Wild);
    PaintCornerMarks(p, CardColor::Wild);
    // From back to front, which in the fan is also from left to right.
    const CardColor order[] = {CardColor::Red, CardColor::Green, CardColor::Blue,
                               CardColor::Yellow};
    const auto cards = DrawnCards(4, QRectF(10, 11, 23, 21));
    // Coloured cards with a white rim, the reverse of the usual sticker, because a dark rim would
    // be lost on the dark field.
    for (int i = 0; i < 4; ++i)
        PaintSticker(p, cards[i], Qt::white, FieldColor(order[i]), 0.6);
    PaintSticker(p, TextPath("+4", QRectF(11, 34, 21, 12)), Qt::black);
}

}  // namespace

void PaintCardFace(QPainter& p, int picture) {
    if (picture <= 52) {
        // The enum's order must match the picture order. Picture 27 gives 26 / 13 = 2, Blue, and
        // 26 % 13 = 0, the digit 0; picture 13 gives Red and face 12, Reverse.
        PaintColorCard(p, static_cast<CardColor>((picture - 1) / 13), (picture - 1) % 13);
    } else if (picture == 53) {
        PaintWild(p);
    } else if (picture == 54) {
        PaintWildDraw4(p);
    } else {
        PaintSpecialCard(p, picture);
    }
}

void PaintCardBack(QPainter& p) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    p.setBrush(Qt::white);
    // The same outline as PaintCardBlank draws, so that both sides of a card have one shape.
    p.drawRoundedRect(kCardRect.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    // A glow behind the flame, dark red fading darker to the edges.
    QRadialGradient glow(QPointF(21.5, 33), 30);
    glow.setColorAt(0, QColor(0x96, 0x1c, 0x14));
    // Past the radius of 30 the gradient keeps this last colour, as at the field's top corners,
    // about 35 from the glow's centre.
    glow.setColorAt(1, QColor(0x48, 0x06, 0x08));
    p.setBrush(glow);
    p.drawRoundedRect(kFieldRect, 2.0, 2.0);
    p.setPen(QPen(QColor(0xd9, 0x9a, 0x2b), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kFieldRect.adjusted(2, 2, -2, -2), 1.5, 1.5);
    PaintFlame(p, QRectF(9, 11, 25, 37));
}

}  // namespace bsz::art
