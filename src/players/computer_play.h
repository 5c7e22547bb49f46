// The card a computer seat plays on its turn. Every card of the hand is scored by what it
// would do to the seats around it, weighted by the seat's grudges; the best card that may
// be played against the power in force is chosen, and the seat may speak as it plays.
#pragma once

#include <cstdint>

#include "cards/card_set.h"
#include "game/game_context.h"

namespace bsz {

// The result of a seat that has nothing it wants to play.
inline constexpr int16_t kNoPlay = -666;

// The card the seat would play on this table, or kNoPlay: the choice alone, a pure
// question that draws no number and says nothing. The seat holds a card it may play.
int16_t ChoosePlay(const TableState& state, int seat);

// The card the seat's scoring likes best among the given cards of its hand, or kNoPlay
// when none is given or every one scores below the floor under which a seat would rather
// draw: the choice ChoosePlay makes among the cards it may play.
int16_t ChooseAmong(const TableState& state, int seat, const CardSet& playable);
// The same choice with no floor: the best of the given cards however low it scores, or
// kNoPlay when none is given.
int16_t BestAmong(const TableState& state, int seat, const CardSet& playable);

// The card the seat plays, or kNoPlay. Advances the talk ladders and lets the seat speak.
// The seat is the current player and holds a card it may play.
int16_t ComputerPlay(GameContext& ctx, int seat);
// The same, given the cards of its hand the seat may play (rules/legality.h's
// ComputerPlayable), which the turn loop has worked out already.
int16_t ComputerPlay(GameContext& ctx, int seat, const CardSet& playable);

}  // namespace bsz
