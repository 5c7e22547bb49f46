// The deal-count dialog: a scroll bar from 5 to 15 that always opens at 7, a big figure
// that follows it, and OK.
#pragma once

#include <QDialog>

class QScrollBar;
class QWidget;

namespace bsz {

class DealHowManyDialog : public QDialog {
    Q_OBJECT

public:
    explicit DealHowManyDialog(QWidget* mainWindow);

    int Answer() const;

    // OK is the only way out: Escape and closing the window do nothing.
    void reject() override {}

private:
    QScrollBar* scroller_ = nullptr;
};

// Shows the dialog modally over the main window and returns the count chosen (5..15).
int ShowDealHowMany(QWidget* mainWindow);

}  // namespace bsz
