#include "shell/drawing/table_fonts.h"

#include <QStringList>
#include <cmath>

namespace bsz {
namespace {

// Windows still has "MS Sans Serif" and "System", but as bitmap fonts of a few fixed sizes
// that draw jagged and bold badly; their TrueType successor draws at any size.
QString DesktopFamily(const QString& family) {
#ifdef Q_OS_WIN
    if (family == QLatin1String("MS Sans Serif") || family == QLatin1String("System"))
        return QStringLiteral("Microsoft Sans Serif");
#endif
    return family;
}

}  // namespace

void RegisterFontSubstitutes() {
    // Windows' interface faces stand in for each other (Wine has only Tahoma of them), then
    // the sans faces a Linux desktop has, which Wine shows too. Arial Narrow comes only with
    // Office, so on Windows plain Arial stands in for it.
    const QStringList windowsFaces = {"Segoe UI", "Tahoma",          "Microsoft Sans Serif",
                                      "Arial",    "Liberation Sans", "DejaVu Sans"};
    for (const char* face :
         {"Segoe UI", "Tahoma", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif"})
        QFont::insertSubstitutions(face, windowsFaces);
    QFont::insertSubstitutions(
        "Arial Narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed", "Arial", "Sans Serif"});
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("System", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif", "Serif"});
}

QFont GameFont(const QString& family, double points, bool bold) {
    QFont font(DesktopFamily(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace bsz
