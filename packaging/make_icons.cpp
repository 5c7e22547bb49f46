// Renders the application icon from the same vector art as the window's icon: for a
// desktop's icon theme, a PNG at every size a desktop asks for and one scalable SVG; for
// Windows, one .ico file that holds the sizes Explorer and the task bar ask for.
//
//   brimstone-icons OUTDIR APPID
//   brimstone-icons --ico FILE
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtEndian>
#include <cstdio>
#include <cstring>

#include "resources/picture_library.h"

namespace {

QImage RenderIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    bsz::PaintPicture(painter, QRectF(0, 0, size, size), bsz::kAppIconPicture);
    painter.end();
    return image;
}

void AppendLittleEndian16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void AppendLittleEndian32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// An .ico file is a directory of images; Windows Vista and later read PNG images in it.
bool WriteIco(const QString& path) {
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    QList<QByteArray> pngs;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!RenderIcon(size).save(&buffer, "PNG"))
            return false;
        pngs.append(png);
    }
    constexpr quint32 kHeaderBytes = 6;
    constexpr quint32 kEntryBytes = 16;
    QByteArray ico;
    AppendLittleEndian16(ico, 0);  // reserved
    AppendLittleEndian16(ico, 1);  // an icon, not a cursor
    AppendLittleEndian16(ico, static_cast<quint16>(pngs.size()));
    quint32 offset = kHeaderBytes + kEntryBytes * static_cast<quint32>(pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const int size = sizes[i];
        ico.append(static_cast<char>(size >= 256 ? 0 : size));  // 0 means 256
        ico.append(static_cast<char>(size >= 256 ? 0 : size));
        ico.append('\0');               // no palette
        ico.append('\0');               // reserved
        AppendLittleEndian16(ico, 1);   // colour planes
        AppendLittleEndian16(ico, 32);  // bits per pixel
        AppendLittleEndian32(ico, static_cast<quint32>(pngs[i].size()));
        AppendLittleEndian32(ico, offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        ico.append(png);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool ico = argc == 3 && std::strcmp(argv[1], "--ico") == 0;
    if (argc != 3) {
        std::fprintf(stderr, "usage: brimstone-icons OUTDIR APPID | brimstone-icons --ico FILE\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    if (ico) {
        if (WriteIco(QString::fromLocal8Bit(argv[2])))
            return 0;
        std::fprintf(stderr, "cannot write the icon file %s\n", argv[2]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QDir().mkpath(dir);
        if (!RenderIcon(size).save(QStringLiteral("%1/%2.png").arg(dir, id))) {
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
