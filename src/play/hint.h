// A hint for the human: the card the computer players' own scoring would play from his
// hand on this table, weighing every seat at a grudge of 1 since he holds none, or the
// draw pile when there is nothing he may play. Asking is a pure question: it changes
// nothing at the table, says nothing and draws no number, so a game plays on as it would
// have without it.
#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace bsz {

enum class HintTarget { None, Card, DrawPile };

struct Hint {
    HintTarget Target = HintTarget::None;
    int16_t Card = 0;
};

// Whether the table waits for the human's move, so that a hint can be asked.
bool HintAvailable(const TableState& state);

// The move the hint points to, among the moves the human may make. The cards he may
// play are those his own judge allows: where it allows more than the computer's (the
// Magic Red 5 on a pending Brimstone, the Shitter on any plain match) the scoring weighs
// those too, and a Shitter he may shed goes first, as a computer seat sheds it at once.
Hint ChooseHint(const TableState& state);

// Marks the hint on the table and redraws; the front end takes the mark away again.
void ShowHint(GameContext& ctx);

// Marks this move on the table, as ShowHint marks its own choice: the card, or the scroll
// bar that brings it into view, or the draw pile. The coach frames its best move so.
void MarkHint(GameContext& ctx, const Hint& hint);

}  // namespace bsz
