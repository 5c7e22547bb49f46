// The colour dialog after a wild card: four coloured buttons, Red, Green, Blue and Yellow,
// each lying on a swatch of its colour. The colour in force, when it is one of the four,
// is preselected; a click on a button is the only answer. From the keyboard, a colour's
// initial answers it, the arrows go from button to button and Enter or Space answers the
// one in focus.
#pragma once

#include <QDialog>
#include <array>

class QKeyEvent;
class QPushButton;

class QWidget;

namespace bsz {

class NewColorDialog : public QDialog {
    Q_OBJECT

public:
    NewColorDialog(char topColor, QWidget* mainWindow);

    // 'R', 'G', 'B' or 'Y'.
    char Answer() const { return answer_; }

    // Only the colour buttons close it: Escape and closing the window do nothing.
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The buttons' own arrows would follow the focus chain, not the window's two rows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeKey(const QKeyEvent& key);

    // The four buttons in the order of the letters "RGBY".
    std::array<QPushButton*, 4> buttons_{};
    // Stands only if the dialog's loop is ended from outside; the table would take Red
    // for an answer it cannot use as well.
    char answer_ = 'R';
};

// Shows the dialog modally over the main window and returns the colour letter chosen.
char ShowNewColor(QWidget* mainWindow, char topColor);

}  // namespace bsz
