// The painters behind the picture library. Each one paints its picture in logical pixels,
// from (0, 0) to the picture's size, so that a caller's transform sets the scale.
#pragma once

class QPainter;

namespace bsz::art {

void PaintCardBack(QPainter& p);
void PaintCardFace(QPainter& p, int picture);  // picture number 1..81
void PaintPersona(QPainter& p, int persona);   // persona number 1..8
void PaintScorePad(QPainter& p);
void PaintShufflingBanner(QPainter& p);
void PaintDirectionArrow(QPainter& p, bool clockwise);
void PaintHelpArrow(QPainter& p);
void PaintAppIcon(QPainter& p);  // in a 32 x 32 square

}  // namespace bsz::art
