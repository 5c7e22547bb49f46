// Which card may be played now. A card matches the card in force by face or colour, or is
// wild; the Magic Red 5 goes on anything; the Shitter only at its moments; the 69 lets 6s
// and 9s meet. A pending wild draw is answered only by a wild draw or a defender, a
// pending Quitter or Glasnost only by a defender.
#pragma once

#include "cards/table_state.h"

namespace bsz {

// Whether the seat may play the Shitter at this moment.
bool ShitterAllowed(const TableState& state, int seat);
// Whether a card with this face matches the card in force under the Sixty-Nine rule.
bool SixtyNineMatch(const TableState& state, char face, int seat);
// Whether card n may be offered by seat s under the ordinary rules (the computer's test).
bool IsCandidate(const TableState& state, int n, int seat);
// Whether the seat holds nothing it may play now, so that it must draw.
bool MustDraw(const TableState& state, int seat);

enum class HumanPlay { Refused, Answer, OrdinaryPlay };
// How the human's double-click on card n is judged: an answer to a pending power, an
// ordinary play, or refused.
HumanPlay JudgeHumanPlay(const TableState& state, int n);

}  // namespace bsz
