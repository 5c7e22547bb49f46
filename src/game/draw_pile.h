// The draw pile: ResetDeck puts the whole deck of the mode in it for a new game, Shuffle
// rebuilds it from every card in no hand, TakeTopCard draws from it and reshuffles the
// played cards when it runs out.
#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace bsz {

// Puts the cards of the mode in play into the draw pile and sets the points and powers
// that depend on the mode and on the number of opponents.
void ResetDeck(TableState& state);

void Shuffle(GameContext& ctx);

// The top card of the draw pile, taken off it, the played cards shuffled into it first
// when it is empty; 0 when no card is left even then.
int16_t TakeTopCardReshuffling(GameContext& ctx);

// The top card of the draw pile, taken off it; 0 when no card is left even after a
// reshuffle. The caller gives the card its owner and place. Nearly every draw finds the pile
// holding cards, and takes the top in a few instructions where it is drawn.
inline int16_t TakeTopCard(GameContext& ctx) {
    TableState& state = ctx.State;
    if (PileIsEmpty(state)) [[unlikely]] {
        return TakeTopCardReshuffling(ctx);
    }
    return TakePileTop(state);
}

}  // namespace bsz
