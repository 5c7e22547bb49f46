// The victim dialog: the opponents listed in seat order with no line selected, and OK.
// The answer is the seat of the chosen line, or 0 when none was chosen.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QWidget;

namespace bsz {

class GetEmDialog : public QDialog {
    Q_OBJECT

public:
    GetEmDialog(const std::vector<std::string>& opponentNames, QWidget* mainWindow);

    int Answer() const;

    // OK is the only way out: Escape and closing the window do nothing.
    void reject() override {}

private:
    QListWidget* victims_ = nullptr;
};

// Shows the dialog modally over the main window. The names are those of seats 1..n in
// order; the answer is a seat 1..n, or 0.
int ShowGetEm(QWidget* mainWindow, const std::vector<std::string>& opponentNames);

}  // namespace bsz
