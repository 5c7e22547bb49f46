// Each special card keeps the template of its colour, so that its colour and shape still
// say what it matches, and carries a picture of its own above a short label.
#include "resources/special_cards.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cstddef>

#include "resources/card_symbols.h"
#include "resources/card_template.h"
#include "resources/flame.h"
#include "resources/recorded_art.h"

namespace bsz::art {
namespace {

// The field above the label band, where the pictures stand (SVG view box 0 0 37 41).
constexpr QRectF kPictureRect(3, 4, 37, 41);

void PaintEmblem(QPainter& p, const char* name) {
    PaintRecordedArt(p, QStringLiteral("cards/%1").arg(QLatin1String(name)), kPictureRect);
}

void PaintBigText(QPainter& p, CardColor color, const QString& text, const QRectF& box) {
    PaintSticker(p, TextPath(text, box), DeepColor(color));
}

// A Draw 2 that bursts over the whole table: the "+2" on a starburst.
void PaintSpreader(QPainter& p, CardColor color) {
    const QPointF c(21.5, 25.5);
    constexpr int kPoints = 14;
    QPolygonF burst;
    for (int i = 0; i < 2 * kPoints; ++i) {
        const qreal radius = i % 2 ? 12.0 : 16.5;
        burst << c + QTransform().rotate(180.0 * i / kPoints).map(QPointF(0, -radius));
    }
    QPainterPath star;
    star.addPolygon(burst);
    star.closeSubpath();
    PaintSticker(p, star, DeepColor(color));
    p.fillPath(TextPath(QStringLiteral("+2"), QRectF(c.x() - 9, c.y() - 6.5, 18, 13)),
               DeepColor(color));
}

void PaintDoubleSkip(QPainter& p, CardColor color) {
    PaintSticker(p, SkipSign(QPointF(16, 20), 9), DeepColor(color));
    PaintSticker(p, SkipSign(QPointF(27, 33), 9), DeepColor(color));
}

void PaintReverseSkip(QPainter& p, CardColor color) {
    const QPointF c(21.5, 26);
    PaintSticker(p, ReverseSign(c, 13), DeepColor(color));
    PaintSticker(p, SkipSign(c, 5.5), DeepColor(color));
}

void PaintMagicRed5(QPainter& p, CardColor color) {
    PaintBigText(p, color, QStringLiteral("5"), QRectF(7, 14, 20, 28));
    PaintEmblem(p, "magic_wand");
}

void PaintSixtyNine(QPainter& p, CardColor color) {
    PaintBigText(p, color, QStringLiteral("69"), QRectF(6.5, 15, 30, 24));
}

void PaintBrimstone(QPainter& p, CardColor color) {
    PaintFlame(p, QRectF(8, 7, 27, 37));
    PaintBigText(p, color, QStringLiteral("+8"), QRectF(12, 27, 19, 13));
}

// Cards still face down: how many is the mystery until the card is played.
void PaintMysteryDraw(QPainter& p, CardColor color) {
    for (const QPainterPath& card : DrawnCards(3, QRectF(10, 10, 23, 22)))
        PaintSticker(p, card, Qt::white, QColor(0x7a, 0x0e, 0x10), 0.6);
    PaintBigText(p, color, QStringLiteral("+?"), QRectF(10, 26, 23, 15));
}

void PaintDelayedBlast(QPainter& p, CardColor color) {
    PaintEmblem(p, "bomb");
    PaintBigText(p, color, QStringLiteral("+4"), QRectF(11, 27, 15, 10));
}

void PaintHarvester(QPainter& p, CardColor color) {
    PaintEmblem(p, "scythe");
    PaintBigText(p, color, QStringLiteral("+4"), QRectF(22, 31, 15, 10));
}

struct Special {
    CardColor color;
    const char* label;
    const char* emblem;                   // an SVG picture, or
    void (*paint)(QPainter&, CardColor);  // a drawing of its own
};

constexpr CardColor R = CardColor::Red;
constexpr CardColor G = CardColor::Green;
constexpr CardColor B = CardColor::Blue;
constexpr CardColor Y = CardColor::Yellow;
constexpr CardColor W = CardColor::Wild;

// Pictures 55..81 in order. Each label names its card as the card help does, so that a
// newcomer finds the card's entry; a name longer than the band holds readably (ten
// letters) keeps its best-known words, cut short where they must be.
constexpr std::array<Special, 27> kSpecials = {{
    {R, "HOLY DEF.", "holy_defender", nullptr},
    {R, "GLASNOST", "glasnost", nullptr},
    {R, "MAGIC RED", nullptr, PaintMagicRed5},
    {R, "SPREADER", nullptr, PaintSpreader},
    {R, "DBL-SKIP", nullptr, PaintDoubleSkip},
    {R, "REV SKIP", nullptr, PaintReverseSkip},
    {G, "QUITTER", "quitter", nullptr},
    {G, "AIDS", "aids", nullptr},
    {G, "LUCK", "luck", nullptr},
    {G, "SPREADER", nullptr, PaintSpreader},
    {G, "DBL-SKIP", nullptr, PaintDoubleSkip},
    {G, "REV SKIP", nullptr, PaintReverseSkip},
    {B, "FUCKER", "bird", nullptr},
    {B, "PENN STATE", "pennant", nullptr},
    {B, "SPREADER", nullptr, PaintSpreader},
    {B, "DBL-SKIP", nullptr, PaintDoubleSkip},
    {B, "REV SKIP", nullptr, PaintReverseSkip},
    {Y, "SHITTER", "toilet", nullptr},
    {Y, "M.A.D.", "mushroom_cloud", nullptr},
    {Y, "SIXTY-NINE", nullptr, PaintSixtyNine},
    {Y, "SPREADER", nullptr, PaintSpreader},
    {Y, "DBL-SKIP", nullptr, PaintDoubleSkip},
    {Y, "REV SKIP", nullptr, PaintReverseSkip},
    {W, "BRIMSTONE", nullptr, PaintBrimstone},
    {W, "MYSTERY", nullptr, PaintMysteryDraw},
    {W, "DELAYED", nullptr, PaintDelayedBlast},
    {W, "HARVESTER", nullptr, PaintHarvester},
}};

}  // namespace

QString SpecialCardLabel(int picture) {
    return QString::fromLatin1(kSpecials[static_cast<std::size_t>(picture - 55)].label);
}

void PaintSpecialCard(QPainter& p, int picture) {
    const Special& card = kSpecials[picture - 55];
    PaintCardBlank(p, card.color);
    PaintCornerMarks(p, card.color, MarkCorners::Top);
    if (card.emblem)
        PaintEmblem(p, card.emblem);
    if (card.paint)
        card.paint(p, card.color);
    PaintLabel(p, card.color, SpecialCardLabel(picture));
}

}  // namespace bsz::art
