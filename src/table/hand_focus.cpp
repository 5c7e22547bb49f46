/*
 * Keeps FocusedCard, a hand position counted from 1, in step with the human's window of rows.
 * FocusCard and MoveFocus move the frame and return the row the window should take; the state is
 * const here, so the caller must set that row. KeepFocusInView works the other way, leaving the
 * window alone and moving the frame into it. The remaining functions translate between window
 * places, hand positions and cards.
 */
#include "table/hand_focus.h"

#include <algorithm>
#include <span>

#include "geometry/hand_window.h"

namespace bsz {
namespace {

// The cards the frame may stand on: none once the human has left the hand, when his boxes
// show nothing.
int CardCount(const TableState& state) {
    return state.Players[0].Out ? 0 : state.Players[0].CardCount;
}

// A stored row below 1 counts as row 1, so the first place shown is a real hand position.
int16_t WindowRow(const TableState& state) {
    return std::max<int16_t>(state.Players[0].ScrollRow, 1);
}

int FirstShown(const TableState& state) { return FirstPlaceShown(WindowRow(state)); }

}  // namespace

int FocusedCard(const TableState& state, const ControlsModel& controls) {
    // FocusedCard in the controls is not reset when the hand empties, so the count decides whether
    // it means anything.
    return CardCount(state) > 0 ? controls.FocusedCard : 0;
}

int ShownPlace(const TableState& state, int handPos) {
    const int16_t row = WindowRow(state);
    return IsShown(row, handPos) ? WindowPlace(row, handPos) : -1;
}

int16_t FocusCard(const TableState& state, ControlsModel& controls, int handPos) {
    const int count = CardCount(state);
    const int16_t shown = WindowRow(state);
    if (count == 0) {
        return shown;
    }
    controls.FocusedCard = std::clamp(handPos, 1, count);
    // The window moves by as few rows as show the card: up to its row, or down until its
    // row is the lower one.
    const int row = HandRow(controls.FocusedCard);
    // With 11 cards and row 1 on top, position 8 lies in row 3, so lowerRow is 2 and the window
    // moves to row 2. The cap at LastScrollRow pulls back a window left too far down for its hand.
    const int lowerRow = row - (kRowsShown - 1);
    return static_cast<int16_t>(
        std::min<int>(row < shown ? row : std::max<int>(shown, lowerRow), LastScrollRow(count)));
}

// Steps past either end are left to FocusCard's clamp: RowDown from 5 in a hand of 7 asks for 8
// and lands on 7.
int16_t MoveFocus(const TableState& state, ControlsModel& controls, FocusMove move) {
    const int at = controls.FocusedCard;
    switch (move) {
        case FocusMove::PreviousCard:
            return FocusCard(state, controls, at - 1);
        case FocusMove::NextCard:
            return FocusCard(state, controls, at + 1);
        case FocusMove::RowUp:
            return FocusCard(state, controls, at - kPlacesPerRow);
        case FocusMove::RowDown:
            return FocusCard(state, controls, at + kPlacesPerRow);
        case FocusMove::FirstCard:
            return FocusCard(state, controls, 1);
        case FocusMove::LastCard:
            return FocusCard(state, controls, CardCount(state));
    }
    return WindowRow(state);
}

void FocusClickedPlace(const TableState& state, ControlsModel& controls, int place) {
    // place counts from 0. A place beyond the last card leaves the frame where it was.
    const int handPos = FirstShown(state) + place;
    if (handPos <= CardCount(state)) {
        controls.FocusedCard = handPos;
    }
}

bool KeepFocusInView(const TableState& state, ControlsModel& controls) {
    const int count = CardCount(state);
    if (count == 0) {
        return false;
    }
    const int first = FirstShown(state);
    // The upper bound is the window's end or the hand's, whichever comes first: 8 cards from row 2
    // give 4 to 8, so a frame on 2 moves to 4. The window must already be on the hand, since clamp
    // needs its bounds in order.
    const int moved =
        std::clamp(controls.FocusedCard, first, std::min(first + kPlacesShown - 1, count));
    if (moved == controls.FocusedCard) {
        return false;
    }
    controls.FocusedCard = moved;
    return true;
}

int CardAtPlace(const TableState& state, int place) {
    if (place < 0 || place >= kPlacesShown) {
        return 0;
    }
    const std::span<const int16_t> hand = state.Hands.InOrder(0);
    const int handPos = FirstShown(state) + place;
    // Hand positions count from 1 and the span from 0, hence the subtraction.
    return handPos <= static_cast<int>(hand.size()) ? hand[static_cast<std::size_t>(handPos - 1)]
                                                    : 0;
}

int PlaceOfCard(const TableState& state, int card) {
    // The number is checked before it indexes Cards; owner 0 is the human.
    if (card < 1 || card > kCardCount || state.Cards[card].Owner != 0) {
        return -1;
    }
    return ShownPlace(state, state.Cards[card].HandPos);
}

int FocusedDisplay(const TableState& state, const ControlsModel& controls) {
    return FocusedCard(state, controls) > 0 ? ShownPlace(state, controls.FocusedCard) : 0;
}

}  // namespace bsz
