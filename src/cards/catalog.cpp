/*
 * Fills a table state's catalog from the constants: first the fields of each card, then the 81
 * names. Names are stored by picture, not by card number, so a card's name stands at its Picture -
 * 1.
 */
#include "cards/catalog.h"

#include <string>

#include "cards/catalog_cards.h"
#include "cards/colours.h"

namespace bsz {
namespace {

std::string FaceName(int f) {
    switch (f) {
        case 10:
            return "Draw 2";
        case 11:
            return "Skip";
        case 12:
            return "Reverse";
        default:
            return std::string(1, static_cast<char>('0' + f));
    }
}

}  // namespace

void BuildCatalog(TableState& state) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord entry = CatalogCard(n);
        CardRecord& c = state.Cards[n];
        c.Color = entry.Color;
        c.Face = entry.Face;
        c.DrawValue = entry.DrawValue;
        c.Power = entry.Power;
        c.Points = entry.Points;
        c.Picture = entry.Picture;
    }
    for (int c = 0; c < 4; ++c) {
        for (int f = 0; f <= 12; ++f) {
            // Follows the picture numbering: colour 2 with face 11 goes to 37, the name for
            // picture 38.
            state.CardNames[13 * c + f] =
                std::string(kCardColours[static_cast<std::size_t>(c)].Word) + " " + FaceName(f);
        }
    }
    state.CardNames[52] = "Wild";
    state.CardNames[53] = "Wild Draw 4";
    for (std::size_t i = 0; i < kSpecialCards.size(); ++i) {
        // The specials start at index 54, right after the two wild names, and keep the order of
        // kSpecialCards.
        state.CardNames[kFirstSpecialPicture - 1 + static_cast<int>(i)] =
            std::string(kSpecialCards[i].Name);
    }
}

}  // namespace bsz
