// The Bastard Cards: the Holy Defender, the Quitter, the Fucker and the Shitter. A seat
// that gathers all four wins the hand on the spot, with nothing left to score.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Ends the hand, after a box that says so, when one seat holds all four.
void CheckBastardCards(GameContext& ctx);

}  // namespace bsz
