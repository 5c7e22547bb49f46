#include "table/seat_marks.h"

namespace bsz {

void MarkSeats(const TableState& state, ControlsModel& controls) {
    for (int slot = 0; slot <= kMaxSeat; ++slot) {
        controls.PlayerName[slot].InTurn = false;
        controls.PlayerName[slot].Out = false;
    }
    if (!state.GameInProgress) {
        return;
    }
    // Nobody is in turn while the cards are dealt, before the first card is up, or once
    // the hand is over.
    const bool playing = !state.Dealing && !state.HandOver && state.TopColor != kNoColor &&
                         state.TopColor != kNoLetter;
    for (int s = 0; s <= state.NumOppos; ++s) {
        const PlayerRecord& player = state.Players[s];
        Label& name = controls.PlayerName[player.Slot];
        name.Out = player.Out;
        name.InTurn = playing && !player.Out && state.CurrentPlayer == s;
    }
}

}  // namespace bsz
