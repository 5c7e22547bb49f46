/*
 * Replays recorded vector drawings into a painter: each name is loaded from its resource once,
 * cached for the life of the program and fitted to the box by a transform.
 */
#include "resources/recorded_art.h"

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPicture>
#include <QtDebug>

namespace bsz::art {
namespace {

struct RecordedArt {
    QRectF frame;
    QPicture picture;
};

RecordedArt Load(const QString& name) {
    RecordedArt art;
    QFile file(QStringLiteral(":/bsz/art/%1.pic").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Missing picture %s", qPrintable(name));
        return RecordedArt();
    }
    QDataStream in(&file);
    in.setVersion(kRecordedArtStreamVersion);
    quint32 tag = 0;
    in >> tag >> art.frame >> art.picture;
    if (in.status() != QDataStream::Ok || tag != kRecordedArtTag || art.frame.isEmpty()) {
        qWarning("Broken picture %s", qPrintable(name));
        return RecordedArt();
    }
    return art;
}

}  // namespace

void PaintRecordedArt(QPainter& p, const QString& name, const QRectF& box) {
    static QHash<QString, RecordedArt> loaded;
    auto found = loaded.find(name);
    // A failed load is cached too, as an empty frame, so it warns once and then paints nothing.
    if (found == loaded.end())
        found = loaded.insert(name, Load(name));
    const RecordedArt& art = *found;
    if (art.frame.isEmpty())
        return;
    p.save();
    // Points pass these steps last to first: frame corner to origin, scale, box corner. A 37-wide
    // frame is doubled in a 74-wide box.
    p.translate(box.topLeft());
    p.scale(box.width() / art.frame.width(), box.height() / art.frame.height());
    p.translate(-art.frame.topLeft());
    p.drawPicture(QPointF(0, 0), art.picture);
    p.restore();
}

}  // namespace bsz::art
