/*
 * Picks black or white ink by the contrast each has with the ground, computed from linearised,
 * weighted colour channels.
 */
#include "shell/drawing/label_ink.h"

#include <algorithm>
#include <cmath>

namespace bsz {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableInk(const QColor& ground) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Pure red has luminance 0.2126, so black scores 5.25 against white's 4.0 and wins; a tie also
    // goes to black.
    return ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
}

}  // namespace bsz
