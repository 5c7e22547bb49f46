#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>

#include "cards/controls_model.h"
#include "geometry/layout.h"
#include "scoring/score_sheet.h"
#include "shell/drawing/pixels.h"
#include "shell/table_view/table_widget.h"

namespace bsz {
namespace {

// The rightmost column of the pad's area where the writing has left black ink, or -1; the
// pad's own binding is dark red.
int RightmostInk(const QImage& image, const QRect& area) {
    for (int x = area.right(); x >= area.left(); --x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor colour = image.pixelColor(x, y);
            if (std::max({colour.red(), colour.green(), colour.blue()}) < 96) {
                return x;
            }
        }
    }
    return -1;
}

TEST(ScorePad, TheWidestTotalFitsThePadInEveryFace) {
    // The game's face, the one it falls back on, and wider ones a desktop may give.
    for (const char* family : {"LeftyCasual", "Arial", "Times New Roman", "DejaVu Sans"}) {
        SCOPED_TRACE(family);
        ControlsModel controls;
        controls.Scores.Visible = true;
        controls.Scores.FontFamily = family;
        controls.Scores.Lines = {{{kSheetNameColumn, "Player"}, {kSheetScoreColumn, "Total"}},
                                 {{kSheetNameColumn, "Tester"}, {kSheetScoreColumn, "-1084.5 "}}};
        const TableState state;
        TableWidget table(controls, state);
        table.resize(table.sizeHint());
        const QImage image = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect pad = PixelRect(layout::kScores);
        const int ink = RightmostInk(image, pad);
        EXPECT_GT(ink, pad.left() + pad.width() / 2) << "the total is written";
        EXPECT_LT(ink, pad.right() - 1) << "and ends clear of the pad's edge";
    }
}

}  // namespace
}  // namespace bsz
