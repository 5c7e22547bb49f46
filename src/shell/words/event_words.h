// The game log's words: one plain sentence for each event of play, written from the
// table as it stands when the event is reported (names, card names). The human is "you".
#pragma once

#include <QString>

#include "cards/table_state.h"
#include "game/play_event.h"

namespace bsz {

QString EventWords(const TableState& state, const PlayEvent& event);

}  // namespace bsz
