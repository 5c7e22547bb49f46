// The layout is written in twips, as the game's windows store it; the front end places
// its widgets in logical pixels, 15 twips to one.
#pragma once

#include <QRect>

#include "geometry/layout.h"

namespace bsz {

constexpr int Pixels(int twips) {
    return (twips + layout::kTwipsPerPixel / 2) / layout::kTwipsPerPixel;
}

inline QRect PixelRect(const layout::Rect& twips) {
    return {Pixels(twips.Left), Pixels(twips.Top), Pixels(twips.Width), Pixels(twips.Height)};
}

}  // namespace bsz
