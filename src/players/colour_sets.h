// Every card that has one of the four colours, so that a seat's tally of the colours in
// the weighing order (each card's place in it is kWeighingColourOf) is one walk over its
// coloured cards.
#pragma once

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

}  // namespace bsz
