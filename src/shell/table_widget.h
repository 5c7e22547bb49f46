// The table: one widget that paints the controls model in the game's own coordinates
// (twips, 15 to a logical pixel), so the fixed layout stays exact. When the widget is
// larger than the layout, one mapping grows the table to fit (see table_scale.h), and the
// vector art is rendered afresh for the size, so it stays sharp. The scroll bars and the
// Sort Cards button are real widgets placed by the same mapping. Double-clicks are
// hit-tested against the controls and reported as signals.
#pragma once

#include <QPointF>
#include <QWidget>
#include <array>

#include "cards/controls_model.h"
#include "shell/table_scale.h"

class QPainter;
class QPushButton;
class QScrollBar;

namespace bsz {

class TableWidget : public QWidget {
    Q_OBJECT

public:
    explicit TableWidget(ControlsModel& controls, QWidget* parent = nullptr);

    // The layout's own size, the smallest the table is shown at.
    QSize sizeHint() const override;
    // How the table lies in the widget at its present size.
    const TableScale& Scale() const { return scale_; }
    // Brings the real widgets in line with the model and schedules a repaint.
    void Refresh();
    QScrollBar* CardScroller(int slot) const { return scrollers_[static_cast<size_t>(slot)]; }
    QPushButton* SortCardsButton() const { return sortButton_; }
    const ControlsModel& Controls() const { return controls_; }
    // Between the widget's logical pixels and the table's twips, at the table's present size.
    QPointF ToTwips(QPointF pixels) const { return scale_.ToTwips(pixels); }
    QPointF FromTwips(QPointF twips) const { return scale_.FromTwips(twips); }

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
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceRealWidgets();
    void PaintHands(QPainter& painter) const;
    void PaintMiddle(QPainter& painter) const;
    void PaintScoreSheet(QPainter& painter) const;
    void PaintHint(QPainter& painter) const;
    void PaintPicture(QPainter& painter, int left, int top, PictureId id) const;

    ControlsModel& controls_;
    TableScale scale_;
    std::array<QScrollBar*, 8> scrollers_{};
    QPushButton* sortButton_ = nullptr;
    bool syncing_ = false;
};

}  // namespace bsz
