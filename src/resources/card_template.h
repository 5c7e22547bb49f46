// The look every card shares: a white card with a field of its colour, the colour's shape
// in two corners (so that a player who cannot tell the hues apart still tells the colours
// apart), white "sticker" symbols with a dark rim, and a label band for the special cards.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace bsz::art {

enum class CardColor { Red, Green, Blue, Yellow, Wild };

inline constexpr QRectF kCardRect(0, 0, 43, 59);
inline constexpr QRectF kFieldRect(3, 3, 37, 53);

QColor FieldColor(CardColor color);
QColor DeepColor(CardColor color);  // a dark shade of the colour, for rims and ink

// The white card with its coloured field; wild cards get a dark field.
void PaintCardBlank(QPainter& p, CardColor color);

// The colour's shape: red circle, green triangle, blue square, yellow diamond.
QPainterPath ColorShape(CardColor color, const QRectF& box);

// The four colours in quarters of a disc, the mark of the wild cards.
void PaintPinwheel(QPainter& p, const QRectF& box, qreal seamWidth);

// The colour's shape in two corners: top left and bottom right, or both top corners on a
// special card, whose foot holds its label. On a wild card a small pinwheel of the four
// colours takes the shape's place.
enum class MarkCorners { Diagonal, Top };
void PaintCornerMarks(QPainter& p, CardColor color, MarkCorners corners = MarkCorners::Diagonal);

// Text as a path scaled to fit the box (keeping its proportions) and centred in it.
QPainterPath TextPath(const QString& text, const QRectF& box);

// A white shape with a dark rim, the way every number and symbol stands on the field.
void PaintSticker(QPainter& p, const QPainterPath& path, const QColor& rim,
                  const QColor& fill = Qt::white, qreal rimWidth = 1.25);

// The label band across the foot of a special card.
void PaintLabel(QPainter& p, CardColor color, const QString& text);

}  // namespace bsz::art
