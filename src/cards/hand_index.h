// The index of the hands: for every seat the cards it holds in hand order, the same cards
// as a set, and those of them that are face up. It is kept beside the catalog's Owner,
// HandPos, FaceUp and the seat's CardCount by the hands module (game/hands.h), which is
// its only writer; every question about a hand reads it instead of walking the catalog,
// and the invariant checker compares the two after every move. It also keeps the points
// of each seat's cards by colour, which a computer seat weighs to name a colour.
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
    // The colours weighed; a colour of this place or past it is none.
    static constexpr std::size_t kColoursWeighed = 4;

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

    // The points of the seat's cards of each colour, by place in the weighing order: of
    // every card it holds, and of those of them face up. A card's points count as they
    // were when it was received; points rewritten while it is held, as the scoring
    // rewrites a few at the end of a hand, count from its next receipt.
    using ColourPoints = std::array<int32_t, kColoursWeighed>;
    const ColourPoints& HeldPoints(int seat) const { return hands_[seat].HeldPoints; }
    const ColourPoints& FaceUpPoints(int seat) const { return hands_[seat].FaceUpPoints; }

    // Whether the seat's points by colour are those of the cards it holds and shows, each as
    // it was counted: for the invariant checker, since a total gone wrong shows nowhere else.
    bool PointsAddUp(int seat) const {
        const Hand& hand = hands_[seat];
        ColourPoints held{};
        ColourPoints shown{};
        hand.Held.ForEachUp([&](int n) { AddPoints(held, n, 1); });
        hand.FaceUp.ForEachUp([&](int n) { AddPoints(shown, n, 1); });
        return held == hand.HeldPoints && shown == hand.FaceUpPoints;
    }

    // Writers: called by the hands module alone.
    // The card joins the seat's cards with its colour (its place in the weighing order, or
    // none), its points and its face, and is counted as such.
    void Receive(int seat, int n, int colour, int points, bool faceUp) {
        Hand& hand = hands_[seat];
        hand.Held.Add(n);
        counted_[n] = CountedAs(colour, points);
        AddPoints(hand.HeldPoints, n, 1);
        if (faceUp) {
            hand.FaceUp.Add(n);
            AddPoints(hand.FaceUpPoints, n, 1);
        }
    }
    void Place(int seat, int handPos, int n) {
        Hand& hand = hands_[seat];
        CheckIndex("new hand position", handPos, 1, hand.Placed + 1);
        for (int p = hand.Placed; p >= handPos; --p) {
            hand.Order[static_cast<std::size_t>(p)] = hand.Order[static_cast<std::size_t>(p - 1)];
        }
        hand.Order[static_cast<std::size_t>(handPos - 1)] = static_cast<int16_t>(n);
        ++hand.Placed;
    }
    // Place at the end of the hand, handPos being the one after the last, with nothing to move.
    void PlaceLast(int seat, int handPos, int n) {
        Hand& hand = hands_[seat];
        CheckIndex("last hand position", handPos, hand.Placed + 1, hand.Placed + 1);
        hand.Order[static_cast<std::size_t>(hand.Placed)] = static_cast<int16_t>(n);
        ++hand.Placed;
    }
    // Every card behind the released one moves a place forward, and is shown to `moved`.
    template <typename Moved>
    void Release(int seat, int handPos, int n, Moved moved) {
        Hand& hand = hands_[seat];
        // Read once: what `moved` writes may lie anywhere, as far as the compiler knows.
        const int placed = hand.Placed;
        CheckIndex("hand position", handPos, 1, placed);
        int16_t* const end = hand.Order.data() + placed;
        // Two cards a pass: every card played renumbers the cards behind it.
#pragma GCC unroll 2
        for (int16_t* to = hand.Order.data() + handPos; to != end; ++to) {
            const int16_t card = *to;
            to[-1] = card;
            moved(card);
        }
        hand.Placed = static_cast<int16_t>(placed - 1);
        // A card counts for its colour's total, or for the first colour's with no points:
        // the totals change without a question, and the face-up ones by nothing for a card
        // face down.
        const Counted c = counted_[n];
        hand.HeldPoints[c.Colour] -= c.Points;
        hand.FaceUpPoints[c.Colour] -= hand.FaceUp.Has(n) ? c.Points : 0;
        hand.Held.Remove(n);
        hand.FaceUp.Remove(n);
    }
    void SetOrder(int seat, int handPos, int n) {
        CheckIndex("hand position", handPos, 1, hands_[seat].Placed);
        hands_[seat].Order[static_cast<std::size_t>(handPos - 1)] = static_cast<int16_t>(n);
    }
    void SetFaceUp(int seat, int n, bool faceUp) {
        Hand& hand = hands_[seat];
        if (hand.FaceUp.Has(n) == faceUp) {
            return;
        }
        if (faceUp) {
            hand.FaceUp.Add(n);
        } else {
            hand.FaceUp.Remove(n);
        }
        AddPoints(hand.FaceUpPoints, n, faceUp ? 1 : -1);
    }
    // The order past the last place is never read, and is left as it was.
    void Empty(int seat) {
        Hand& hand = hands_[seat];
        hand.Held.Clear();
        hand.FaceUp.Clear();
        hand.Placed = 0;
        hand.HeldPoints = {};
        hand.FaceUpPoints = {};
    }

private:
    struct Hand {
        CardSet Held;
        CardSet FaceUp;
        int16_t Placed = 0;
        std::array<int16_t, 216> Order{};
        ColourPoints HeldPoints{};
        ColourPoints FaceUpPoints{};
    };
    // What a card counted as it was received, in whichever hand holds it: the place of its
    // colour and its points, or a card of no colour weighed as none of the first colour.
    struct Counted {
        uint8_t Colour = 0;
        int16_t Points = 0;
    };
    static Counted CountedAs(int colour, int points) {
        const bool weighed = static_cast<unsigned>(colour) < kColoursWeighed;
        return {static_cast<uint8_t>(weighed ? colour : 0),
                static_cast<int16_t>(weighed ? points : 0)};
    }

    void AddPoints(ColourPoints& totals, int n, int sign) const {
        const Counted& c = counted_[n];
        totals[c.Colour] += sign * c.Points;
    }

    RangedArray<Hand, 0, 7> hands_;
    RangedArray<Counted, 1, 216> counted_;
};

}  // namespace bsz
