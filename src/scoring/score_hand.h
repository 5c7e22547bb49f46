// The end of a hand: what the opponents held, who went out and deals next, every seat's
// hand total under the special cards' rules, the complaints of the heavy losers, and the
// score sheet with the new game scores. Points are bad; the winner scores nothing.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Settles the hand just over and leaves the score sheet up with its timer running.
void ScoreHand(GameContext& ctx);

}  // namespace bsz
