// The victim dialog: the opponents it is given listed in seat order with no line selected,
// and OK. The answer is the seat of the chosen line, or 0 when none was chosen.
#pragma once

#include <QDialog>
#include <vector>

#include "game/platform.h"

class QListWidget;
class QWidget;

namespace bsz {

class GetEmDialog : public QDialog {
    Q_OBJECT

public:
    GetEmDialog(const std::vector<VictimLine>& victims, QWidget* mainWindow);

    int Answer() const;

    // OK is the only way out: Escape and closing the window do nothing.
    void reject() override {}

private:
    QListWidget* list_ = nullptr;
    // The seat of each line.
    std::vector<int> seats_;
};

// Shows the dialog modally over the main window; the answer is the seat of a line, or 0.
int ShowGetEm(QWidget* mainWindow, const std::vector<VictimLine>& victims);

}  // namespace bsz
