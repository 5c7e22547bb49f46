// The About box: the game's name and version on the green table, a few words on the game
// and its history, and a scatter of its special cards down the left side. It is modal and
// closes with its OK button.
#pragma once

#include <QDialog>
#include <array>

class QWidget;

namespace bsz {

class PictureWidget;

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* mainWindow);

    // Image1..Image11 at 0..10.
    const std::array<PictureWidget*, 11>& Images() const { return images_; }

private:
    std::array<PictureWidget*, 11> images_{};
};

// Shows the About box over the main window and returns when it is closed.
void ShowAbout(QWidget* mainWindow);

}  // namespace bsz
