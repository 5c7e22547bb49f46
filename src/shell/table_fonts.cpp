#include "shell/table_fonts.h"

#include <QStringList>
#include <cmath>

namespace bsz {

void RegisterFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("System", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Arial Narrow",
                               {"Liberation Sans Narrow", "DejaVu Sans Condensed", "Sans Serif"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif", "Serif"});
}

QFont GameFont(const QString& family, double points, bool bold) {
    QFont font(family);
    // At 96 pixels to 72 points, 8.25 points give 11 pixels and 14.25 give 19, whatever the
    // screen's density; ScorePadTypeFor relies on a pixel size being set, since it steps that
    // down.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace bsz
