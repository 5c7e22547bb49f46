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
    state.TopCard = static_cast<int16_t>(n);
    const char draw = state.Cards[n].DrawValue;
    state.TopDraw = draw == kNoLetter ? kNothingPending : draw;
}

void PutFaceInForce(TableState& state, int n) { state.TopFace = state.Cards[n].Face; }

void NameColorInForce(TableState& state, char color) { state.TopColor = color; }

void ClearColorInForce(TableState& state) { state.TopColor = kNoColor; }

void PutPowerInForce(TableState& state, char power) { state.TopPower = power; }

void SpendPower(TableState& state) { state.TopPower = kNone; }

void RecordAttacker(TableState& state, int seat) { state.Attacker = static_cast<int16_t>(seat); }

void KeepAttackerAtTable(TableState& state) {
    if (state.Attacker > state.NumOppos) {
        state.Attacker = kNoAttacker;
    }
}

// The first card keeps its place in no hand, while every card played is marked played.
bool FirstCardOnTop(const TableState& state) {
    return state.TopCard != 0 && state.Cards[state.TopCard].Owner == kInDrawPile;
}

void StartImmediateDraw(TableState& state, int attacker, int count) {
    RecordAttacker(state, attacker);
    SetPendingDraw(state, count);
    state.TopPower = power::kDrawNow;
}

void AddToPendingDraw(TableState& state, int count) {
    SetPendingDraw(state, PendingCount(state.TopDraw) + count);
}

void SetPendingDraw(TableState& state, int count) { state.TopDraw = DrawLetter(count); }

void ClearPendingDraw(TableState& state) { state.TopDraw = kNothingPending; }

void CancelPendingDraw(TableState& state) {
    state.TopPower = power::kMagicRed5;
    ClearPendingDraw(state);
}

}  // namespace bsz
