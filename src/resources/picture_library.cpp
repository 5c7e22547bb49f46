// The lookup keeps one rendered pixmap per (id, pixel ratio): the table repaints its cards
// many times a second while they fly, and rendering the vector art each time would be waste.
// A table that grows with its window asks for a new ratio at every size the player drags it
// through, so the store is bounded and lets the renderings used longest ago go first.
#include "resources/picture_library.h"

#include <QCache>
#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "resources/art.h"

namespace bsz {
namespace {

bool IsCardPicture(int id) { return id >= kCardBackPicture && id <= kLastCardFacePicture; }
bool IsPersonaPicture(int id) { return id >= kFirstPersonaPicture && id <= kLastPersonaPicture; }

void PaintLogical(QPainter& p, int id) {
    if (id == kCardBackPicture) {
        art::PaintCardBack(p);
    } else if (IsCardPicture(id)) {
        art::PaintCardFace(p, id - 100);
    } else if (IsPersonaPicture(id)) {
        art::PaintPersona(p, id);
    } else if (id == kScorePadPicture) {
        art::PaintScorePad(p);
    } else if (id == kShufflingPicture) {
        art::PaintShufflingBanner(p);
    } else if (id == kArrowClockwisePicture || id == kArrowCounterClockwisePicture) {
        art::PaintDirectionArrow(p, id == kArrowClockwisePicture);
    } else if (id == kHelpArrowPicture) {
        art::PaintHelpArrow(p);
    } else if (id == kAppIconPicture) {
        art::PaintAppIcon(p);
    }
}

using PixmapCache = QCache<std::pair<int, qreal>, QPixmap>;

// Enough for every picture of the game rendered for a table filling a 4K screen, twice over;
// each pixmap costs its size in kilobytes.
constexpr qsizetype kCacheKilobytes = qsizetype{64} * 1024;

qsizetype KilobytesOf(const QPixmap& pixmap) {
    return std::max<qsizetype>(1, qsizetype{pixmap.width()} * pixmap.height() * 4 / 1024);
}

// Pixmaps must not outlive the application object, so the cache empties when it goes.
PixmapCache& Cache() {
    static PixmapCache cache(kCacheKilobytes);
    static bool emptiedAtQuit = false;
    if (!emptiedAtQuit) {
        emptiedAtQuit = true;
        qAddPostRoutine([] {
            cache.clear();
            emptiedAtQuit = false;
        });
    }
    return cache;
}

// The application icon, drawn at a size only when a window or a task bar first asks for
// it: drawing every size up front took most of the main window's time to its first paint.
// The drawings are kept with the other pictures, so that every window shares them.
class AppIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) {
            return {};
        }
        const QSize logical = PictureSize(kAppIconPicture);
        QPixmap pixmap = Picture(kAppIconPicture, side / static_cast<qreal>(logical.width()));
        // A pixmap of the size asked for, whatever screen it is for.
        pixmap.setDevicePixelRatio(1);
        return pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        PaintPicture(*painter, QRectF(rect), kAppIconPicture);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
            sizes.append({side, side});
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new AppIconEngine; }
    QString key() const override { return QStringLiteral("BszAppIcon"); }
};

}  // namespace

bool HasPicture(int id) { return !PictureSize(id).isEmpty(); }

QSize PictureSize(int id) {
    if (IsCardPicture(id))
        return {43, 59};
    if (IsPersonaPicture(id))
        return {32, 32};
    switch (id) {
        case kScorePadPicture:
            return {266, 405};
        case kShufflingPicture:
            return {137, 23};
        case kArrowClockwisePicture:
        case kArrowCounterClockwisePicture:
            return {33, 33};
        case kHelpArrowPicture:
        case kAppIconPicture:
            return {32, 32};
        default:
            return {};
    }
}

QPixmap Picture(int id, qreal devicePixelRatio) {
    PixmapCache& cache = Cache();
    const QSize logical = PictureSize(id);
    if (logical.isEmpty() || !(devicePixelRatio > 0))
        return {};
    const auto key = std::make_pair(id, devicePixelRatio);
    if (const QPixmap* found = cache.object(key))
        return *found;

    const QSize device(static_cast<int>(std::lround(logical.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(logical.height() * devicePixelRatio)));
    QPixmap pixmap(device);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        PaintPicture(p, QRectF(QPointF(0, 0), device), id);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, new QPixmap(pixmap), KilobytesOf(pixmap));
    return pixmap;
}

void PaintPicture(QPainter& painter, const QRectF& target, int id) {
    const QSize logical = PictureSize(id);
    if (logical.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    painter.scale(target.width() / logical.width(), target.height() / logical.height());
    painter.setClipRect(QRect(QPoint(0, 0), logical));
    PaintLogical(painter, id);
    painter.restore();
}

QIcon AppIcon() { return QIcon(new AppIconEngine); }

}  // namespace bsz
