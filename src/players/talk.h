// Table talk: whether a persona remarks on what just happened, and which line it says.
// Every operation draws its random numbers whether Talk is on or off, so that a game
// plays the same either way; only Squawk looks at the option. Where nobody follows the play
// (GameContext::Followed false) nothing is said and no number drawn. Chances are 32-bit floats.
#pragma once

#include "game/game_context.h"

namespace bsz {

// The seat playing the 2nd to 16th Draw 2 (or Spreader) in a row.
void TalkDraw2Chain(GameContext& ctx, int seat);
// The seat playing the 2nd to 12th plain Reverse in a row.
void TalkRefusal(GameContext& ctx, int seat);
// The attacker of a draw of 3 or more: when the card is played (mode 1) and after the
// victim has drawn (mode 2).
void TalkAttack(GameContext& ctx, int mode, int attacker, int cards);
// The victim that has just drawn 3 or more cards.
void TalkVictim(GameContext& ctx, int victim, int cards);
// A third computer seat, sometimes answered by a fourth, on a victim's draw of 3 or more.
void TalkBystander(GameContext& ctx, int victim, int attacker, int cards);
// A third computer seat on a seat that has just dropped out of the hand.
void TalkDropOut(GameContext& ctx, int gone, int other);
// A computer seat whose hand scored badly, by its ratio to the reference total.
void TalkScore(GameContext& ctx, int seat, float ratio);

}  // namespace bsz
