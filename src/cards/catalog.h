// The card catalog: the 216 cards of the two decks with their letters, points and
// pictures, built once per program run.
// The rules recognise most special cards by their number, so the numbering is fixed.
#pragma once

#include "cards/catalog_cards.h"
#include "cards/table_state.h"

namespace bsz {

// Fills the catalog fields of all 216 cards and CardNames; Owner, HandPos and FaceUp stay 0.
void BuildCatalog(TableState& state);

// The bitmap id of a card's face; the back is kCardBackId.
inline constexpr int kCardBackId = 100;
constexpr int FaceBitmapId(const CardRecord& c) { return c.Picture + 100; }

}  // namespace bsz
