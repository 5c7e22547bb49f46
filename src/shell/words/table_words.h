// What the table says in words to assistive technology: each card by the name the card
// help and the score sheet give it, the piles, the colour label, the seats and the sheet's
// lines, read from what the table shows.
#pragma once

#include <QString>

#include "cards/controls_model.h"
#include "cards/table_state.h"

namespace bsz {

// The name of a card of the catalog, such as "Red 7", "Wild Draw 4" or "Brimstone".
QString CardName(const TableState& state, int card);
// The name of the card a picture id shows, or an empty text for no card face.
QString PictureName(const TableState& state, PictureId picture);

// "3 of 11": where a card stands in the human's hand.
QString HandPlace(const TableState& state, int handPos);

// "Play pile: Red 7", and the colour in force when the colour label shows it.
QString PlayPileWords(const TableState& state, const ControlsModel& controls);
// "Colour in force: Blue".
QString ColorLabelWords(const ControlsModel& controls);
// "Draw pile", and "empty" when only its outline is left.
QString DrawPileWords(const ControlsModel& controls);
// What a press on the draw pile does now: draw a card, pass, or take a pending count.
QString DrawPileAction(const TableState& state);
// The note by the player's turn when a wild draw's count waits on him.
QString CountOnHumanWords(int count);
// "Play goes clockwise" or "Play goes counter-clockwise".
QString DirectionWords(const ControlsModel& controls);
// "Death: 5 cards, playing now" or "Tester: 3 cards, out of the hand".
QString SeatWords(const TableState& state, const ControlsModel& controls, int seat);
// One printed line of the score sheet, each text with the meaning of its column: "Player
// Total" for the heading, "Tester: this hand 20, total 120" for a player's line.
QString SheetLineWords(const SheetLine& line);
// What the hint frames on the table: "Hint: play the Red 7", "Hint: scroll your hand to
// the Red 7", "Hint: draw a card"; an empty text when no hint stands.
QString HintWords(const TableState& state, const ControlsModel& controls);

}  // namespace bsz
