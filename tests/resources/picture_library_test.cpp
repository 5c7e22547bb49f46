/*
 * Checks the picture library by its results: the listed ids must exist, report their size and
 * render at the ratio asked for, while a handful of other ids must come back empty. Sizes are
 * logical units, and the ratio multiplies them into device pixels. Caching is judged by
 * QPixmap::cacheKey, likeness between cards by comparing whole images. Pixmaps need a living
 * QGuiApplication, so these tests cannot run under a main that creates none.
 */
#include "resources/picture_library.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <vector>

namespace bsz {
namespace {

// One run of ids that share a size. Both ends are included, so 100 to 181 covers 82 pictures, and
// a single picture has first equal to last.
struct Group {
    const char* what;
    int first;
    int last;
    QSize size;
};

// Every picture the game shows, with the size the table, the balloon and the sheet give it.
const Group kGroups[] = {
    {"card back and faces", 100, 181, {43, 59}},
    {"persona faces", 1, 8, {32, 32}},
    {"score pad", kScorePadPicture, kScorePadPicture, {266, 405}},
    {"shuffling banner", kShufflingPicture, kShufflingPicture, {137, 23}},
    {"direction arrows", kArrowClockwisePicture, kArrowCounterClockwisePicture, {33, 33}},
    {"help arrow", kHelpArrowPicture, kHelpArrowPicture, {32, 32}},
    {"application icon", kAppIconPicture, kAppIconPicture, {32, 32}},
};

// Collects Qt's warnings, so that a drawing that fails to load fails the test.
QStringList* g_warnings = nullptr;
// Qt takes a plain function pointer as its handler, which can carry no state, so the list is
// reached through g_warnings. Messages are dropped while that is null.
void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg && g_warnings)
        g_warnings->append(text);
}

TEST(PictureLibrary, EveryPictureHasItsSizeAtOneAndTwoTimes) {
    QStringList warnings;
    g_warnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarning);
    for (const Group& g : kGroups) {
        for (int id = g.first; id <= g.last; ++id) {
            SCOPED_TRACE(testing::Message() << g.what << ", id " << id);
            ASSERT_TRUE(HasPicture(id));
            EXPECT_EQ(PictureSize(id), g.size);
            for (qreal ratio : {1.0, 2.0}) {
                const QPixmap pixmap = Picture(id, ratio);
                ASSERT_FALSE(pixmap.isNull());
                // QPixmap::size counts device pixels: a 43 x 59 card at ratio 2 is 86 x 118, and
                // dividing the ratio out again must give 43 x 59.
                EXPECT_EQ(pixmap.size(), g.size * ratio);
                EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
                EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), g.size);
            }
        }
    }
    qInstallMessageHandler(previous);
    g_warnings = nullptr;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST(PictureLibrary, UnknownIdsAreAbsent) {
    // 0 and 9 lie just outside the persona faces, 99 and 182 just outside the cards.
    for (int id : {0, 9, 99, 182, 199, 206, -1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HasPicture(id));
        EXPECT_TRUE(PictureSize(id).isEmpty());
        EXPECT_TRUE(Picture(id, 1.0).isNull());
    }
}

TEST(PictureLibrary, CacheHandsBackTheSamePixmapPerRatio) {
    const QPixmap once = Picture(101, 1.5);
    EXPECT_EQ(Picture(101, 1.5).cacheKey(), once.cacheKey());
    EXPECT_NE(Picture(101, 2.0).cacheKey(), once.cacheKey());
    EXPECT_EQ(once.size(), QSize(65, 89));  // 43 x 59 at 1.5, rounded
}

// Cards told apart at a glance must at least differ at 1x: no two card pictures alike.
TEST(PictureLibrary, NoTwoCardPicturesAreAlike) {
    std::vector<QImage> images;
    for (int id = 100; id <= 181; ++id)
        images.push_back(Picture(id, 1.0).toImage());
    // Each pair is compared once, and index a stands for id 100 + a.
    for (size_t a = 0; a < images.size(); ++a)
        for (size_t b = a + 1; b < images.size(); ++b)
            EXPECT_FALSE(images[a] == images[b]) << "ids " << 100 + a << " and " << 100 + b;
}

TEST(PictureLibrary, PaintPictureFillsAnyRectangle) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&image);
        PaintPicture(p, QRectF(10, 10, 80, 80), kAppIconPicture);
    }
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0) << "nothing outside the target";
    EXPECT_GT(image.pixelColor(50, 50).alpha(), 0) << "the icon in the middle";
}

TEST(PictureLibrary, AppIconOffersTheWindowSizes) {
    const QList<QSize> sizes = AppIcon().availableSizes();
    for (int side : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

// The icon is drawn when a window asks for a size: at that size, drawn as the picture is.
TEST(PictureLibrary, AppIconIsDrawnAtTheSizeAskedFor) {
    const QIcon icon = AppIcon();
    for (int side : {16, 20, 48, 256}) {
        SCOPED_TRACE(side);
        const QImage drawn = icon.pixmap(QSize(side, side), 1.0).toImage();
        EXPECT_EQ(drawn.size(), QSize(side, side));
        // The picture is 32 units wide, so side 20 means ratio 0.625.
        EXPECT_EQ(drawn, Picture(kAppIconPicture, side / 32.0).toImage());
    }
}

}  // namespace
}  // namespace bsz
