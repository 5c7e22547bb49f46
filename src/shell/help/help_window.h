// The card help window: twenty card pictures, each with a "?" button, and the help entry
// of the button last pressed printed underneath. It is modeless, so the game goes on
// while it is open; there is only ever one, and asking for it again brings it forward.
#pragma once

#include <QWidget>
#include <array>

#include "cards/table_state.h"
#include "shell/help/help_texts.h"

class QLabel;
class QPushButton;

namespace bsz {

class PictureWidget;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // The titles are taken from the state's card names when the window is made.
    HelpWindow(const TableState& state, QWidget* mainWindow);

    QPushButton* HelpButton(int k) const;
    PictureWidget* CardPicture(int k) const;
    PictureWidget* Arrow() const { return arrow_; }
    QLabel* CardName() const { return cardName_; }
    QLabel* CardDesc() const { return cardDesc_; }
    QPushButton* ExitButton() const { return exit_; }

signals:
    // The window has closed; it is destroyed right after.
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowEntry(int k);

    std::array<QString, kHelpEntryCount> titles_;
    std::array<QPushButton*, kHelpEntryCount> helpButtons_{};
    std::array<PictureWidget*, kHelpEntryCount> pictures_{};
    PictureWidget* arrow_ = nullptr;
    QLabel* cardName_ = nullptr;
    QLabel* cardDesc_ = nullptr;
    QPushButton* exit_ = nullptr;
};

// Shows the help window beside the main window without blocking, or brings the open one
// forward (raised and active). Connect to its Closed signal to learn when it goes.
HelpWindow* ShowCardHelp(QWidget* mainWindow, const TableState& state);

// Whether the help window is open; play waits between turns while it is.
bool CardHelpOpen();

}  // namespace bsz
