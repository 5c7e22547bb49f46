// The keyboard's frame over the human's hand: the hand position it stands on, how the keys
// move it (a card, a row, either end), and the hand's window following it by as few rows as
// bring the framed card into view. When the hand or its window changes under the frame (a
// card played or drawn, the hand sorted, the window scrolled by its bar), the frame moves
// to the nearest card in view. The table widget forwards the keys and paints the frame.
#pragma once

#include <cstdint>

#include "cards/controls_model.h"
#include "cards/table_state.h"

namespace bsz {

enum class FocusMove { PreviousCard, NextCard, RowUp, RowDown, FirstCard, LastCard };

// The hand position of the framed card; 0 when the human holds no card.
int FocusedCard(const TableState& state, const ControlsModel& controls);

// The place (0..5) of the human's window that shows a hand position, or -1.
int ShownPlace(const TableState& state, int handPos);

// Puts the frame on a card of the human's hand (kept within the hand) and returns the
// scroll row that shows it: the window's own row when the card is in view, else the
// nearest row that shows it. Without cards nothing moves.
int16_t FocusCard(const TableState& state, ControlsModel& controls, int handPos);

// A key's move of the frame; returns the scroll row that shows the card it lands on.
int16_t MoveFocus(const TableState& state, ControlsModel& controls, FocusMove move);

// A double-click on place k of the human's window takes the frame along when a card of
// the hand stands there.
void FocusClickedPlace(const TableState& state, ControlsModel& controls, int place);

// Keeps the frame on a card in view after the hand or its window changed; true when it
// had to move.
bool KeepFocusInView(const TableState& state, ControlsModel& controls);

// The human's card box that playing the framed card presses: its place in the window, or
// the first place with no cards (it stands for the hand, as a double-click on it would);
// -1 when the framed card is not in view, so that a press never reaches a place the
// window does not show.
int FocusedDisplay(const TableState& state, const ControlsModel& controls);

// The card of the human's hand that place k of his window shows, or 0.
int CardAtPlace(const TableState& state, int place);

// The place of the human's window that shows a card of his hand now, or -1: a press kept
// through a wait follows its card to where the window shows it after the wait.
int PlaceOfCard(const TableState& state, int card);

}  // namespace bsz
