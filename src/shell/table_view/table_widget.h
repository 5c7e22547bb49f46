// The table: one widget that paints the controls model in the game's own coordinates
// (twips, 15 to a logical pixel), so the fixed layout stays exact. When the widget is
// larger than the layout, one mapping grows the table to fit (see table_scale.h), and the
// vector art is rendered afresh for the size, so it stays sharp. The scroll bars and the
// Sort Cards button are real widgets placed by the same mapping. Double-clicks are
// hit-tested against the controls and reported as signals. The keyboard reaches the same
// signals: a focused card of the human's hand, moved with the arrows, is played with Enter
// or Space, and D stands for a double-click on the draw pile. The table under the flying
// cards is kept as a picture (table_backdrop.h): a frame of a flight paints only the card.
#pragma once

#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "geometry/layout.h"
#include "shell/accessibility/readable_table.h"
#include "shell/table_view/table_backdrop.h"
#include "shell/table_view/table_scale.h"
#include "table/hand_focus.h"

class QKeyEvent;
class QPainter;
class QPushButton;
class QScrollBar;

namespace bsz {

class TableWidget : public QWidget, public ReadableTable {
    Q_OBJECT

public:
    // The state is read for what the table tells by keyboard and to assistive technology:
    // the human's whole hand and its window, the seats, whose turn it is.
    TableWidget(ControlsModel& controls, const TableState& state, QWidget* parent = nullptr);

    // The layout's own size, the smallest the table is shown at.
    QSize sizeHint() const override;
    // How the table lies in the widget at its present size.
    const TableScale& Scale() const { return scale_; }
    // Brings the real widgets in line with the model and schedules a repaint of what changed.
    void Refresh();
    // Paints at once what Refresh scheduled, so that each frame of a flight shows when the
    // game asks for it.
    void RepaintChanges();
    QScrollBar* CardScroller(int slot) const { return scrollers_[static_cast<size_t>(slot)]; }
    QPushButton* SortCardsButton() const { return sortButton_; }
    const ControlsModel& Controls() const override { return controls_; }
    // Between the widget's logical pixels and the table's twips, at the table's present size.
    QPointF ToTwips(QPointF pixels) const { return scale_.ToTwips(pixels); }
    QPointF FromTwips(QPointF twips) const { return scale_.FromTwips(twips); }

    const TableState& State() const override { return state_; }
    QRect ControlRect(const layout::Rect& twips) const override;

    // Moves the focus to a card of the human's hand and scrolls the hand to show it.
    void FocusCard(int handPos);
    void PlayCard(int handPos) override;
    void PressDrawPile() override;
    void PressScoreSheet() override;

    // A new line of the game log, for assistive technology to hear.
    void TellLogLine(const QString& line);
    const QString& NewestLogLine() const override { return newestLogLine_; }

    bool InputHeld() const override { return heldInputs_ > 0; }
    // The platform holds the input around each of its waits.
    void HoldInput(bool held) { heldInputs_ += held ? 1 : -1; }

signals:
    void DisplayDoubleClicked(int index);
    void DrawPileDoubleClicked();
    void PlayPileDoubleClicked();
    void ScoresClicked();
    // The user moved a hand's scroll bar; the model already holds the new value.
    void CardScrollerMoved(int slot);
    void SortCardsClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceRealWidgets();
    void MoveFocus(FocusMove move);
    // The frame's move an arrow, Home or End asks for.
    static std::optional<FocusMove> FrameMove(const QKeyEvent& key);
    // The frame over the player's cards shows while the table or his scroll bar has the
    // keyboard's focus.
    bool FrameShown() const;
    // Scrolls the hand to the row that shows the focused card, and shows the ring there.
    void ShowFocusedCard(int16_t scrollRow);
    // Schedules a repaint of what changed since the last paint: the whole table, or the
    // card boxes that changed, and the flying cards when they moved.
    void MarkChanges();
    // Where flying cards were drawn and where they are now.
    void MarkFlyingCards();
    void Mark(const QRegion& changed);
    FocusRingLook RingLook() const;
    // The widget's pixels that a change of these card boxes may repaint.
    QRegion BoxesRegion(const std::vector<int>& boxes) const;
    // The widget's pixels a picture of this logical size at this place of the table
    // covers, rounded outward; a flying card's.
    QRect PictureRect(int left, int top, QSizeF logical) const;
    QRect FlyingCardRect(const FlyingPicture& card) const;
    // Everything under the flying cards.
    void PaintBackdrop(QPainter& painter) const;
    // The backdrop, the flying cards and the score sheet, where they meet part of the widget.
    void PaintOverBackdrop(QPainter& painter, const QRect& part) const;
    void PaintHands(QPainter& painter) const;
    void PaintFocusRing(QPainter& painter) const;
    void PaintMiddle(QPainter& painter) const;
    void PaintCountNote(QPainter& painter) const;
    // Where a seat's name is lettered.
    QRect NameRect(int slot) const;
    void PaintScoreSheet(QPainter& painter) const;
    void PaintHint(QPainter& painter) const;
    void PaintPicture(QPainter& painter, int left, int top, PictureId id) const;

    ControlsModel& controls_;
    const TableState& state_;
    TableScale scale_;
    int heldInputs_ = 0;
    QString newestLogLine_;
    std::array<QScrollBar*, 8> scrollers_{};
    QPushButton* sortButton_ = nullptr;
    bool syncing_ = false;
    TableBackdrop backdrop_;
    // The flying cards as last scheduled for a repaint, and where they were drawn since.
    RangedArray<FlyingPicture, 0, 1> markedFlying_;
    QRect flyingDrawn_;
    // What Refresh scheduled and no paint has covered yet.
    QRegion unpainted_;
};

}  // namespace bsz
