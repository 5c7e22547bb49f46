/*
 * Paints a flame of any size from a single outline, drawn once for each colour layer. The outline
 * lives in a unit square, and a transform stretches it to the box, so the flame takes on the box's
 * proportions. The painter's state is saved and restored, so callers keep their pen and brush.
 */
#include "resources/flame.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace bsz::art {
namespace {

// The outline in a unit square, base at the bottom centre.
QPainterPath UnitFlame() {
    QPainterPath f;
    f.moveTo(0.5, 1.0);
    f.cubicTo(0.2, 1.0, 0.02, 0.8, 0.1, 0.56);
    f.cubicTo(0.14, 0.44, 0.2, 0.36, 0.2, 0.22);
    f.cubicTo(0.3, 0.32, 0.34, 0.4, 0.36, 0.47);
    // The middle tongue touches the top of the square; the side tongues stop at 0.22 and 0.2.
    f.cubicTo(0.34, 0.3, 0.42, 0.12, 0.56, 0.0);
    f.cubicTo(0.56, 0.16, 0.66, 0.28, 0.7, 0.4);
    f.cubicTo(0.73, 0.32, 0.76, 0.27, 0.82, 0.2);
    f.cubicTo(0.94, 0.4, 0.99, 0.62, 0.9, 0.76);
    f.cubicTo(0.84, 0.92, 0.7, 1.0, 0.5, 1.0);
    f.closeSubpath();
    return f;
}

QPainterPath FlameIn(const QRectF& box) {
    return QTransform(box.width(), 0, 0, box.height(), box.left(), box.top()).map(UnitFlame());
}

}  // namespace

void PaintFlame(QPainter& p, const QRectF& box) {
    p.save();
    p.setPen(Qt::NoPen);
    // Each inner layer is a smaller flame standing on the same base.
    const struct {
        qreal scale;
        QColor color;
    } layers[] = {{1.0, QColor(0xe8, 0x4a, 0x10)},
                  {0.7, QColor(0xf8, 0x9a, 0x1c)},
                  {0.42, QColor(0xff, 0xe0, 0x6a)}};
    for (const auto& layer : layers) {
        const qreal w = box.width() * layer.scale;
        const qreal h = box.height() * layer.scale;
        p.setBrush(layer.color);
        // Largest first, since each layer covers part of the last. In a box 37 high the innermost
        // is about 15.5 high.
        p.drawPath(FlameIn(QRectF(box.center().x() - w / 2, box.bottom() - h, w, h)));
    }
    p.restore();
}

}  // namespace bsz::art
