// The main loop of a hand: the computer seats take their turns one after another until
// the human has a card to play or the hand is over, which is then scored. Between turns
// the loop lets the window handle its events, and waits while the score sheet or the
// card help is open.
#pragma once

#include "game/game_context.h"

namespace bsz {

void RunTurns(GameContext& ctx);

}  // namespace bsz
