#include "shell/table_view/table_scale.h"

#include <algorithm>
#include <cmath>

namespace bsz {
namespace {

constexpr qreal kTwipsPerPixel = layout::kTwipsPerPixel;
constexpr qreal kTableWidth = layout::kWindowWidth / kTwipsPerPixel;
constexpr qreal kTableHeight = layout::kWindowHeight / kTwipsPerPixel;

}  // namespace

TableScale TableScale::Fitting(QSize widget) {
    const qreal factor = std::min(widget.width() / kTableWidth, widget.height() / kTableHeight);
    if (!(factor > 0)) {
        return {};
    }
    // The margins are whole pixels, so that a table at its own size lies on the pixel grid;
    // the side the table fills has none, however the factor rounds.
    const auto margin = [](qreal spare) { return std::floor(std::max<qreal>(0, spare / 2)); };
    const QPointF offset(margin(widget.width() - kTableWidth * factor),
                         margin(widget.height() - kTableHeight * factor));
    return {factor, offset};
}

QTransform TableScale::ToWidget() const {
    return QTransform::fromTranslate(offset_.x(), offset_.y()).scale(factor_, factor_);
}

QPointF TableScale::ToWidget(QPointF table) const { return offset_ + table * factor_; }

QRect TableScale::ToWidget(const layout::Rect& twips) const {
    const QPointF topLeft = ToWidget(QPointF(twips.Left, twips.Top) / kTwipsPerPixel);
    const QPointF bottomRight =
        ToWidget(QPointF(twips.Left + twips.Width, twips.Top + twips.Height) / kTwipsPerPixel);
    const QPoint from(static_cast<int>(std::lround(topLeft.x())),
                      static_cast<int>(std::lround(topLeft.y())));
    const QPoint to(static_cast<int>(std::lround(bottomRight.x())),
                    static_cast<int>(std::lround(bottomRight.y())));
    return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

QPointF TableScale::ToTwips(QPointF widget) const {
    return (widget - offset_) / factor_ * kTwipsPerPixel;
}

QPointF TableScale::FromTwips(QPointF twips) const { return ToWidget(twips / kTwipsPerPixel); }

QPoint TableScale::TwipUnder(QPointF widget) const {
    const QPointF twips = ToTwips(widget);
    // Rounded down, so that a point in the margin left of or above the table stays outside.
    return {static_cast<int>(std::floor(twips.x())), static_cast<int>(std::floor(twips.y()))};
}

}  // namespace bsz
