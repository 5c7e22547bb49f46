// The index of the hands: for every seat the cards it holds in hand order, the same cards
// as a set, and those of them that are face up. It is kept beside the catalog's Owner,
// HandPos, FaceUp and the seat's CardCount by the hands module (game/hands.h), which is
// its only writer; every question about a hand reads it instead of walking the catalog,
// and the invariant checker compares the two after every move.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "cards/card_set.h"
#include "cards/ranged_array.h"

namespace bsz {

class HandIndex {
public:
    // The seat's cards in hand order: HandPos 1 first.
    std::span<const int16_t> InOrder(int seat) const {
        const Hand& hand = hands_[seat];
        return {hand.Order.data(), static_cast<std::size_t>(hand.Placed)};
    }
    // The card at a hand position 1..n.
    int16_t At(int seat, int handPos) const {
        CheckIndex("hand position", handPos, 1, hands_[seat].Placed);
        return hands_[seat].Order[static_cast<std::size_t>(handPos - 1)];
    }
    // Every card the seat holds, a card still on its way into the hand included.
    const CardSet& Held(int seat) const { return hands_[seat].Held; }
    const CardSet& FaceUp(int seat) const { return hands_[seat].FaceUp; }

    // Writers: called by the hands module alone.
    void Receive(int seat, int n) { hands_[seat].Held.Add(n); }
    void Place(int seat, int handPos, int n) {
        Hand& hand = hands_[seat];
        CheckIndex("new hand position", handPos, 1, hand.Placed + 1);
        for (int p = hand.Placed; p >= handPos; --p) {
            hand.Order[static_cast<std::size_t>(p)] = hand.Order[static_cast<std::size_t>(p - 1)];
        }
        hand.Order[static_cast<std::size_t>(handPos - 1)] = static_cast<int16_t>(n);
        ++hand.Placed;
    }
    // Every card behind the released one moves a place forward, and is shown to `moved`.
    template <typename Moved>
    void Release(int seat, int handPos, int n, Moved moved) {
        Hand& hand = hands_[seat];
        CheckIndex("hand position", handPos, 1, hand.Placed);
        for (int p = handPos; p < hand.Placed; ++p) {
            const int16_t card = hand.Order[static_cast<std::size_t>(p)];
            hand.Order[static_cast<std::size_t>(p - 1)] = card;
            moved(card);
        }
        --hand.Placed;
        hand.Held.Remove(n);
        hand.FaceUp.Remove(n);
    }
    void SetOrder(int seat, int handPos, int n) {
        CheckIndex("hand position", handPos, 1, hands_[seat].Placed);
        hands_[seat].Order[static_cast<std::size_t>(handPos - 1)] = static_cast<int16_t>(n);
    }
    void SetFaceUp(int seat, int n, bool faceUp) {
        if (faceUp) {
            hands_[seat].FaceUp.Add(n);
        } else {
            hands_[seat].FaceUp.Remove(n);
        }
    }
    void Empty(int seat) { hands_[seat] = Hand{}; }

private:
    struct Hand {
        CardSet Held;
        CardSet FaceUp;
        int16_t Placed = 0;
        std::array<int16_t, 216> Order{};
    };
    RangedArray<Hand, 0, 7> hands_;
};

}  // namespace bsz
