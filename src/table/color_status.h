// The colour label beside the piles names the colour in force on the colour's own ground.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Shows TopColor in ColorStatus; any letter but R, G, B and Y leaves the label as it was.
void PaintColorInForce(GameContext& ctx);

// The same where anything is painted: every card played asks, so a platform that paints
// nothing answers without a call.
inline void ShowColorInForce(GameContext& ctx) {
    if (ctx.Paints) {
        PaintColorInForce(ctx);
    }
}

}  // namespace bsz
