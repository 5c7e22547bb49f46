// The cards of each colour in the order in which the computers weigh colours, so that a
// seat's tally of a colour walks only that colour's cards of a hand.
#pragma once

#include <array>
#include <cstddef>

#include "cards/card_set.h"
#include "cards/catalog_cards.h"
#include "cards/colours.h"

namespace bsz {

inline constexpr std::array<CardSet, kWeighingOrder.size()> kWeighingColourSets = [] {
    std::array<CardSet, kWeighingOrder.size()> sets{};
    for (std::size_t i = 0; i < sets.size(); ++i) {
        sets[i] = CardsOfColour(kWeighingOrder[i]);
    }
    return sets;
}();

}  // namespace bsz
