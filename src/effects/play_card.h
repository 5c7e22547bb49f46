// Playing a card: it flies to the pile, the hand closes up, its colour, face and power
// come into force (a wild card has its colour named), and its effect is carried out at
// once: turn order, attacks, victims and the draws that happen on the spot. What the
// power leaves pending is settled afterwards by ResolvePending.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Plays a card the seat holds and has been allowed to play.
void PlayCard(GameContext& ctx, int card, int seat);

// What the card just played does now; s is the seat counted as its player.
void ApplyEffect(GameContext& ctx, int card, int s);

// Turns every card of the seat's hand face up for everybody to see.
void ExposeHand(GameContext& ctx, int seat);

}  // namespace bsz
