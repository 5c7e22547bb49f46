// The table as assistive technology sees it. The table widget paints everything itself, so
// its accessible interface lists what it shows as children of its own: the human's hand
// with a child for each card (press: play it), the play pile, the colour label, the draw
// pile (press: draw or pass), the direction of play, each seat, the score sheet's lines
// and the game log's newest line, whose every change is told. Presses call the same
// handlers as the mouse, where a click would reach them.
#pragma once

namespace bsz {

class ReadableTable;

// Lets Qt build the accessible interface of every widget that is a ReadableTable; once per
// program is enough.
void InstallTableAccessibility();

// Tells assistive technology which card has the keyboard focus now.
void TellFocusedCard(ReadableTable& table);

// Tells assistive technology what the table shows differently since it last told it: a
// name that changed, parts that came or went.
void TellTableChanged(ReadableTable& table);

// Tells assistive technology that the game log has a new line: the log's part takes it
// for its name.
void TellLogChanged(ReadableTable& table);

}  // namespace bsz
