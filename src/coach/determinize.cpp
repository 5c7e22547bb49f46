#include "coach/determinize.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "cards/ranged_array.h"
#include "coach/hand_odds.h"
#include "game/hands.h"

namespace bsz::coach {
namespace {

struct HiddenPlace {
    int16_t Seat;
    int16_t HandPos;
    int16_t Card;  // the card that lay there before the deal
};

// The face-down places of the other hands, each seat's in hand order.
std::vector<HiddenPlace> HiddenPlaces(const TableState& table,
                                      const RangedArray<bool, 1, kCardCount>& unseen) {
    std::vector<HiddenPlace> places;
    for (int s = 1; s <= table.NumOppos; ++s) {
        const std::span<const int16_t> hand = table.Hands.InOrder(s);
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (unseen[hand[i]]) {
                places.push_back({static_cast<int16_t>(s), static_cast<int16_t>(i + 1), hand[i]});
            }
        }
    }
    return places;
}

}  // namespace

void Redeal(TableState& table, std::span<const int16_t> unseen, const Redealing& dealtFor) {
    RangedArray<bool, 1, kCardCount> isUnseen;
    for (const int16_t n : unseen) {
        isUnseen[n] = true;
    }
    // Every face-down card of the other hands goes back to the pile first, so that no card
    // is in two hands at once while the new ones are placed, lowest hand position first.
    const std::vector<HiddenPlace> places = HiddenPlaces(table, isUnseen);
    for (const HiddenPlace& p : places) {
        ReturnToDrawPile(table, p.Card);
    }
    for (const HiddenPlace& p : places) {
        AddToHand(table, p.Seat, dealtFor[p.Card], p.HandPos);
    }
    for (int16_t& n : PileFromTop(table)) {
        if (isUnseen[n]) {
            n = dealtFor[n];
        }
    }
}

void DealUnseen(TableState& table, std::span<const int16_t> unseen, SplitMix& rnd) {
    // The places as the cards lie now: those in the other hands, then those in the pile.
    std::vector<int16_t> places;
    places.reserve(unseen.size());
    for (const int16_t n : unseen) {
        if (table.Cards[n].Owner > 0) {
            places.push_back(n);
        }
    }
    const std::size_t handPlaces = places.size();
    for (const int16_t n : unseen) {
        if (table.Cards[n].Owner <= 0) {
            places.push_back(n);
        }
    }
    // The cards for the hands are drawn one by one with chances by their odds: an
    // exponential race, each card's time drawn with its odds as its rate, the quickest in.
    std::vector<std::pair<double, int16_t>> race;
    race.reserve(unseen.size());
    for (const int16_t n : unseen) {
        const double u = (static_cast<double>(rnd.Next() >> 11) + 0.5) * 0x1.0p-53;
        race.emplace_back(-std::log(u) / HandOdds(table.Cards[n]), n);
    }
    const auto handsEnd = race.begin() + static_cast<std::ptrdiff_t>(handPlaces);
    std::nth_element(race.begin(), handsEnd, race.end());
    std::vector<int16_t> deck;
    deck.reserve(unseen.size());
    for (const auto& entry : race) {
        deck.push_back(entry.second);
    }
    // Within the hands and within the pile every order is equally likely; each part is
    // sorted first so that the deal does not hang on how the race's partition left them.
    const auto shuffle = [&rnd](std::span<int16_t> part) {
        std::sort(part.begin(), part.end());
        ShuffleWith(part, rnd);
    };
    shuffle(std::span(deck).first(handPlaces));
    shuffle(std::span(deck).subspan(handPlaces));
    Redealing dealtFor;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        dealtFor[places[i]] = deck[i];
    }
    Redeal(table, unseen, dealtFor);
}

}  // namespace bsz::coach
