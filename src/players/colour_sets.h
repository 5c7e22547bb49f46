// The cards of each colour in the order in which the computers weigh colours: every card
// that has one of the four colours, and each card's place in that order, so that a seat's
// tally of all four colours is one walk over its coloured cards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards/card_set.h"
#include "cards/catalog_cards.h"
#include "cards/colours.h"

namespace bsz {

inline constexpr CardSet kWeighedColourCards = [] {
    CardSet cards;
    for (const char colour : kWeighingOrder) {
        cards = cards | CardsOfColour(colour);
    }
    return cards;
}();

// Every card's colour as a weighing index, by card number; 0 for a card of no colour,
// which no tally walks.
inline constexpr std::array<uint8_t, kCardCount + 1> kWeighingColourOf = [] {
    std::array<uint8_t, kCardCount + 1> colours{};
    for (std::size_t i = 0; i < kWeighingOrder.size(); ++i) {
        CardsOfColour(kWeighingOrder[i]).ForEachUp([&](int n) {
            colours[static_cast<std::size_t>(n)] = static_cast<uint8_t>(i);
        });
    }
    return colours;
}();

}  // namespace bsz
