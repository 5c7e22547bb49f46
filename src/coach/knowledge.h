// What the human can know of the table: everything but where the cards he cannot see lie.
// Those are the face-down cards of the other hands and the draw pile; their number in each
// place is known, their faces are not. The coach plays from this knowledge only, and seeds
// its numbers from it, so that two tables he cannot tell apart get the same figures.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/card_set.h"
#include "cards/table_state.h"

namespace bsz::coach {

// The place of an unseen card in the draw pile, beside the seats 1..NumOppos whose
// face-down cards are the others.
inline constexpr int kUnseenInPile = 0;

// Visits each place of a card the human cannot see, in one fixed order, as visit(place, n):
// the other hands' face-down cards seat by seat in hand order, then the draw pile from the
// top. The first card of a hand stays the pile's by its owner while it lies on the play
// pile, face up, so the pile is read from its order.
template <typename Visit>
void ForEachUnseenPlace(const TableState& table, Visit visit) {
    for (int s = 1; s <= table.NumOppos; ++s) {
        for (const int16_t n : table.Hands.InOrder(s)) {
            if (!table.Cards[n].FaceUp) {
                visit(s, n);
            }
        }
    }
    for (const int16_t n : PileFromTop(table)) {
        visit(kUnseenInPile, n);
    }
}

// The cards the human cannot see: face down in another hand, or in the draw pile. The first
// card of a hand stays the pile's by its owner while it lies on the play pile, face up, so
// the pile is read from its order.
CardSet UnseenSet(const TableState& table);

// The same cards in catalog order.
std::vector<int16_t> UnseenCards(const TableState& table);

// A seed made of everything on the table the human can know, and of nothing else.
uint64_t KnownTableSeed(const TableState& table);

// The table copied for the playouts: the game's own state with the unseen cards laid out
// in an order of their own, cleared of the run's flags and of the display's names, which
// no playout shows.
TableState PlayoutTable(const TableState& table);

}  // namespace bsz::coach
