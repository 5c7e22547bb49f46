#include "coach/open_moves.h"

#include "cards/letters.h"
#include "play/hint.h"
#include "rules/legality.h"

namespace bsz::coach {

std::vector<CoachMove> OpenMoves(const TableState& table) {
    std::vector<CoachMove> moves;
    if (!HintAvailable(table)) {
        return moves;
    }
    const CardSet playable = AnswerTest(table, 0, Judge::Human).Cards();
    for (const int16_t n : table.Hands.InOrder(0)) {
        if (playable.Has(n)) {
            moves.push_back({MoveKind::Card, n});
        }
    }
    // The draw pile takes a pending wild draw, draws one card, or passes once the human
    // has drawn; a pending Quitter or Glasnost must be answered by a card.
    if (table.TopPower == power::kWildDraw) {
        moves.push_back({MoveKind::Draw});
    } else if (table.TopPower != power::kQuitter && table.TopPower != power::kGlasnost) {
        moves.push_back({table.HumanHasDrawn ? MoveKind::Pass : MoveKind::Draw});
    }
    return moves;
}

}  // namespace bsz::coach
