/*
 * Lays one set of coach figures out as a line of text and a list of rows, and falls back to an
 * invitation to ask when there are none. The constructor ends in Clear, so the panel opens on that
 * invitation; Show then rewrites the label and the rows in place. A row's index is its move's
 * index in figures.Moves, which is how figures.Best finds the row to set in bold. The panel keeps
 * no copy of the figures, and a press of its close button is only passed on as a signal.
 */
#include "shell/coach/coach_panel.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/coach/coach_words.h"

namespace bsz {
namespace {

// As wide as the game log, so that the two stand in one column beside the table.
constexpr int kPanelWidth = 280;
// The order matches the header labels; kColumns is the count, so it stays last.
enum Column { kMove, kOutFirst, kPoints, kColumns };

QString AskWords() {
    return QStringLiteral(
        "Game \u2192 Hint (Ctrl+H) asks the coach how each move open to you "
        "plays out.");
}

}  // namespace

CoachPanel::CoachPanel(QWidget* parent)
    : QDockWidget(QStringLiteral("Coach"), parent),
      source_(new QLabel(this)),
      moves_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("CoachPanel"));
    // Closable alone: the panel can be neither dragged nor floated.
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::RightDockWidgetArea);

    source_->setObjectName(QStringLiteral("CoachSource"));
    source_->setWordWrap(true);
    source_->setFocusPolicy(Qt::NoFocus);

    moves_->setObjectName(QStringLiteral("CoachMoves"));
    moves_->setAccessibleName(QStringLiteral("The coach's figures"));
    moves_->setColumnCount(kColumns);
    moves_->setHeaderLabels(
        {QStringLiteral("Move"), QStringLiteral("Out first"), QStringLiteral("Points left")});
    moves_->setRootIsDecorated(false);
    moves_->setUniformRowHeights(true);
    moves_->setSelectionMode(QAbstractItemView::NoSelection);
    // The keys stay with the table and the menus, as the log leaves them.
    moves_->setFocusPolicy(Qt::NoFocus);
    // Left on, this would give the spare width to the last column instead of the move's name.
    moves_->header()->setStretchLastSection(false);
    moves_->header()->setSectionResizeMode(kMove, QHeaderView::Stretch);
    moves_->header()->setSectionResizeMode(kOutFirst, QHeaderView::ResizeToContents);
    moves_->header()->setSectionResizeMode(kPoints, QHeaderView::ResizeToContents);

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(source_);
    column->addWidget(moves_, 1);
    body->setMinimumWidth(kPanelWidth);
    body->setMaximumWidth(kPanelWidth);
    setWidget(body);
    Clear();
}

void CoachPanel::Show(const TableState& state, const coach::CoachFigures& figures,
                      int playoutsPerMove) {
    const QString source = SourceWords(figures, playoutsPerMove);
    source_->setText(source);
    source_->setAccessibleName(source);
    // The quick hint has no figures: its panel names the moves and the one it chose.
    moves_->setColumnHidden(kOutFirst, !figures.LookAhead);
    moves_->setColumnHidden(kPoints, !figures.LookAhead);
    // The rows stay in the hand's order as the figures fill in, so that nothing jumps.
    while (moves_->topLevelItemCount() > static_cast<int>(figures.Moves.size())) {
        // Taking an item hands it to the caller, so it is deleted here. Rows go from the end, so
        // the indexes of the others hold: from 7 rows to 5 moves, rows 6 and 5 go.
        delete moves_->takeTopLevelItem(moves_->topLevelItemCount() - 1);
    }
    for (int i = 0; i < static_cast<int>(figures.Moves.size()); ++i) {
        const coach::MoveFigures& move = figures.Moves[static_cast<size_t>(i)];
        QTreeWidgetItem* row = moves_->topLevelItem(i);
        // Past the last row the lookup gives null; the new item appends itself to the tree and so
        // lands at index i.
        if (row == nullptr) {
            row = new QTreeWidgetItem(moves_);
            row->setTextAlignment(kOutFirst, Qt::AlignRight | Qt::AlignVCenter);
            row->setTextAlignment(kPoints, Qt::AlignRight | Qt::AlignVCenter);
        }
        const bool best = i == figures.Best;
        const QString sentence =
            (best ? QStringLiteral("Best: ") : QString()) +
            (figures.LookAhead ? FiguresWords(state, move) : MoveWords(state, move.Move));
        row->setText(kMove, MoveWords(state, move.Move));
        row->setText(kOutFirst, OutFirstWords(move));
        row->setText(kPoints, PointsWords(move));
        // Font and sentence are set again for best and other rows alike, because a reused row may
        // have been the best one at the last call.
        for (int c = 0; c < kColumns; ++c) {
            row->setData(c, Qt::AccessibleTextRole, sentence);
            row->setToolTip(c, sentence);
            QFont font = moves_->font();
            font.setBold(best);
            row->setFont(c, font);
        }
    }
}

// Adds up the parts at the panel's present width, since the wrapped label's height depends on it.
// An empty list still gets room for one row, measured by the font. With 5 rows of 20 pixels, a
// header of 24 and a frame of 1, the list takes 24 + 100 + 2 = 126.
int CoachPanel::WholeHeight() const {
    const int rows = std::max(1, moves_->topLevelItemCount());
    const int rowHeight =
        moves_->sizeHintForRow(0) > 0 ? moves_->sizeHintForRow(0) : moves_->fontMetrics().height();
    const int list =
        moves_->header()->sizeHint().height() + rows * rowHeight + 2 * moves_->frameWidth();
    // The dock's height less its body's is what the title bar and frame take.
    return height() - widget()->height() + widget()->layout()->contentsMargins().top() +
           widget()->layout()->contentsMargins().bottom() + widget()->layout()->spacing() +
           source_->heightForWidth(source_->width()) + list;
}

void CoachPanel::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the dock open until the signal's receiver hides it.
    event->ignore();
    emit CloseAsked();
}

void CoachPanel::Clear() {
    moves_->clear();
    source_->setText(AskWords());
    source_->setAccessibleName(AskWords());
}

}  // namespace bsz
