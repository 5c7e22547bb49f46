// The human's moves, all by double-click: a card of his hand plays it when the rules allow
// it, the draw pile draws one card or passes, the play pile only beeps. A refused move is
// answered by the warning beep alone. Each move hands the table back to the turn loop.
#pragma once

#include "game/game_context.h"

namespace bsz {

// A double-click on Display(k).
void CardDoubleClicked(GameContext& ctx, int k);
// A double-click on the draw pile.
void DrawPileDoubleClicked(GameContext& ctx);
// A double-click on the play pile.
void PlayPileDoubleClicked(GameContext& ctx);

}  // namespace bsz
