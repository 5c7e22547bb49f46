/*
 * Checks how the table's labels are painted and whether their colours can be told apart. One test
 * paints a bordered label into an image at several scales and reads back the colours along a row
 * and a column through its middle. The other works out contrast ratios for the inks, the card
 * colours and the label's rim.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "cards/colours.h"
#include "shell/drawing/bordered_label.h"
#include "shell/drawing/label_ink.h"

namespace bsz {
namespace {

const QColor kTable(0, 128, 0);

// The lowest byte is red, then green, then blue, so 0xFF0000 is pure blue here and not red.
QColor FromBgr(BgrColour bgr) {
    return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
            static_cast<int>((bgr >> 16) & 0xFF)};
}

// The colours met along a line of device pixels, each run of one colour once.
std::vector<QColor> Runs(const QImage& image, QPoint from, QPoint step) {
    std::vector<QColor> runs;
    for (QPoint p = from; image.rect().contains(p); p += step) {
        const QColor colour = image.pixelColor(p);
        // Only changes of colour are kept, so widths do not matter. A border blurred across two
        // pixels would add a mixed colour to the list and fail the comparison.
        if (runs.empty() || runs.back() != colour) {
            runs.push_back(colour);
        }
    }
    return runs;
}

TEST(TableLabels, BorderAndGroundLieOnWholeDevicePixelsAtEveryScale) {
    // A white counter on the table, and the green colour label with its rim, at places
    // that fall between device pixels at a fractional scale.
    struct Case {
        QColor ground;
        QColor rim;
        std::vector<QColor> across;
    };
    // An invalid QColor means no rim, which leaves five runs. The green label has the table's own
    // colour as its ground, so that colour turns up a third time in the middle, between the black
    // lines.
    const Case cases[] = {
        {Qt::white, QColor(), {kTable, Qt::black, Qt::white, Qt::black, kTable}},
        {kTable, Qt::white, {kTable, Qt::white, Qt::black, kTable, Qt::black, Qt::white, kTable}},
    };
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "scale " << scale << ", ground " << c.ground.name().toStdString());
            QImage image((QSizeF(60, 40) * scale).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(kTable);
            {
                // The inner block ends the painter before the image is read.
                QPainter painter(&image);
                // At a scale of 1.25 the left edge falls at 17 × 1.25 = 21.25, between two device
                // pixels. The text is empty so that no letters cross the lines being read.
                PaintBorderedLabel(painter, QRectF(17, 11, 25, 17), QString(),
                                   {QFont(), Qt::black, c.ground, c.rim});
            }
            // The middle of the label is 17 + 12.5 across and 11 + 8.5 down, turned into device
            // pixels.
            const int middleX = static_cast<int>(29.5 * scale);
            const int middleY = static_cast<int>(19.5 * scale);
            EXPECT_EQ(Runs(image, {0, middleY}, {1, 0}), c.across) << "left to right";
            EXPECT_EQ(Runs(image, {middleX, 0}, {0, 1}), c.across) << "top to bottom";
        }
    }
}

TEST(TableLabels, EachColoursCaptionReadsWellAndTheRimStandsOffTheTable) {
    for (const CardColour& colour : kCardColours) {
        const QColor ground = FromBgr(colour.Ground);
        EXPECT_GE(ContrastRatio(ReadableInk(ground), ground), 4.5) << colour.Word;
    }
    EXPECT_GE(ContrastRatio(kColorLabelRim, kTable), 4.5);
    // Black on white and a colour on itself are the two ends of the scale, 21 and 1, and so check
    // the formula that the limits above rely on.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21);
    EXPECT_DOUBLE_EQ(ContrastRatio(kTable, kTable), 1);
}

}  // namespace
}  // namespace bsz
