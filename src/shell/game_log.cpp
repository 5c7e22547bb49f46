#include "shell/game_log.h"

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
    lines_->setFocusPolicy(Qt::ClickFocus);
    lines_->setMaximumBlockCount(kKeptLines);
    lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines_->setMinimumWidth(kLogWidth);
    lines_->setMaximumWidth(kLogWidth);
    setWidget(lines_);
}

void GameLog::Add(const QString& line) {
    QScrollBar* bar = lines_->verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    const int keptPlace = bar->value();
    lines_->appendPlainText(line);
    // A player reading back keeps his place; otherwise the newest line shows.
    bar->setValue(following ? bar->maximum() : keptPlace);
}

}  // namespace bsz
