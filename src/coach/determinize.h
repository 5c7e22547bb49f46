// One guess at the cards the human cannot see: they are dealt afresh at random among the
// places they lie in, each face-down place of another hand and each place of the draw pile
// taking one, so that every hand and the pile keep their counts and every card he can see
// stays where it is; the kinds the computers shed early go to the pile more often.
#pragma once

#include <cstdint>
#include <span>

#include "cards/ranged_array.h"
#include "cards/table_state.h"
#include "coach/mix.h"

namespace bsz::coach {

// Where each unseen card's place goes: dealtFor[n] takes the place card n held.
using Redealing = RangedArray<int16_t, 1, kCardCount>;

// Deals the given cards, every card the human cannot see (UnseenCards), afresh among their
// places, each to the place dealtFor names, which names every one of them once.
void Redeal(TableState& table, std::span<const int16_t> unseen, const Redealing& dealtFor);

// Deals them at random, each card's chance of a hand weighed by the odds of its kind
// (HandOdds); within the hands and within the pile every order is equally likely.
void DealUnseen(TableState& table, std::span<const int16_t> unseen, SplitMix& rnd);

}  // namespace bsz::coach
