// The draw pile: Shuffle rebuilds it from every card in no hand, TakeTopCard draws from
// it and reshuffles the played cards when it runs out.
#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace bsz {

void Shuffle(GameContext& ctx);

// The top card of the draw pile, taken off it; 0 when no card is left even after a
// reshuffle. The caller gives the card its owner and place.
int16_t TakeTopCard(GameContext& ctx);

}  // namespace bsz
