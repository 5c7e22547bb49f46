// The fonts the table is lettered in. The game names classic desktop fonts; where one is
// not installed a metric-compatible or look-alike family stands in. Sizes are given in
// points at 96 dots per inch and turned into pixels, so the fixed layout keeps its
// proportions on every screen.
#pragma once

#include <QFont>
#include <QString>

namespace bsz {

// Registers the stand-ins for the game's font names once, before any font is made.
void RegisterFontSubstitutes();

// The font of a family at a size in points, as the game's layout measures it.
QFont GameFont(const QString& family, double points, bool bold);

}  // namespace bsz
