#include "shell/table_view/score_pad_type.h"

#include <QFontMetricsF>
#include <utility>

#include "geometry/layout.h"
#include "scoring/score_sheet.h"
#include "shell/drawing/pixels.h"
#include "shell/drawing/table_fonts.h"

namespace bsz {
namespace {

constexpr double kSheetPoints = 14.25;
// The widest total the pad must hold whole: a four-digit score, a half and a minus.
constexpr char kWidestSheetTotal[] = "-1084.5";
// Room left clear at the pad's right edge, so that no glyph touches it.
constexpr qreal kRightMargin = 4;

// The sheet's columns are counted in average character widths, the classic average of
// lowercase letters and the blank weighted by how often they occur in English text. Fonts
// of today often report a plain average over all their glyphs instead, which is wider and
// would push the last column off the pad.
qreal SheetColumnWidth(const QFontMetricsF& metrics) {
    static constexpr std::pair<char, int> kWeights[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},
        {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20}, {'n', 56},
        {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71}, {'u', 31},
        {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166}};
    qreal width = 0;
    for (const auto& [letter, weight] : kWeights) {
        width += metrics.horizontalAdvance(QChar(letter)) * weight;
    }
    return width / 1000;
}

qreal ScorePadWritingWidth() { return PixelRect(layout::kScores).width() - kRightMargin; }

}  // namespace

ScorePadType ScorePadTypeFor(const QString& family) {
    QFont font = GameFont(family, kSheetPoints, false);
    const qreal lineSpacing = QFontMetricsF(font).lineSpacing();
    const QString widest = QString::fromLatin1(kWidestSheetTotal);
    for (;;) {
        const QFontMetricsF metrics(font);
        const qreal column = SheetColumnWidth(metrics);
        const qreal end = (kSheetScoreColumn - 1) * column + metrics.horizontalAdvance(widest);
        if (end <= ScorePadWritingWidth() || font.pixelSize() <= 8) {
            return {font, column, lineSpacing};
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
}

}  // namespace bsz
