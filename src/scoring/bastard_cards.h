// The Bastard Cards: the Holy Defender, the Quitter, the Fucker and the Shitter. A seat
// that gathers all four wins the hand on the spot, with nothing left to score.
#pragma once

#include "cards/card_kinds.h"
#include "game/game_context.h"

namespace bsz {

// Ends the hand, after a box that says so, when one seat holds all four.
void SettleBastardCards(GameContext& ctx);

// The same, asked after every move: most often the Holy Defender and the Shitter lie apart,
// or in no hand, which two comparisons tell without a call.
inline void CheckBastardCards(GameContext& ctx) {
    const int16_t defenderOwner = ctx.State.Cards[card::kHolyDefender].Owner;
    if (defenderOwner >= 0 && ctx.State.Cards[card::kShitter].Owner == defenderOwner) {
        SettleBastardCards(ctx);
    }
}

}  // namespace bsz
