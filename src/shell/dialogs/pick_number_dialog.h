// The number-of-opponents dialog: six option buttons 2..7 with the current number
// preselected, OK and Cancel. A digit from 2 to 7 chooses its button.
#pragma once

#include <QDialog>
#include <array>

class QKeyEvent;
class QRadioButton;
class QWidget;

namespace bsz {

class PickNumberDialog : public QDialog {
    Q_OBJECT

public:
    PickNumberDialog(int current, QWidget* mainWindow);

    // The number chosen, or the current one after Cancel.
    int Answer() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int current_;
    std::array<QRadioButton*, 6> choices_{};
};

// Shows the dialog modally over the main window and returns its answer (2..7).
int ShowPickNumber(QWidget* mainWindow, int current);

}  // namespace bsz
