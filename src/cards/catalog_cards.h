// The cards of the catalog as constants: each card's letters, points and picture follow
// from its number (its place in a colour's run of 25, or among the eight wild cards after
// the runs, and the 27 special places of the second deck). BuildCatalog copies them into
// the table state; the sets of cards by colour and by face let a hand be matched against
// the card in force in a few instructions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cards/card_kinds.h"
#include "cards/card_set.h"
#include "cards/colours.h"
#include "cards/table_state.h"
#include "checks/index_check.h"

namespace bsz {

inline constexpr int16_t kFirstSpecialPicture = 55;

// The k-th letter (1..12) of "123456789DSR": the face of positions 2k and 2k + 1 of a run.
constexpr char FaceLetter(int k) {
    constexpr std::string_view kFaces = "123456789DSR";
    CheckIndex("FaceLetter", k, 1, 12);
    return kFaces[static_cast<std::size_t>(k - 1)];
}

namespace detail {

// Points by face before the special cards' own values.
constexpr int16_t FacePoints(char face) {
    if (face >= '0' && face <= '9') {
        return static_cast<int16_t>(face - '0');
    }
    switch (face) {
        case 'D':
        case 'S':
        case 'R':
            return 20;
        case 'W':
            return 50;
        default:
            return 0;
    }
}

// The picture of a place of the first deck: thirteen faces per colour, then the Wild and
// the Wild Draw 4.
constexpr int16_t PlacePicture(int place) {
    if (place > 104) {
        return 54;
    }
    if (place > 100) {
        return 53;
    }
    const int c = (place - 1) / kRunLength;
    const int q = place - kRunLength * c;
    return static_cast<int16_t>(13 * c + q / 2 + 1);
}

// A card as its place makes it; the second deck's twin of a Draw 2, a Skip or a Reverse
// carries a Spreader, a Double-Skip or a Reverse Skip in its second place.
constexpr CardRecord PlaceCard(int place, bool secondDeck) {
    CardRecord c;
    if (place > 100) {
        c.Color = kWildColor;
        c.Face = 'W';
        if (place > 104) {
            c.DrawValue = '4';
            c.Power = power::kWildDraw;
        }
    } else {
        const int run = (place - 1) / kRunLength;
        const int q = place - kRunLength * run;
        c.Color = kCardColours[static_cast<std::size_t>(run)].Letter;
        c.Face = q == 1 ? '0' : FaceLetter(q / 2);
        if (q == 20 || (q == 21 && !secondDeck)) {
            c.DrawValue = '2';
            c.Power = power::kDrawNow;
        } else if (q == 22 || (q == 23 && !secondDeck) || (q == 25 && secondDeck)) {
            c.Power = power::kSkip;
        } else if (q == 23) {
            c.Power = power::kDoubleSkip;
        }
    }
    c.Points = FacePoints(c.Face);
    c.Picture = PlacePicture(place);
    return c;
}

}  // namespace detail

// Card n as the catalog makes it, before the deck is prepared for a game (which sets the
// Spreaders' points and, in the Sissy game, the Wild Draw 4's power). It lies nowhere yet.
constexpr CardRecord CatalogCard(int n) {
    const bool secondDeck = n > kDeckSize;
    CardRecord c = detail::PlaceCard(secondDeck ? n - kDeckSize : n, secondDeck);
    int16_t picture = kFirstSpecialPicture;
    for (const SpecialCard& special : kSpecialCards) {
        if (special.Number == n) {
            c.Points = special.Points;
            c.Picture = picture;
        }
        ++picture;
    }
    switch (n) {
        case card::kSixtyNine:
            c.Face = kSixtyNineFace;
            break;
        case card::kBrimstone:
            c.DrawValue = '8';
            c.Power = power::kWildDraw;
            break;
        case card::kMysteryDraw:
            c.DrawValue = '?';
            c.Power = power::kDrawNow;
            break;
        case card::kGlasnost:
            c.Power = power::kGlasnost;
            break;
        case card::kMagicRed5:
            c.Power = power::kMagicRed5;
            break;
        case card::kQuitter:
            c.Power = power::kQuitter;
            break;
        case card::kMad:
            c.Power = power::kMad;
            break;
        case card::kHarvester:
            c.Power = power::kDrawNow;
            break;
        default:
            break;
    }
    return c;
}

namespace detail {
template <typename Pick>
constexpr CardSet CatalogCardsWhere(Pick pick) {
    CardSet cards;
    for (int n = 1; n <= kCardCount; ++n) {
        if (pick(CatalogCard(n))) {
            cards.Add(n);
        }
    }
    return cards;
}

// Every face a card carries: the digits, Draw 2, Skip, Reverse, the wild face and the 69's.
inline constexpr std::string_view kFaceOrder = "0123456789DSRW\xA7";

constexpr std::array<CardSet, 4> MakeColourSets() {
    std::array<CardSet, 4> sets{};
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const char letter = kCardColours[i].Letter;
        sets[i] = CatalogCardsWhere([letter](const CardRecord& c) { return c.Color == letter; });
    }
    return sets;
}
// The cards of every face letter, by the letter's byte.
constexpr std::array<CardSet, 256> MakeFaceSets() {
    std::array<CardSet, 256> sets{};
    for (const char face : kFaceOrder) {
        sets[static_cast<unsigned char>(face)] =
            CatalogCardsWhere([face](const CardRecord& c) { return c.Face == face; });
    }
    return sets;
}
inline constexpr std::array<CardSet, 4> kColourSets = MakeColourSets();
inline constexpr std::array<CardSet, 256> kFaceSets = MakeFaceSets();
}  // namespace detail

// The wild cards of both decks.
inline constexpr CardSet kWildCards =
    detail::CatalogCardsWhere([](const CardRecord& c) { return c.Color == kWildColor; });

// The cards of a colour letter; none for any other letter.
constexpr CardSet CardsOfColour(char letter) {
    for (std::size_t i = 0; i < kCardColours.size(); ++i) {
        if (kCardColours[i].Letter == letter) {
            return detail::kColourSets[i];
        }
    }
    return {};
}

// Every card's colour as its place in the weighing order (cards/colours.h), by card
// number, or kNoWeighingColour for a card of no colour.
inline constexpr uint8_t kNoWeighingColour = kWeighingOrder.size();
inline constexpr std::array<uint8_t, kCardCount + 1> kWeighingColourOf = [] {
    std::array<uint8_t, kCardCount + 1> colours{};
    colours.fill(kNoWeighingColour);
    for (std::size_t i = 0; i < kWeighingOrder.size(); ++i) {
        CardsOfColour(kWeighingOrder[i]).ForEachUp([&](int n) {
            colours[static_cast<std::size_t>(n)] = static_cast<uint8_t>(i);
        });
    }
    return colours;
}();

// The cards with a face letter; none for a letter no card carries.
constexpr CardSet CardsWithFace(char face) {
    return detail::kFaceSets[static_cast<unsigned char>(face)];
}

}  // namespace bsz
