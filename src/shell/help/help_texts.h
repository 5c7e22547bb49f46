// The card help's twenty entries as data: the card shown beside each "?" button, the
// entry's title and the lines printed under it. The texts are the game's own and are
// shown word for word, one line each, as they were set.
#pragma once

#include <QString>
#include <QStringView>
#include <span>

#include "cards/table_state.h"

namespace bsz {

inline constexpr int kHelpEntryCount = 20;

struct HelpEntry {
    int Picture = 0;  // the card's picture number; 0 is the card back
    // Empty where the entry is titled by the card's own name in the catalog.
    QStringView Title;
    std::span<const QStringView> Lines;
};

// Entry k (0..19) belongs to the k-th "?" button, counted row by row.
const HelpEntry& HelpEntryAt(int k);

// The title shown for an entry: its own, or the name the catalog gives its card.
QString HelpTitle(const HelpEntry& entry, const TableState& state);

}  // namespace bsz
