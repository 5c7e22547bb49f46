/*
 * Renders SVG resources into a painter, parsing each file on its first use and keeping the
 * renderer for later calls.
 */
#include "resources/svg_art.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>
#include <memory>

namespace bsz::art {

void PaintSvg(QPainter& p, const QString& name, const QRectF& box) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto& renderer = renderers[name];
    // A new name starts as null; an invalid renderer stays cached, so it warns once.
    if (!renderer) {
        renderer = std::make_shared<QSvgRenderer>(QStringLiteral(":/bsz/art/%1.svg").arg(name));
        if (!renderer->isValid())
            qWarning("Missing or broken picture %s", qPrintable(name));
    }
    renderer->render(&p, box);
}

}  // namespace bsz::art
