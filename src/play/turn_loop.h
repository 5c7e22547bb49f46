// The main loop of a hand: the computer seats take their turns one after another until
// the human has a card to play or the hand is over, which is then scored. Between turns
// the loop lets the window handle its events, and waits while the score sheet or the
// card help is open.
#pragma once

#include "game/game_context.h"

namespace bsz {

// A hand that has run this many passes of the turn loop can no longer end by itself: with
// most cards in the hands of seats that are out, the few left can circle between two
// players for ever. Real hands end well within a tenth of it.
inline constexpr int32_t kMaxTurnsPerHand = 2000;

// A move made at the table, the human's as well as a computer seat's, counts toward that
// cap: two players can pass the turn to and fro for ever with only the human moving.
inline void CountMove(TableState& state) { ++state.TurnsThisHand; }

// Whether the hand is stuck: nothing left to draw, nothing to reshuffle, and no seat still
// in the hand holding a card it may play.
bool HandIsBlocked(const TableState& state);

// Between two turns: lets the window handle its events, then sleeps while the score sheet
// or the card help holds play; where nobody follows, only the score sheet can.
void WaitWhilePlayIsHeld(GameContext& ctx);

void RunTurns(GameContext& ctx);

}  // namespace bsz
