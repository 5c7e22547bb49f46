// The table's small framed labels, the card counters and the colour label: a caption
// centred on a ground inside a black border. The border and the ground lie on whole
// device pixels whatever the scale, so that at a fractional scale no sliver of the
// ground shows outside the border and the border keeps one even width all round.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace bsz {

struct LabelLook {
    QFont Font;
    QColor Ink;
    QColor Ground;
    QColor Rim;  // a ring round the border where it is valid, to stand apart from the table
};

void PaintBorderedLabel(QPainter& painter, const QRectF& rect, const QString& text,
                        const LabelLook& look);

}  // namespace bsz
