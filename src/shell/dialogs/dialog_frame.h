// What the four small dialogs share: a fixed window without a close button, placed at a
// fixed offset from the main window, lettered in the dialogs' font. Positions and sizes
// are in twips, as the game's layout gives them, at the table's own size; a dialog grows
// with the table as it opens (over_table.h).
#pragma once

#include <QRect>

#include "geometry/layout.h"
#include "shell/drawing/pixels.h"

class QDialog;

namespace bsz {

struct DialogDesign {
    // From the main window's top-left corner (its frame's) to the dialog's.
    int LeftOffset = 0;
    int TopOffset = 0;
    // The window's size; the title bar, when there is one, comes on top.
    int Width = 0;
    int Height = 0;
    // Empty: no title bar at all.
    const char* Caption = "";
    // The system's window colour instead of the dialog colour.
    bool WindowBackground = false;
    // The arrow pointer whatever the main window shows.
    bool ArrowPointer = false;
};

// Gives the dialog its window, look and place; its parent is the main window.
void SetUpDialog(QDialog& dialog, const DialogDesign& design);

}  // namespace bsz
