#include "coach/determinize.h"

#include <utility>
#include <vector>

#include "cards/ranged_array.h"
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
    for (int i = 1; i <= kCardCount; ++i) {
        const int16_t n = table.DrawOrder[i];
        if (n != 0 && isUnseen[n]) {
            table.DrawOrder[i] = dealtFor[n];
        }
    }
}

void DealUnseen(TableState& table, std::span<const int16_t> unseen, SplitMix& rnd) {
    std::vector<int16_t> deck(unseen.begin(), unseen.end());
    for (std::size_t i = deck.size(); i > 1; --i) {
        std::swap(deck[i - 1], deck[static_cast<std::size_t>(rnd.Below(static_cast<int>(i)))]);
    }
    Redealing dealtFor;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        dealtFor[unseen[i]] = deck[i];
    }
    Redeal(table, unseen, dealtFor);
}

}  // namespace bsz::coach
