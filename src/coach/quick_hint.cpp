/*
 * Finds the hint's choice in a list of moves by position, and wraps that position with the open
 * moves as finished figures.
 */
#include "coach/quick_hint.h"

#include <utility>

#include "coach/open_moves.h"
#include "play/hint.h"

namespace bsz::coach {

int QuickBest(const TableState& table, const std::vector<CoachMove>& moves) {
    if (!HintAvailable(table)) {
        return -1;
    }
    const Hint hint = ChooseHint(table);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const CoachMove& m = moves[i];
        // A draw pile hint matches either Draw or Pass, since the hint doesn't tell them apart; a
        // hint with no target matches nothing.
        const bool same = hint.Target == HintTarget::Card
                              ? m.Kind == MoveKind::Card && m.Card == hint.Card
                              : hint.Target == HintTarget::DrawPile && m.Kind != MoveKind::Card;
        if (same) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CoachFigures QuickFigures(const TableState& table, std::string reason) {
    CoachFigures figures;
    figures.Reason = std::move(reason);
    for (const CoachMove& m : OpenMoves(table)) {
        figures.Moves.push_back({m});
    }
    // Copied in the same order, so the index found here also holds for figures.Moves.
    std::vector<CoachMove> moves;
    for (const MoveFigures& f : figures.Moves) {
        moves.push_back(f.Move);
    }
    figures.Best = QuickBest(table, moves);
    figures.Finished = true;
    return figures;
}

}  // namespace bsz::coach
