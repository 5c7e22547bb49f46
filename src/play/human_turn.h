// The human's moves, all by double-click: a card of his hand plays it when the rules allow
// it, the draw pile draws one card or passes, the play pile only beeps. A refused move is
// answered by the warning beep, and a card the rules refuse is reported as well. Each move
// hands the table back to the turn loop.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Whether the table waits for the human's move: a game is on, its first card is up, the
// turn is his and the turn loop has handed the table to him.
bool HumanToPlay(const TableState& state);

// The card a double-click on Display(k) would play now, or 0 when it would be refused or
// find no card there. Asking changes nothing.
int CardPlayableAt(const TableState& state, int k);

// A double-click on Display(k).
void CardDoubleClicked(GameContext& ctx, int k);
// A double-click on the draw pile.
void DrawPileDoubleClicked(GameContext& ctx);
// A double-click on the play pile.
void PlayPileDoubleClicked(GameContext& ctx);

}  // namespace bsz
