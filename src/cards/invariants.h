// The invariants the game keeps during a game: hands agree with the cards' owners and
// are numbered without gaps, PlayersIn counts the seats still in, the draw pile holds
// each card once and only cards in the pile, the opponents have distinct personas and
// slots, and the pile's count, power, attacker and colour in force agree. Tests and the
// simulator check them after every action.
#pragma once

#include <string>
#include <vector>

#include "cards/table_state.h"

namespace bsz {

// Whether every invariant holds: the same question as InvariantViolations, answered
// with sets and counts and no text, quick enough to ask after every move.
bool TableIsSound(const TableState& state);

// Every broken invariant, described; empty when the state is sound.
std::vector<std::string> InvariantViolations(const TableState& state);

}  // namespace bsz
