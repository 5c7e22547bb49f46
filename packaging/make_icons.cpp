// Renders the application icon for a desktop's icon theme: a PNG at every size a desktop
// asks for and one scalable SVG, drawn from the same vector art as the window's icon.
//
//   brimstone-icons OUTDIR APPID
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "resources/picture_library.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brimstone-icons OUTDIR APPID\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QDir().mkpath(dir);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        bsz::PaintPicture(painter, QRectF(0, 0, size, size), bsz::kAppIconPicture);
        painter.end();
        if (!image.save(QStringLiteral("%1/%2.png").arg(dir, id))) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    const QString scalable = out + QStringLiteral("/scalable/apps");
    QDir().mkpath(scalable);
    QSvgGenerator svg;
    svg.setFileName(QStringLiteral("%1/%2.svg").arg(scalable, id));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Brimstone ZAP"));
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    bsz::PaintPicture(painter, QRectF(0, 0, 256, 256), bsz::kAppIconPicture);
    return painter.end() ? 0 : 1;
}
