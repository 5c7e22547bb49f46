// Cards move visibly: a played card flies from its place in the hand to the play pile, a
// drawn card flies face down from the draw pile into the hand, and a card that protects
// its holder is shown face up for a moment. The pace follows GameSpeed: a flight is a
// fixed number of redrawn frames, and the pauses are counted waits the platform maps to
// time. Where nothing is painted (Platform::Shows() false) a move keeps only what the table
// keeps, the windows' rows, and works out no frame; where nobody follows either
// (Platform::Followed() false) it keeps no row, and the reveals and pauses are skipped.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Frames of one flight: 49 slow, 33 normal, 17 fast.
constexpr int FlightFrames(int gameSpeed) { return (3 - gameSpeed) * 16 + 1; }
// The counted waits between turns and while a card is revealed.
long PauseIterations(int gameSpeed);
long RevealIterations(int gameSpeed);

// The moves as a table that is painted or followed makes them.
namespace on_table {
void FlyToPile(GameContext& ctx, int card, int seat);
void FlyToHand(GameContext& ctx, int card, int seat);
void FlyToHandFast(GameContext& ctx, int card, int seat);
void RevealCard(GameContext& ctx, int card);
void Pause(GameContext& ctx);
}  // namespace on_table

// Nothing painted and nobody following, as in a playout of the coach: a move is nothing at
// all, not even a call. The rules read no window's row; the coach's human sets his own
// before each of his clicks.
inline bool MovesUnseen(const GameContext& ctx) { return !ctx.Paints && !ctx.Followed; }

// Flies a card of the seat's hand to the play pile, which then shows it. The card is
// still in the hand.
inline void FlyToPile(GameContext& ctx, int card, int seat) {
    if (!MovesUnseen(ctx)) {
        on_table::FlyToPile(ctx, card, seat);
    }
}
// Flies a card just given to the seat (counted in CardCount) into its last place.
inline void FlyToHand(GameContext& ctx, int card, int seat) {
    if (!MovesUnseen(ctx)) {
        on_table::FlyToHand(ctx, card, seat);
    }
}
// Puts a card just given to the seat into its last place without a flight.
inline void FlyToHandFast(GameContext& ctx, int card, int seat) {
    if (!MovesUnseen(ctx)) {
        on_table::FlyToHandFast(ctx, card, seat);
    }
}
// Shows a held card face up in its owner's hand for one reveal wait; it ends face up or
// down as it was.
inline void RevealCard(GameContext& ctx, int card) {
    if (!MovesUnseen(ctx)) {
        on_table::RevealCard(ctx, card);
    }
}
// Redraws the table and waits one pause.
inline void Pause(GameContext& ctx) {
    if (!MovesUnseen(ctx)) {
        on_table::Pause(ctx);
    }
}

}  // namespace bsz
