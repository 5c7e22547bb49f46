/*
 * Turns running sums into per-playout averages; the casts keep 1 of 4 at 0.25, not 0.
 */
#include "coach/coach_figures.h"

namespace bsz::coach {

double MoveFigures::OutFirstShare() const {
    return Playouts > 0 ? static_cast<double>(OutFirst) / Playouts : 0.0;
}

double MoveFigures::AveragePoints() const {
    return Playouts > 0 ? static_cast<double>(PointsHeld) / Playouts : 0.0;
}

}  // namespace bsz::coach
