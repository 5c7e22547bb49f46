// The 27 special cards of the second deck, pictures 55..81.
#pragma once

#include <QString>

class QPainter;

namespace bsz::art {

// The name in the label band of a special card's face.
QString SpecialCardLabel(int picture);

void PaintSpecialCard(QPainter& p, int picture);

}  // namespace bsz::art
