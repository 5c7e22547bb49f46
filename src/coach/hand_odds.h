// How the computers' way of playing shapes where the unseen cards lie. They shed their
// strongest and costliest cards first and keep their low numbers, so an unseen Wild Draw 4
// is far more likely to wait in the draw pile than in a hand, and an unseen 0 the reverse.
#pragma once

#include <string_view>

#include "cards/table_state.h"

namespace bsz::coach {

// The odds that an unseen card of this card's kind lies in another seat's hand rather than
// in the draw pile, beside those of an unseen card of any kind: 1 for an average card.
float HandOdds(const CardRecord& card);

// The card's kind: its name without its colour ("7", "Wild Draw 4", "Spreader").
std::string_view CardKind(const CardRecord& card);

}  // namespace bsz::coach
