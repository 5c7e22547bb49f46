// The colour label beside the piles names the colour in force on the colour's own ground.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Shows TopColor in ColorStatus; any letter but R, G, B and Y leaves the label as it was,
// and so does a platform that paints nothing.
void ShowColorInForce(GameContext& ctx);

}  // namespace bsz
