// The flame of the game's name: on the card back, on the Brimstone card and in the icon.
#pragma once

#include <QRectF>

class QPainter;

namespace bsz::art {

// A three-tongued flame filling the box, in three layers from deep orange to pale yellow.
void PaintFlame(QPainter& p, const QRectF& box);

}  // namespace bsz::art
