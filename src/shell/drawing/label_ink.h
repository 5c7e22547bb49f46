// The ink of the table's labels: a caption is written in black or white, whichever stands
// out more from the label's ground, judged by the contrast ratio of relative luminances
// that accessibility guidelines use (text wants at least 4.5 : 1).
#pragma once

#include <QColor>

namespace bsz {

// (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on the ground.
QColor ReadableInk(const QColor& ground);

// The light rim round the colour label, so that even the green of the table's own
// colour stands apart from the table.
inline const QColor kColorLabelRim = Qt::white;

}  // namespace bsz
