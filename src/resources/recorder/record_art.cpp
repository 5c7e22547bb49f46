// Records each SVG drawing of the game as the paint commands Qt's SVG renderer gives it,
// at build time on the build machine, so that the program itself replays vector paint
// commands and needs no SVG renderer.
//
//   brimstone-record-art SVGDIR OUTDIR NAME...
//
// reads SVGDIR/NAME.svg and writes OUTDIR/NAME.pic for each name.
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "resources/recorded_art.h"

namespace {

bool Record(const QString& svgPath, const QString& picPath) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the drawing %s\n", qPrintable(svgPath));
        return false;
    }
    const QRectF frame = renderer.viewBoxF();
    QPicture picture;
    {
        QPainter painter(&picture);
        renderer.render(&painter, frame);
    }
    QDir().mkpath(QFileInfo(picPath).path());
    QSaveFile file(picPath);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(picPath));
        return false;
    }
    QDataStream out(&file);
    out.setVersion(bsz::art::kRecordedArtStreamVersion);
    out << bsz::art::kRecordedArtTag << frame << picture;
    if (out.status() != QDataStream::Ok || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(picPath));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: brimstone-record-art SVGDIR OUTDIR NAME...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString svgDir = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (!Record(QStringLiteral("%1/%2.svg").arg(svgDir, name),
                    QStringLiteral("%1/%2.pic").arg(outDir, name)))
            return 1;
    }
    return 0;
}
