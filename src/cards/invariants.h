// The invariants the game keeps during a game: hands agree with the cards' owners and
// are numbered without gaps, PlayersIn counts the seats still in, the draw pile holds
// each card once and only cards in the pile, packed from a top within DrawOrder with every
// entry above it emptied, the opponents have distinct personas and
// slots, and the pile's count, power, attacker and colour in force agree. Tests and the
// simulator check them after every action.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/card_set.h"
#include "cards/ranged_array.h"
#include "cards/table_state.h"

namespace bsz {

// Whether every invariant holds: the same question as InvariantViolations, answered
// with sets and counts and no text, quick enough to ask after every move.
bool TableIsSound(const TableState& state);

// Asks TableIsSound's question of one table after each of its moves, looking again only at
// what the moves since the last answer can have changed: the hands and the counts are checked
// in full (but for the hands' points by colour, which only the full check adds up), the draw
// pile against the pile last seen less the cards drawn since, and every other card is compared
// with the table last found sound. Where that comparison fails, as after a reshuffle or a new deal,
// the table is checked in full.
class TableWatch {
public:
    bool IsSound(const TableState& state);

private:
    bool NothingElseMoved(const TableState& state);
    bool HandsAsIndexed(const TableState& state, CardSet& held);
    bool PileAsTaken(const TableState& state, CardSet& taken);
    void Remember(const TableState& state);

    bool known_ = false;  // the copies below are of a table found sound
    RangedArray<CardRecord, 1, kCardCount> cards_;
    // The draw pile last seen: its entries, the count drawn before its top and its cards.
    RangedArray<int16_t, 1, kCardCount> pile_;
    int pileTaken_ = 0;
    int pileSize_ = 0;
    CardSet held_;    // the cards of every hand
    CardSet inPile_;  // the cards of the draw pile
};

// Every broken invariant, described; empty when the state is sound.
std::vector<std::string> InvariantViolations(const TableState& state);

}  // namespace bsz
