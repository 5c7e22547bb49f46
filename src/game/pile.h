// What the play pile holds in force: the colour, face and power on top, the count waiting
// to be drawn, the attacker behind it and the last card played. This module alone writes
// them; nothing pending is always kNothingPending, no power always kNone.
#pragma once

#include "cards/table_state.h"

namespace bsz {

// No count waits to be drawn.
inline bool NothingPending(const TableState& state) { return PendingCount(state.TopDraw) == 0; }

// Card n lies on top with nothing before it: its colour, face and power are in force.
void PutCardInForce(TableState& state, int n);
// The first card of a hand is turned up: its colour, face and power are in force, and
// its draw count is pending.
void TurnUpFirstCard(TableState& state, int n);
// The power a card puts in force: its own, or none.
inline char PowerOf(const CardRecord& c) { return c.Power == kNoLetter ? kNone : c.Power; }

// Card n is played on the pile: its colour, face and power come into force, except the
// face below a Mystery Draw and the power a defender answers, which stay. Written here, where
// every card played reads it.
inline void PutPlayedCardInForce(TableState& state, int n) {
    const CardRecord& c = state.Cards[n];
    state.TopColor = c.Color;
    if (n != card::kMysteryDraw) {
        state.TopFace = c.Face;
    }
    if (!IsDefender(n)) {
        state.TopPower = PowerOf(c);
    }
    // The Quitter has no effect between two players.
    if (n == card::kQuitter && state.PlayersIn == 2) {
        state.TopPower = kNone;
    }
}
// The same for a card that is no Mystery Draw, no defender and no Quitter, as nearly every
// card played: its colour, face and power come into force, and nothing stays.
inline void PutPlainCardInForce(TableState& state, int n) {
    const CardRecord& c = state.Cards[n];
    state.TopColor = c.Color;
    state.TopFace = c.Face;
    state.TopPower = PowerOf(c);
}
// The Mystery Draw's own face comes into force once its count has been read off the face
// it was played on.
void PutFaceInForce(TableState& state, int n);
// A colour is named for the wild card in force.
void NameColorInForce(TableState& state, char color);
// A new game: no card lies in force yet, and no colour with it.
void ClearColorInForce(TableState& state);

// The setters of the pile in force below are asked at nearly every move, and are written
// here, where the moves read them.

// A card's effect puts a power in force over its own.
inline void PutPowerInForce(TableState& state, char power) { state.TopPower = power; }
// The power in force has done its work or been turned aside: none is in force.
inline void SpendPower(TableState& state) { state.TopPower = kNone; }

// The seat is the one behind the attack in force.
inline void RecordAttacker(TableState& state, int seat) {
    state.Attacker = static_cast<int16_t>(seat);
}
// An attacker left over from a larger table would name a seat nobody sits at: it is
// forgotten, and no seat is blamed for what it left in force.
void KeepAttackerAtTable(TableState& state);
// The card on top was turned up to start the hand and nobody has played since: a draw
// it forces is the first card's doing, whoever Attacker names. The first card keeps its
// place in no hand, while every card played is marked played.
inline bool FirstCardOnTop(const TableState& state) {
    return state.TopCard != 0 && state.Cards[state.TopCard].Owner == kInDrawPile;
}

// The count pending is the one given (a Mystery Draw's, read off the face below).
inline void SetPendingDraw(TableState& state, int count) { state.TopDraw = DrawLetter(count); }
// The seat attacks with a draw of count cards that the next seat takes at once.
inline void StartImmediateDraw(TableState& state, int attacker, int count) {
    RecordAttacker(state, attacker);
    SetPendingDraw(state, count);
    state.TopPower = power::kDrawNow;
}
// A wild draw stacks its count on the count pending.
inline void AddToPendingDraw(TableState& state, int count) {
    SetPendingDraw(state, PendingCount(state.TopDraw) + count);
}
// The count pending has been drawn or split, or there is none: nothing is pending.
inline void ClearPendingDraw(TableState& state) { state.TopDraw = kNothingPending; }
// The Magic Red 5 on the Brimstone: the whole count is gone and the 5's power stays.
void CancelPendingDraw(TableState& state);

// Card n was the last card played: it lies on top, and the flags that name the Brimstone
// and the Holy Defender on top follow it. Written here, where every card played reads it.
inline void RecordLastPlayed(TableState& state, int n) {
    state.TopCard = static_cast<int16_t>(n);
    state.BrimstoneOnTop = n == card::kBrimstone;
    state.DefenderOnTop = n == card::kHolyDefender;
}

}  // namespace bsz
