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

// Flies a card of the seat's hand to the play pile, which then shows it. The card is
// still in the hand.
void FlyToPile(GameContext& ctx, int card, int seat);
// Flies a card just given to the seat (counted in CardCount) into its last place.
void FlyToHand(GameContext& ctx, int card, int seat);
// Puts a card just given to the seat into its last place without a flight.
void FlyToHandFast(GameContext& ctx, int card, int seat);
// Shows a held card face up in its owner's hand for one reveal wait.
void RevealCard(GameContext& ctx, int card);
// Redraws the table and waits one pause.
void Pause(GameContext& ctx);

}  // namespace bsz
