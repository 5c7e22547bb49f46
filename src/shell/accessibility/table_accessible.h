// The table as assistive technology sees it. The table widget paints everything itself, so
// its accessible interface lists what it shows as children of its own: the human's hand
// with a child for each card (press: play it), the play pile, the colour label, the draw
// pile (press: draw or pass), the direction of play, each seat, the score sheet's lines,
// the hint while it stands and the game log's newest lines, each told as it comes.
// Presses call the same handlers as the mouse, where a click would reach them.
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

// Tells assistive technology that the game log has a new line: the table's newest. It
// becomes a notice of its own in the log's part, told as it comes.
void TellLogChanged(ReadableTable& table);

// Tells assistive technology what the hint standing on the table points to.
void TellHint(ReadableTable& table);

}  // namespace bsz
