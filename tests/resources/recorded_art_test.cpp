// The recorded drawings must paint what their SVG sources paint, at the scales a screen
// asks for, or the recording lost something (a gradient, an opacity, a stroke).
#include "resources/recorded_art.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

namespace bsz::art {
namespace {

// Both paths end in the same raster engine; rounding may differ by a level or two.
constexpr int kTolerance = 3;

QImage Blank(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(lineA[x]) - qRed(lineB[x])),
                                std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                                std::abs(qBlue(lineA[x]) - qBlue(lineB[x])),
                                std::abs(qAlpha(lineA[x]) - qAlpha(lineB[x]))});
        }
    }
    return largest;
}

TEST(RecordedArt, PaintsWhatTheSvgPaintsAtEveryScale) {
    const QString svgDir = QStringLiteral(BSZ_SVG_DIR);
    int drawings = 0;
    QDirIterator it(svgDir, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString name = QDir(svgDir).relativeFilePath(path);
        name.chop(4);
        QSvgRenderer svg(path);
        ASSERT_TRUE(svg.isValid()) << path.toStdString();
        const QRectF frame = svg.viewBoxF();
        for (qreal scale : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << name.toStdString() << " at " << scale << "x");
            const QRectF box(QPointF(0, 0), frame.size() * scale);
            QImage fromSvg = Blank(box.size().toSize());
            QImage recorded = Blank(box.size().toSize());
            {
                QPainter p(&fromSvg);
                p.setRenderHint(QPainter::Antialiasing);
                svg.render(&p, box);
            }
            {
                QPainter p(&recorded);
                p.setRenderHint(QPainter::Antialiasing);
                PaintRecordedArt(p, name, box);
            }
            EXPECT_LE(LargestDifference(fromSvg, recorded), kTolerance);
            // A blank pair would match too; every drawing covers some of its box.
            EXPECT_NE(recorded, Blank(recorded.size()));
        }
        ++drawings;
    }
    EXPECT_GT(drawings, 0) << "no drawings under " << svgDir.toStdString();
}

}  // namespace
}  // namespace bsz::art
