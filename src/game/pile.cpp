/*
 * Handles the changes to the pile in force that come at a hand's start, at a new table or from
 * particular cards.
 */
#include "game/pile.h"

namespace bsz {

void PutCardInForce(TableState& state, int n) {
    const CardRecord& c = state.Cards[n];
    state.TopColor = c.Color;
    state.TopFace = c.Face;
    state.TopPower = PowerOf(c);
}

void TurnUpFirstCard(TableState& state, int n) {
    PutCardInForce(state, n);
    // Owner is left alone, since FirstCardOnTop knows this card by its still belonging to the draw
    // pile.
    state.TopCard = static_cast<int16_t>(n);
    const char draw = state.Cards[n].DrawValue;
    state.TopDraw = draw == kNoLetter ? kNothingPending : draw;
}

void PutFaceInForce(TableState& state, int n) { state.TopFace = state.Cards[n].Face; }

void NameColorInForce(TableState& state, char color) { state.TopColor = color; }

void ClearColorInForce(TableState& state) { state.TopColor = kNoColor; }

void KeepAttackerAtTable(TableState& state) {
    // Seats run from 0 to NumOppos, so with three opponents an attacker at seat 4 is forgotten.
    if (state.Attacker > state.NumOppos) {
        state.Attacker = kNoAttacker;
    }
}

void CancelPendingDraw(TableState& state) {
    state.TopPower = power::kMagicRed5;
    ClearPendingDraw(state);
}

}  // namespace bsz
