// The start of every hand: the cards come back and are shuffled, old grudges fade, the
// dealer chooses or announces how many cards each seat gets, the cards go round the table
// and the first card is turned up with its effect.
#pragma once

#include "game/game_context.h"

namespace bsz {

// The busy-wait between two dealt cards, the same at every speed.
inline constexpr long kDealWait = 10000;

// Grudges fade each hand: the new value of a grudge g in hand m, never below 1.
int32_t DecayedGrudge(int32_t g, int m);

// Deals a new hand; the dealer is CurrentPlayer.
void StartHand(GameContext& ctx);

}  // namespace bsz
