#include "shell/table_view/table_widget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "geometry/layout.h"
#include "resources/picture_library.h"
#include "shell/accessibility/table_accessible.h"
#include "shell/drawing/bordered_label.h"
#include "shell/drawing/label_ink.h"
#include "shell/drawing/pixels.h"
#include "shell/drawing/table_fonts.h"
#include "shell/table_view/score_pad_type.h"
#include "shell/words/table_words.h"
#include "table/hand_focus.h"

namespace bsz {
namespace {

QColor FromBgr(BgrColour bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A card as the table shows it, in logical pixels.
constexpr qreal kCardWidthPixels = 43;
constexpr qreal kCardHeightPixels = 59;
// How far the keyboard's focus ring stands out of its card (PaintRing), in logical pixels.
constexpr qreal kFocusRingReach = 3;

// Twips to logical pixels.
qreal Px(int twips) { return twips / static_cast<qreal>(layout::kTwipsPerPixel); }

// How many pixels of the screen one pixel of the table takes at the painter's scale.
qreal DevicePixelsPerTablePixel(const QPainter& painter) { return painter.deviceTransform().m11(); }

// A point of the table moved onto a whole pixel of the screen, so that pictures are copied
// pixel for pixel at every scale.
QPointF OnDevicePixel(const QPainter& painter, QPointF table) {
    const QTransform toDevice = painter.deviceTransform();
    const QPointF device = toDevice.map(table);
    return toDevice.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
}

// The hands' scroll bars grow with the table: their arrow buttons stay as long as the bar
// is wide, so that a bar keeps its shape at every size. A bar with the keyboard's focus
// wears a frame like the one round a focused card, which the style alone does not draw.
class HandScrollBarStyle : public QProxyStyle {
public:
    HandScrollBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent && widget != nullptr) {
            return widget->width();
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ScrollBar && (option->state & State_HasFocus) != 0) {
            const QRect bar = option->rect;
            painter->save();
            const auto frame = [painter](const QRect& r, int width, const QColor& colour) {
                painter->fillRect(r.left(), r.top(), r.width(), width, colour);
                painter->fillRect(r.left(), r.bottom() - width + 1, r.width(), width, colour);
                painter->fillRect(r.left(), r.top(), width, r.height(), colour);
                painter->fillRect(r.right() - width + 1, r.top(), width, r.height(), colour);
            };
            frame(bar, 2, Qt::black);
            frame(bar.adjusted(2, 2, -2, -2), 1, Qt::white);
            painter->restore();
        }
    }
};

// A seat's name. The seat in turn stands on a dark plate with a pointer beside it, in
// yellow for a computer seat; the player's own turn says so in white. A seat out of the
// hand is dimmed and says so.
void PaintSeatName(QPainter& painter, const QRect& rect, const Label& name, const QFont& font,
                   bool human) {
    painter.setFont(font);
    const QFontMetrics metrics(font);
    QString text = QString::fromStdString(name.Caption);
    if (name.Out) {
        const QString out = QStringLiteral(" (out)");
        text = metrics.elidedText(text, Qt::ElideRight,
                                  rect.width() - metrics.horizontalAdvance(out)) +
               out;
        painter.setPen(QColor(255, 255, 255, 150));
        painter.drawText(rect, Qt::AlignCenter, text);
        return;
    }
    if (!name.InTurn) {
        painter.setPen(Qt::white);
        painter.drawText(rect, Qt::AlignCenter, text);
        return;
    }
    constexpr int kPadding = 14;
    if (human) {
        const QString yours = QStringLiteral(" \u2013 your turn");
        text = metrics.elidedText(text, Qt::ElideRight,
                                  rect.width() - kPadding - metrics.horizontalAdvance(yours)) +
               yours;
    }
    const QColor plate(16, 16, 16);
    const QColor accent(255, 236, 90);
    const QColor ink = human ? QColor(Qt::white) : accent;
    const int width = std::min(rect.width(), metrics.horizontalAdvance(text) + kPadding);
    const QRectF plateRect(rect.center().x() + 1 - width / 2.0, rect.top(), width, rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(accent, human ? 2 : 1));
    painter.setBrush(plate);
    const qreal inset = human ? 1 : 0.5;
    painter.drawRoundedRect(plateRect.adjusted(inset, inset, -inset, -inset), 4, 4);
    // The pointer, left of the plate, points at the name.
    const qreal midY = plateRect.center().y();
    const qreal tip = plateRect.left() - 2;
    const QPointF pointer[3] = {{tip, midY}, {tip - 7, midY - 5}, {tip - 7, midY + 5}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawPolygon(pointer, 3);
    painter.restore();
    painter.setPen(ink);
    painter.drawText(plateRect, Qt::AlignCenter, text);
}

// The red corner of a human card the opponents have seen: a small red wedge under a
// black corner, a pixel pattern, so that it reads the same at every scale.
void PaintExposedMarker(QPainter& painter, QPoint corner) {
    for (int x = 0; x < 5; ++x) {
        painter.fillRect(corner.x() + x, corner.y(), 1, 5 - x, QColor(255, 0, 0));
    }
    painter.fillRect(corner.x(), corner.y(), 1, 7, Qt::black);
    painter.fillRect(corner.x(), corner.y(), 7, 1, Qt::black);
}

// The mark of a card the player may play: a white disc with a green tick in the card's
// free top right corner, clear of the corner marks of the face and of the seen card.
void PaintPlayableMark(QPainter& painter, const QRectF& card) {
    constexpr qreal kRadius = 5.5;
    constexpr qreal kInset = 2;
    const QPointF centre(card.right() - kInset - kRadius, card.top() + kInset + kRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 70, 0), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, kRadius, kRadius);
    const QPointF tick[3] = {centre + QPointF(-3, 0), centre + QPointF(-1, 2.5),
                             centre + QPointF(3, -2.5)};
    painter.setPen(QPen(QColor(0, 140, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick, 3);
    painter.restore();
}

// A rectangle moved out to whole device pixels, so that what fills it has sharp edges at
// any scale.
QRectF OnDevicePixels(const QPainter& painter, const QRectF& r) {
    return {OnDevicePixel(painter, r.topLeft()), OnDevicePixel(painter, r.bottomRight())};
}

// The keyboard's focus ring round a card: a black line against the card's edge and a
// white band outside it, which stands out on the green cloth and on every card face.
void PaintRing(QPainter& painter, const QRectF& card) {
    constexpr qreal kInner = 1;
    constexpr qreal kOuter = 2;
    const auto frame = [&painter](const QRectF& outside, qreal width, const QColor& colour) {
        const QRectF o = OnDevicePixels(painter, outside);
        const QRectF i = OnDevicePixels(painter, outside.adjusted(width, width, -width, -width));
        painter.fillRect(QRectF(o.topLeft(), QPointF(o.right(), i.top())), colour);
        painter.fillRect(QRectF(QPointF(o.left(), i.bottom()), o.bottomRight()), colour);
        painter.fillRect(QRectF(QPointF(o.left(), i.top()), QPointF(i.left(), i.bottom())), colour);
        painter.fillRect(QRectF(QPointF(i.right(), i.top()), QPointF(o.right(), i.bottom())),
                         colour);
    };
    const qreal all = kInner + kOuter;
    frame(card.adjusted(-all, -all, all, all), kOuter, Qt::white);
    frame(card.adjusted(-kInner, -kInner, kInner, kInner), kInner, Qt::black);
}

}  // namespace

TableWidget::TableWidget(ControlsModel& controls, const TableState& state, QWidget* parent)
    : QWidget(parent), controls_(controls), state_(state) {
    InstallTableAccessibility();
    setObjectName(QStringLiteral("Table"));
    setAccessibleName(QStringLiteral("Card table"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        auto* bar = new QScrollBar(Qt::Vertical, this);
        bar->setPageStep(1);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this, slot](int value) {
            if (syncing_) {
                return;
            }
            controls_.CardScroller[slot].Value = static_cast<int16_t>(value);
            emit CardScrollerMoved(slot);
        });
        scrollers_[static_cast<size_t>(slot)] = bar;
    }
    // The button is narrower than its caption: the caption breaks as it does on a
    // classic button that wraps its words.
    sortButton_ = new QPushButton(QStringLiteral("Sort\nCards"), this);
    sortButton_->setAccessibleName(QStringLiteral("Sort Cards"));
    sortButton_->hide();
    connect(sortButton_, &QPushButton::clicked, this, &TableWidget::SortCardsClicked);
    // Made after the bars, so that as the table goes the bars go before their style.
    auto* barStyle = new HandScrollBarStyle;
    barStyle->setParent(this);
    for (QScrollBar* bar : scrollers_) {
        bar->setStyle(barStyle);
    }
    // Tab goes from the table to the human's scroll bar, the others' bars, then the button.
    QWidget* previous = this;
    for (QScrollBar* bar : scrollers_) {
        bar->setFocusPolicy(Qt::StrongFocus);
        setTabOrder(previous, bar);
        previous = bar;
    }
    setTabOrder(previous, sortButton_);
    // On the player's own bar the arrows move the frame over his cards, as on the table,
    // and the hand scrolls after it; the other hands' bars scroll their hands.
    scrollers_[0]->installEventFilter(this);
    PlaceRealWidgets();
}

bool TableWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != scrollers_[0]) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        MarkChanges();
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<FocusMove> move = FrameMove(*key);
        if (move && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            MoveFocus(*move);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<FocusMove> TableWidget::FrameMove(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Left:
            return FocusMove::PreviousCard;
        case Qt::Key_Right:
            return FocusMove::NextCard;
        case Qt::Key_Up:
            return FocusMove::RowUp;
        case Qt::Key_Down:
            return FocusMove::RowDown;
        case Qt::Key_Home:
            return FocusMove::FirstCard;
        case Qt::Key_End:
            return FocusMove::LastCard;
        default:
            return std::nullopt;
    }
}

bool TableWidget::FrameShown() const { return hasFocus() || scrollers_[0]->hasFocus(); }

QSize TableWidget::sizeHint() const {
    return {static_cast<int>(Px(layout::kWindowWidth)),
            static_cast<int>(Px(layout::kWindowHeight))};
}

void TableWidget::resizeEvent(QResizeEvent*) {
    scale_ = TableScale::Fitting(size());
    PlaceRealWidgets();
}

void TableWidget::PlaceRealWidgets() {
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        scrollers_[static_cast<size_t>(slot)]->setGeometry(
            scale_.ToWidget(layout::CardScrollerRect(slot)));
    }
    sortButton_->setGeometry(scale_.ToWidget(layout::kSortCardsButton));
    sortButton_->setFont(GameFont(QStringLiteral("Arial Narrow"), 9.75 * scale_.Factor(), false));
}

void TableWidget::Refresh() {
    // The score sheet lies over the table: the real widgets under it give way while it is up.
    const QRect sheet = controls_.Scores.Visible ? scale_.ToWidget(layout::kScores) : QRect();
    const auto uncovered = [&sheet](const QWidget* widget) {
        return !sheet.intersects(widget->geometry());
    };
    syncing_ = true;
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        const ScrollBar& model = controls_.CardScroller[slot];
        QScrollBar* bar = scrollers_[static_cast<size_t>(slot)];
        bar->setRange(model.Min, model.Max);
        bar->setValue(model.Value);
        bar->setVisible(model.Visible && uncovered(bar));
        // A screen reader names the hand a bar scrolls, and a place nobody sits at as such.
        const QString seated = QString::fromStdString(controls_.PlayerName[slot].Caption);
        const QString name = slot == 0          ? QStringLiteral("Your cards")
                             : seated.isEmpty() ? QStringLiteral("Cards of an empty place")
                                                : seated + QStringLiteral("'s cards");
        if (bar->accessibleName() != name) {
            bar->setAccessibleName(name);
        }
    }
    syncing_ = false;
    sortButton_->setVisible(controls_.SortCardsButtonVisible && uncovered(sortButton_));
    if (KeepFocusInView(state_, controls_) && hasFocus()) {
        TellFocusedCard(*this);
    }
    MarkChanges();
    TellTableChanged(*this);
}

void TableWidget::MarkChanges() {
    const BackdropChange change =
        backdrop_.ChangeTo(controls_, RingLook(), size(), devicePixelRatio());
    Mark(change.Whole ? QRegion(rect()) : BoxesRegion(change.Boxes));
    if (controls_.FlyingCard != markedFlying_) {
        MarkFlyingCards();
    }
}

void TableWidget::MarkFlyingCards() {
    // One rectangle round the old and new places: a flight's frames lie close together.
    QRect changed = flyingDrawn_;
    for (const FlyingPicture& card : controls_.FlyingCard) {
        if (card.Visible) {
            changed |= FlyingCardRect(card);
        }
    }
    flyingDrawn_ = {};
    markedFlying_ = controls_.FlyingCard;
    Mark(changed);
}

void TableWidget::Mark(const QRegion& changed) {
    update(changed);
    unpainted_ += changed;
}

void TableWidget::RepaintChanges() {
    // A repaint paints every part of the window waiting for one, not only this region, and
    // leaves out what lies under widgets that paint themselves.
    const QRegion due = std::exchange(unpainted_, {});
    if (!due.isEmpty()) {
        repaint(due);
    }
}

FocusRingLook TableWidget::RingLook() const {
    return {FrameShown(), FocusedCard(state_, controls_),
            ShownPlace(state_, controls_.FocusedCard)};
}

QRegion TableWidget::BoxesRegion(const std::vector<int>& boxes) const {
    // A picture lands on whole device pixels, up to a pixel from its box; the focus ring
    // stands out of its card.
    const int reach = static_cast<int>(std::ceil(kFocusRingReach * scale_.Factor())) + 1;
    QRegion region;
    for (const int box : boxes) {
        region += scale_.ToWidget(layout::DisplayRect(box)).adjusted(-reach, -reach, reach, reach);
    }
    return region;
}

QRect TableWidget::PictureRect(int left, int top, QSizeF logical) const {
    // A picture lands on whole device pixels, up to a pixel from its exact place and size.
    const QRectF exact(scale_.FromTwips(QPointF(left, top)), logical * scale_.Factor());
    return exact.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRect TableWidget::FlyingCardRect(const FlyingPicture& card) const {
    return PictureRect(card.Left, card.Top, {kCardWidthPixels, kCardHeightPixels});
}

QRect TableWidget::ControlRect(const layout::Rect& twips) const { return scale_.ToWidget(twips); }

void TableWidget::FocusCard(int handPos) {
    if (FocusedCard(state_, controls_) > 0) {
        ShowFocusedCard(bsz::FocusCard(state_, controls_, handPos));
    }
}

void TableWidget::MoveFocus(FocusMove move) {
    if (FocusedCard(state_, controls_) > 0) {
        ShowFocusedCard(bsz::MoveFocus(state_, controls_, move));
    }
}

void TableWidget::ShowFocusedCard(int16_t scrollRow) {
    // The bar scrolls the hand as the player's own scrolling would.
    if (scrollRow != std::max<int16_t>(state_.Players[0].ScrollRow, 1)) {
        scrollers_[0]->setValue(scrollRow);
    }
    MarkChanges();
    if (hasFocus()) {
        TellFocusedCard(*this);
    }
}

void TableWidget::PlayCard(int handPos) {
    if (controls_.Scores.Visible) {
        return;
    }
    FocusCard(handPos);
    const int k = FocusedDisplay(state_, controls_);
    if (k >= 0 && controls_.Display(k).Visible) {
        emit DisplayDoubleClicked(k);
    }
}

void TableWidget::TellLogLine(const QString& line) {
    newestLogLine_ = line;
    TellLogChanged(*this);
}

void TableWidget::PressDrawPile() {
    if (controls_.DrawPile.Visible && !controls_.Scores.Visible) {
        emit DrawPileDoubleClicked();
    }
}

void TableWidget::PressScoreSheet() {
    if (controls_.Scores.Visible) {
        emit ScoresClicked();
    }
}

void TableWidget::PaintPicture(QPainter& painter, int left, int top, PictureId id) const {
    if (id == kNoPicture) {
        return;
    }
    // Rendered for the screen pixels the table has grown to, and copied onto whole ones.
    const QPointF at = OnDevicePixel(painter, QPointF(Px(left), Px(top)));
    painter.drawPixmap(at, Picture(id, DevicePixelsPerTablePixel(painter)));
}

void TableWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The screen's pixels to one of the widget's, or the picture's a grab paints into.
    const qreal ratio = painter.deviceTransform().m11();
    const FocusRingLook ring = RingLook();
    const BackdropChange change = backdrop_.ChangeTo(controls_, ring, size(), ratio);
    const auto paintBackdrop = [this](QPainter& backdrop) { PaintBackdrop(backdrop); };
    QRegion repainted;
    if (change.Whole) {
        backdrop_.Repaint(controls_, ring, size(), ratio, paintBackdrop);
        repainted = rect();
    } else if (!change.Boxes.empty()) {
        repainted = BoxesRegion(change.Boxes);
        backdrop_.Repaint(controls_, repainted, paintBackdrop);
    }
    // The model changed without a Refresh: what lies outside this paint is older.
    if (!(repainted - event->region()).isEmpty()) {
        Mark(repainted);
    }
    if (controls_.FlyingCard != markedFlying_) {
        MarkFlyingCards();
    }
    // One rectangle at a time: under a clip of one rectangle a picture is copied straight,
    // under a clip of several it is filled in line by line, large ones on other threads.
    const QRegion& region = event->region();
    if (region.rectCount() == 1) {
        PaintOverBackdrop(painter, region.boundingRect());
    } else {
        for (const QRect& part : region) {
            painter.save();
            painter.setClipRect(part);
            PaintOverBackdrop(painter, part);
            painter.restore();
        }
    }
    for (const FlyingPicture& flying : controls_.FlyingCard) {
        if (flying.Visible) {
            flyingDrawn_ |= FlyingCardRect(flying);
        }
    }
    if (!unpainted_.isEmpty()) {
        unpainted_ -= region;
    }
}

void TableWidget::PaintOverBackdrop(QPainter& painter, const QRect& part) const {
    painter.drawPixmap(QPointF(0, 0), backdrop_.Picture());
    painter.setTransform(scale_.ToWidget());
    for (const FlyingPicture& flying : controls_.FlyingCard) {
        if (flying.Visible && part.intersects(FlyingCardRect(flying))) {
            PaintPicture(painter, flying.Left, flying.Top, flying.Picture);
        }
    }
    if (controls_.Scores.Visible &&
        part.intersects(PictureRect(layout::kScores.Left, layout::kScores.Top,
                                    PictureSize(kScorePadPicture)))) {
        PaintScoreSheet(painter);
    }
}

void TableWidget::PaintBackdrop(QPainter& painter) const {
    // A pixel over, for the screen's last pixel under a fractional ratio.
    painter.fillRect(rect().adjusted(0, 0, 1, 1), FromBgr(kTableGreen));
    painter.setTransform(scale_.ToWidget());
    PaintHands(painter);
    PaintFocusRing(painter);
    PaintMiddle(painter);
    PaintHint(painter);
}

void TableWidget::PaintHands(QPainter& painter) const {
    const QFont labelFont = GameFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        for (int k = 0; k < kPlacesShown; ++k) {
            const CardBox& box = controls_.Display(DisplayIndex(slot, k));
            if (!box.Visible) {
                continue;
            }
            const layout::Rect r = layout::CardBoxRect(slot, k);
            PaintPicture(painter, r.Left, r.Top, box.Picture);
            if (box.Marker) {
                PaintExposedMarker(painter, PixelRect(r).topLeft());
            }
            if (box.Playable) {
                PaintPlayableMark(
                    painter, QRectF(Px(r.Left), Px(r.Top), kCardWidthPixels, kCardHeightPixels));
            }
        }
        const Label& name = controls_.PlayerName[slot];
        if (name.Visible) {
            PaintSeatName(painter, NameRect(slot), name, labelFont, slot == 0);
        }
        const Counter& counter = controls_.HowMany[slot];
        if (counter.Visible) {
            PaintBorderedLabel(
                painter, PixelRect(layout::HowManyRect(slot)),
                QString::fromStdString(counter.Caption),
                {labelFont, FromBgr(counter.ForeColor), FromBgr(counter.BackColor), QColor()});
        }
    }
}

QRect TableWidget::NameRect(int slot) const {
    QRect rect = PixelRect(layout::PlayerNameRect(slot));
    // Beside the note of a waiting count the player's name narrows about its middle, which
    // it keeps over his cards.
    const int overlap = rect.right() + 1 - PixelRect(layout::kCountNote).left();
    if (slot == 0 && controls_.CountOnHuman > 0 && overlap > 0) {
        rect.adjust(overlap, 0, -overlap, 0);
    }
    return rect;
}

void TableWidget::PaintFocusRing(QPainter& painter) const {
    const int k = ShownPlace(state_, controls_.FocusedCard);
    if (!FrameShown() || FocusedCard(state_, controls_) == 0 || k < 0 ||
        !controls_.Display(k).Visible) {
        return;
    }
    const layout::Rect box = layout::CardBoxRect(0, k);
    PaintRing(painter, QRectF(Px(box.Left), Px(box.Top), kCardWidthPixels, kCardHeightPixels));
}

void TableWidget::PaintMiddle(QPainter& painter) const {
    if (controls_.DrawPile.Visible) {
        const layout::Rect& r = layout::kDrawPile;
        if (controls_.DrawPile.Look == DrawPileLook::CardBack) {
            PaintPicture(painter, r.Left, r.Top, kCardBackPicture);
        } else if (controls_.DrawPile.Look == DrawPileLook::EmptyOutline) {
            painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
            painter.drawRect(QRectF(Px(r.Left) + 0.5, Px(r.Top) + 0.5, Px(615), Px(855)));
        }
    }
    if (controls_.PlayPile.Visible) {
        PaintPicture(painter, layout::kPlayPile.Left, layout::kPlayPile.Top,
                     controls_.PlayPile.Picture);
    }
    const layout::Rect& arrow = layout::kDirectionArrow;
    if (controls_.CWVisible) {
        PaintPicture(painter, arrow.Left, arrow.Top, kArrowClockwisePicture);
    }
    if (controls_.CCWVisible) {
        PaintPicture(painter, arrow.Left, arrow.Top, kArrowCounterClockwisePicture);
    }
    const ColorLabel& color = controls_.ColorStatus;
    if (color.Visible) {
        // The caption stays readable on each colour's own ground.
        const QColor back = FromBgr(color.BackColor);
        PaintBorderedLabel(painter, PixelRect(layout::kColorStatus),
                           QString::fromStdString(color.Caption),
                           {GameFont(QStringLiteral("Arial"), 9.75, true), ReadableInk(back), back,
                            kColorLabelRim});
    }
    if (controls_.ShufflingVisible) {
        PaintPicture(painter, layout::kShuffling.Left, layout::kShuffling.Top, kShufflingPicture);
    }
    if (controls_.CountOnHuman > 0) {
        PaintCountNote(painter);
    }
}

// The line beside the player's turn that tells him a count waits on him, on a dark plate
// as his turn is lettered.
void TableWidget::PaintCountNote(QPainter& painter) const {
    const QFont font = GameFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QRectF area(PixelRect(layout::kCountNote));
    const QString text = CountOnHumanWords(controls_.CountOnHuman);
    const QFontMetricsF metrics(font);
    constexpr qreal kPadding = 4;
    const QRectF bounds = metrics.boundingRect(area.adjusted(kPadding, 0, -kPadding, 0),
                                               Qt::AlignLeft | Qt::TextWordWrap, text);
    // The plate hugs the text, at the bottom of the note's place, beside the turn label.
    const QRectF plate(area.left(), area.bottom() - bounds.height() - 2 * kPadding,
                       std::min(area.width(), bounds.width() + 2 * kPadding),
                       bounds.height() + 2 * kPadding);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 236, 90), 1));
    painter.setBrush(QColor(16, 16, 16));
    painter.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(plate.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                     Qt::AlignLeft | Qt::TextWordWrap, text);
    painter.restore();
}

// A bright frame round the card, the scroll bar or the draw pile the hint points to.
void TableWidget::PaintHint(QPainter& painter) const {
    const HintMark& hint = controls_.Hint;
    QRectF around;
    switch (hint.Place) {
        case HintPlace::None:
            return;
        case HintPlace::Card: {
            const layout::Rect r = layout::CardBoxRect(0, hint.Display);
            around = QRectF(Px(r.Left), Px(r.Top), kCardWidthPixels, kCardHeightPixels);
            break;
        }
        case HintPlace::CardScroller:
            around = QRectF(PixelRect(layout::CardScrollerRect(0)));
            break;
        case HintPlace::DrawPile:
            around = QRectF(Px(layout::kDrawPile.Left), Px(layout::kDrawPile.Top), kCardWidthPixels,
                            kCardHeightPixels);
            break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 230, 0), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(around.adjusted(-3, -3, 3, 3), 4, 4);
    painter.restore();
}

void TableWidget::PaintScoreSheet(QPainter& painter) const {
    const layout::Rect& sheet = layout::kScores;
    PaintPicture(painter, sheet.Left, sheet.Top, kScorePadPicture);
    const QRect area = PixelRect(sheet);
    const ScorePadType type = ScorePadTypeFor(QString::fromStdString(controls_.Scores.FontFamily));
    const QFontMetricsF metrics(type.Font);
    painter.setFont(type.Font);
    painter.setPen(Qt::black);
    painter.save();
    painter.setClipRect(area);
    const qreal column = type.Column;
    int line = 0;
    for (const SheetLine& printed : controls_.Scores.Lines) {
        qreal end = 0;
        for (const SheetText& text : printed) {
            const qreal x = (text.Column - 1) * column;
            // A line that already reaches past the column sends the text to that column
            // of the next line.
            if (end > x) {
                ++line;
            }
            const QString shown = QString::fromStdString(text.Text);
            painter.drawText(
                QPointF(area.left() + x, area.top() + line * type.LineSpacing + metrics.ascent()),
                shown);
            end = x + metrics.horizontalAdvance(shown);
        }
        ++line;
    }
    painter.restore();
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint twips = scale_.TwipUnder(event->position());
    const int x = twips.x();
    const int y = twips.y();
    if (controls_.Scores.Visible && layout::kScores.Contains(x, y)) {
        emit ScoresClicked();
        return;
    }
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        for (int k = 0; k < kPlacesShown; ++k) {
            if (controls_.Display(DisplayIndex(slot, k)).Visible &&
                layout::CardBoxRect(slot, k).Contains(x, y)) {
                // The keyboard's focus goes where the mouse played.
                if (slot == 0) {
                    FocusClickedPlace(state_, controls_, k);
                }
                emit DisplayDoubleClicked(DisplayIndex(slot, k));
                return;
            }
        }
    }
    if (controls_.DrawPile.Visible && layout::kDrawPile.Contains(x, y)) {
        emit DrawPileDoubleClicked();
    } else if (controls_.PlayPile.Visible && layout::kPlayPile.Contains(x, y)) {
        emit PlayPileDoubleClicked();
    }
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint twips = scale_.TwipUnder(event->position());
    if (controls_.Scores.Visible && layout::kScores.Contains(twips.x(), twips.y())) {
        emit ScoresClicked();
    }
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    // Shortcuts and the menus' keys carry modifiers; the table takes only bare keys.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const std::optional<FocusMove> move = FrameMove(*event)) {
        MoveFocus(*move);
        event->accept();
        return;
    }
    // A held key plays one card, not one after each answer of the table.
    const bool once = !event->isAutoRepeat();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (once) {
                if (controls_.Scores.Visible) {
                    PressScoreSheet();
                } else {
                    PlayCard(controls_.FocusedCard);
                }
            }
            break;
        case Qt::Key_Escape:
            if (once) {
                PressScoreSheet();
            }
            break;
        case Qt::Key_D:
            if (once) {
                PressDrawPile();
            }
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void TableWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    TellFocusedCard(*this);
}

void TableWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace bsz
