// The table as assistive technology sees it. The table widget paints everything itself, so
// its accessible interface lists what it shows as children of its own: the human's hand
// with a child for each card (press: play it), the play pile, the colour label, the draw
// pile (press: draw or pass), the direction of play, each seat and the score sheet's
// lines. Presses call the same handlers as the mouse, after the caller has returned.
#pragma once

namespace bsz {

class TableWidget;

// Lets Qt build the table widget's accessible interface; once per program is enough.
void InstallTableAccessibility();

// Tells assistive technology which card has the keyboard focus now.
void TellFocusedCard(TableWidget& table);

// Tells assistive technology what the table shows differently since it last told it: a
// name that changed, parts that came or went.
void TellTableChanged(TableWidget& table);

}  // namespace bsz
