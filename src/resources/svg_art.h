// The drawings kept as SVG in the program's resources, rendered through one cache of
// parsed files.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace bsz::art {

// Renders the resource ":/bsz/art/<name>.svg" into the box. A file that does not load is a
// fault of the build and is reported as a warning.
void PaintSvg(QPainter& p, const QString& name, const QRectF& box);

}  // namespace bsz::art
