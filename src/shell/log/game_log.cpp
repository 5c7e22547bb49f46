#include "shell/log/game_log.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace bsz {
namespace {

// A long game writes thousands of lines; the oldest go so that the log stays light.
constexpr int kKeptLines = 3000;
constexpr int kLogWidth = 280;

}  // namespace

GameLog::GameLog(QWidget* parent)
    : QDockWidget(QStringLiteral("Game Log"), parent), lines_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("GameLog"));
    // A fixed panel: it is shown and hidden from the Options menu.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::RightDockWidgetArea);
    lines_->setObjectName(QStringLiteral("GameLogLines"));
    lines_->setAccessibleName(QStringLiteral("Game log"));
    lines_->setReadOnly(true);
    // The keys belong to the table and the menus: Ctrl+C stays Show Cards, never Copy.
    lines_->setFocusPolicy(Qt::NoFocus);
    lines_->setMaximumBlockCount(kKeptLines);
    lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Read at length, so in the table's face but not in its bold; the rest of the face
    // still comes from the window.
    QFont plain;
    plain.setWeight(QFont::Normal);
    lines_->setFont(plain);
    lines_->setPlaceholderText(
        QStringLiteral("What happens at the table is told here. Game \u2192 New Game\u2026 "
                       "deals the first hand."));
    lines_->setMinimumWidth(kLogWidth);
    lines_->setMaximumWidth(kLogWidth);
    setWidget(lines_);

    // The wrapped lines are laid out after they are added, so the log follows its scroll
    // bar's range as it grows, while the player has not scrolled back to read.
    QScrollBar* bar = lines_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { following_ = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (following_) {
            bar->setValue(maximum);
        }
    });
}

void GameLog::Add(const QString& line) {
    lines_->appendPlainText(line);
    if (following_) {
        lines_->verticalScrollBar()->setValue(lines_->verticalScrollBar()->maximum());
    }
    emit LineAdded(line);
}

void GameLog::Restore(const QStringList& lines) {
    for (const QString& line : lines) {
        lines_->appendPlainText(line);
    }
}

}  // namespace bsz
