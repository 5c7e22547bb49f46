// The colour a computer seat names after a wild card, its own or the first card of a hand
// it dealt: the colour in which it holds the most points, less what it can see of that
// colour in the other hands.
#pragma once

#include "game/game_context.h"

namespace bsz {

// The colour the seat would name: "R", "G", "B" or "Y". A pure question.
char ColorChoice(const TableState& state, int seat);
// Sets TopColor to "R", "G", "B" or "Y" and lets the seat announce it.
void ChooseColor(GameContext& ctx, int seat);

// The colour of a wild card is named by the seat that played or dealt it: a computer
// seat chooses, the human picks in the colour dialog (with the arrow pointer meanwhile).
void NameColor(GameContext& ctx, int seat);

}  // namespace bsz
