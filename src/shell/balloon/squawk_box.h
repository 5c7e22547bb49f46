// The speech balloon: a small frameless window beside the speaker's place with the
// persona's face, the speaker's name and the line. It takes no input and closes itself by its own
// timer, so the game reads each line at the pace the line's length sets. It is not modal: the main
// window stays live meanwhile, and the caller holds the game's commands back.
#pragma once

#include <QString>

#include "game/platform.h"

class QWidget;

namespace bsz {

// Shows a fresh balloon over the main window and returns once it has closed itself,
// after balloon.Milliseconds. The speaker's name heads the line.
void ShowSquawkBox(QWidget* mainWindow, const BalloonRequest& balloon, const QString& speaker);

}  // namespace bsz
