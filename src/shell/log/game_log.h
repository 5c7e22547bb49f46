// The game log: a side panel beside the table that tells in plain words what happened,
// one line an event, the newest at the bottom and in view while the player has not
// scrolled back to read. It never takes the focus from the table and never holds play.
#pragma once

#include <QDockWidget>
#include <QStringList>

class QPlainTextEdit;

namespace bsz {

class GameLog : public QDockWidget {
    Q_OBJECT

public:
    explicit GameLog(QWidget* parent = nullptr);

    void Add(const QString& line);
    // Lines of a game continued from an earlier run, put back as they were, untold.
    void Restore(const QStringList& lines);
    QPlainTextEdit* Lines() const { return lines_; }

signals:
    // A line has joined the log, the newest.
    void LineAdded(const QString& line);

private:
    QPlainTextEdit* lines_ = nullptr;
    bool following_ = true;
};

}  // namespace bsz
