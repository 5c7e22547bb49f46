/*
 * Moves cards between hands and piles while keeping three records in step: each card's Owner and
 * HandPos, the seat's CardCount, and the index in state.Hands. Positions count from 1 without
 * gaps. Emptying a hand leaves FaceUp as it was; Shuffle clears it for the cards it gathers.
 */
#include "game/hands.h"

#include "cards/catalog_cards.h"

namespace bsz {
namespace {

static_assert(kNoWeighingColour == HandIndex::kColoursWeighed);

// Every card of the seat's hand goes to a place that is no hand.
void EmptyHandTo(TableState& state, int seat, int16_t place) {
    // The index lists the cards to release, so it is emptied only after the walk.
    state.Hands.Held(seat).ForEachUp([&state, place](int n) {
        CardRecord& c = state.Cards[n];
        c.Owner = place;
        c.HandPos = 0;
    });
    state.Hands.Empty(seat);
    state.Players[seat].CardCount = 0;
}

}  // namespace

void AddToHand(TableState& state, int seat, int n, int handPos) {
    ReceiveCard(state, seat, n);
    // The count already includes the new card: with four held before, position 5 is the end, while
    // position 2 renumbers 2 to 5.
    const int count = state.Players[seat].CardCount;
    if (handPos == 0 || handPos == count) {
        PlaceCard(state, seat, n);
        return;
    }
    state.Hands.Place(seat, handPos, n);
    for (int p = handPos; p <= count; ++p) {
        state.Cards[state.Hands.At(seat, p)].HandPos = static_cast<int16_t>(p);
    }
}

void ReturnToDrawPile(TableState& state, int n) {
    // This marks the card played, so the draw pile's ownership must be written afterwards.
    TakeFromHand(state, n);
    CardRecord& c = state.Cards[n];
    c.Owner = kInDrawPile;
    c.FaceUp = false;
}

void DiscardHand(TableState& state, int seat) { EmptyHandTo(state, seat, kPlayed); }

void TurnHandFaceUp(TableState& state, int seat) {
    state.Hands.Held(seat).ForEachUp([&state, seat](int n) {
        state.Cards[n].FaceUp = true;
        state.Hands.SetFaceUp(seat, n, true);
    });
}

void SetFaceUp(TableState& state, int n, bool faceUp) {
    CardRecord& c = state.Cards[n];
    c.FaceUp = faceUp;
    // Only a card owned by a seat, numbered from 0, has a face to update in the index.
    if (c.Owner >= 0) {
        state.Hands.SetFaceUp(c.Owner, n, faceUp);
    }
}

void ReorderHand(TableState& state, int seat, std::span<const int16_t> order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int handPos = static_cast<int>(i) + 1;
        state.Cards[order[i]].HandPos = static_cast<int16_t>(handPos);
        state.Hands.SetOrder(seat, handPos, order[i]);
    }
}

void CollectCards(TableState& state) {
    // Held cards reach the draw pile here; the loop then moves only the played ones.
    EmptyHands(state);
    // A played card's owner moves on by one, to the draw pile, without a branch: which cards
    // were played follows no pattern a branch could guess.
    static_assert(kInDrawPile == kPlayed + 1);
    for (int n = 1; n <= kCardCount; ++n) {
        CardRecord& c = state.Cards[n];
        c.Owner = static_cast<int16_t>(c.Owner + static_cast<int>(c.Owner == kPlayed));
    }
}

void EmptyHands(TableState& state) {
    for (int seat = 0; seat <= kMaxSeat; ++seat) {
        EmptyHandTo(state, seat, kInDrawPile);
    }
}

}  // namespace bsz
