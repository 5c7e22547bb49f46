// The statistics window: the player's record in total, by number of opponents and by mode,
// and the personas he has met, the most successful first. Reset empties the record after
// asking.
#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;
class QWidget;

namespace bsz {

class Platform;

class StatisticsDialog : public QDialog {
    Q_OBJECT

public:
    StatisticsDialog(Platform& ui, QWidget* mainWindow);

    QTableWidget* Record() const { return record_; }
    QTableWidget* Opponents() const { return opponents_; }

private:
    void Fill();
    void AskReset();

    Platform& ui_;
    QTableWidget* record_ = nullptr;
    QLabel* opponentsHeading_ = nullptr;
    QTableWidget* opponents_ = nullptr;
};

// Shows the statistics modally over the main window.
void ShowStatistics(QWidget* mainWindow, Platform& ui);

}  // namespace bsz
