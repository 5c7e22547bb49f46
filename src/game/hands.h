// Who holds what. This module alone moves cards into and out of the seats' hands: it
// writes a held card's Owner, HandPos and FaceUp and every seat's CardCount, and keeps the
// index of the hands (cards/hand_index.h) in step with them. A card drawn from the pile is
// counted in the hand as it leaves the pile and takes its place when it lands, so that the
// window of the hand shows it only once it has arrived.
#pragma once

#include <cstddef>
#include <span>

#include "cards/catalog_cards.h"
#include "cards/table_state.h"

namespace bsz {

// The card leaves the draw pile for the seat: it is owned and counted, not yet placed.
// This and PlaceCard are a draw's every card, and are written where they are called.
inline void ReceiveCard(TableState& state, int seat, int n) {
    CardRecord& c = state.Cards[n];
    c.Owner = static_cast<int16_t>(seat);
    ++state.Players[seat].CardCount;
    state.Hands.Receive(seat, n, kWeighingColourOf[static_cast<std::size_t>(n)], c.Points,
                        c.FaceUp);
}
// The card received last takes its place at the end of the hand.
inline void PlaceCard(TableState& state, int seat, int n) {
    const int16_t last = state.Players[seat].CardCount;
    state.Cards[n].HandPos = last;
    state.Hands.PlaceLast(seat, last, n);
}
// The card joins the hand at once, at the end or, given a position 1..n + 1, there.
void AddToHand(TableState& state, int seat, int n, int handPos = 0);
// The card leaves its holder's hand for the play pile and the gap closes; returns the
// hand position it had. Every card played comes this way, which is written where it is.
inline int TakeFromHand(TableState& state, int n) {
    CardRecord& c = state.Cards[n];
    const int seat = c.Owner;
    const int handPos = c.HandPos;
    c.Owner = kPlayed;
    c.HandPos = 0;
    --state.Players[seat].CardCount;
    state.Hands.Release(seat, handPos, n, [&state](int moved) { --state.Cards[moved].HandPos; });
    return handPos;
}
// A card of a hand goes back into the draw pile, face down, and the gap closes; the
// caller gives it its place in the pile.
void ReturnToDrawPile(TableState& state, int n);
// Every card of the seat's hand is thrown on the play pile.
void DiscardHand(TableState& state, int seat);
// Every card of the seat's hand is shown to everybody from now on.
void TurnHandFaceUp(TableState& state, int seat);
// A held card is shown to everybody, or hidden again.
void SetFaceUp(TableState& state, int n, bool faceUp);
// The seat's hand takes the given order, which holds every card of the hand once.
void ReorderHand(TableState& state, int seat, std::span<const int16_t> order);
// Every hand is emptied into the draw pile, with the cards played so far: the cards
// of the next hand are collected to be shuffled.
void CollectCards(TableState& state);
// Every hand is emptied into the draw pile, at every seat, seated or not.
void EmptyHands(TableState& state);

}  // namespace bsz
