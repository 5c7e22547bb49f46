// The 27 special cards of the second deck, pictures 55..81.
#pragma once

class QPainter;

namespace bsz::art {

void PaintSpecialCard(QPainter& p, int picture);

}  // namespace bsz::art
