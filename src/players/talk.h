// Table talk: whether a persona remarks on what just happened, and which line it says.
// Every operation draws its random numbers whether Talk is on or off, so that a game
// plays the same either way; only Squawk looks at the option. Where nobody follows the play
// (GameContext::Followed false) nothing is said and no number drawn. Chances are 32-bit floats.
#pragma once

#include "game/game_context.h"

namespace bsz {

// The talk itself, where somebody follows the play to hear it.
namespace heard {
void TalkDraw2Chain(GameContext& ctx, int seat);
void TalkRefusal(GameContext& ctx, int seat);
void TalkAttack(GameContext& ctx, int mode, int attacker, int cards);
void TalkVictim(GameContext& ctx, int victim, int cards);
void TalkBystander(GameContext& ctx, int victim, int attacker, int cards);
void TalkDropOut(GameContext& ctx, int gone, int other);
void TalkScore(GameContext& ctx, int seat, float ratio);
}  // namespace heard

// The seat playing the 2nd to 16th Draw 2 (or Spreader) in a row.
inline void TalkDraw2Chain(GameContext& ctx, int seat) {
    if (ctx.Followed) {
        heard::TalkDraw2Chain(ctx, seat);
    }
}
// The seat playing the 2nd to 12th plain Reverse in a row.
inline void TalkRefusal(GameContext& ctx, int seat) {
    if (ctx.Followed) {
        heard::TalkRefusal(ctx, seat);
    }
}
// The attacker of a draw of 3 or more: when the card is played (mode 1) and after the
// victim has drawn (mode 2).
inline void TalkAttack(GameContext& ctx, int mode, int attacker, int cards) {
    if (ctx.Followed) {
        heard::TalkAttack(ctx, mode, attacker, cards);
    }
}
// The victim that has just drawn 3 or more cards.
inline void TalkVictim(GameContext& ctx, int victim, int cards) {
    if (ctx.Followed) {
        heard::TalkVictim(ctx, victim, cards);
    }
}
// A third computer seat, sometimes answered by a fourth, on a victim's draw of 3 or more.
inline void TalkBystander(GameContext& ctx, int victim, int attacker, int cards) {
    if (ctx.Followed) {
        heard::TalkBystander(ctx, victim, attacker, cards);
    }
}
// A third computer seat on a seat that has just dropped out of the hand.
inline void TalkDropOut(GameContext& ctx, int gone, int other) {
    if (ctx.Followed) {
        heard::TalkDropOut(ctx, gone, other);
    }
}
// A computer seat whose hand scored badly, by its ratio to the reference total.
inline void TalkScore(GameContext& ctx, int seat, float ratio) {
    if (ctx.Followed) {
        heard::TalkScore(ctx, seat, ratio);
    }
}

}  // namespace bsz
