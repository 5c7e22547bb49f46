// The eight persona faces, one SVG each, shown in the speech balloon beside the line.
#include <QPainter>

#include "resources/art.h"
#include "resources/recorded_art.h"

namespace bsz::art {

void PaintPersona(QPainter& p, int persona) {
    PaintRecordedArt(p, QStringLiteral("personas/persona%1").arg(persona), QRectF(0, 0, 32, 32));
}

}  // namespace bsz::art
