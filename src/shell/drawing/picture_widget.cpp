/*
 * Paints one library picture at its own size, from the top left corner or, when tilted, turned
 * about the widget's middle.
 */
#include "shell/drawing/picture_widget.h"

#include <QPainter>

#include "resources/picture_library.h"

namespace bsz {

PictureWidget::PictureWidget(int pictureId, QWidget* parent, qreal tiltDegrees)
    : QWidget(parent), pictureId_(pictureId), tilt_(tiltDegrees) {}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSizeF size = PictureSize(pictureId_);
    if (tilt_ == 0) {
        PaintPicture(painter, QRectF(QPointF(0, 0), size), pictureId_);
        return;
    }
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(tilt_);
    // The origin is now the widget's middle, so half the size is taken off to centre the picture
    // there.
    PaintPicture(painter, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), pictureId_);
}

}  // namespace bsz
