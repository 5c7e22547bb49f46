// The coach's panel beside the table: which hint it shows (the look-ahead, or the
// computers' quick scoring and why), then every move open to the human with how often he
// went out first after it and the points he held on average, the best in bold. Each row's
// accessible name is the whole sentence, so a screen reader reads it as the eye does. It
// stays up, emptied when its figures no longer apply, until the player closes it.
#pragma once

#include <QDockWidget>

#include "cards/table_state.h"
#include "coach/coach_figures.h"

class QLabel;
class QTreeWidget;

namespace bsz {

class CoachPanel : public QDockWidget {
    Q_OBJECT

public:
    explicit CoachPanel(QWidget* parent = nullptr);

    // Shows these figures, the moves named as the table names them.
    void Show(const TableState& state, const coach::CoachFigures& figures, int playoutsPerMove);
    // Empties the panel: the figures it showed no longer apply.
    void Clear();

    // The height that shows every row without a scroll bar.
    int WholeHeight() const;

    QLabel* Source() const { return source_; }
    QTreeWidget* Moves() const { return moves_; }

signals:
    // The panel's close button was pressed; the window hides it, keeping the table's size.
    void CloseAsked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* source_ = nullptr;
    QTreeWidget* moves_ = nullptr;
};

}  // namespace bsz
