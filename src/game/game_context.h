// What every action of the game works on: the table state, the controls model that shows
// it, the platform outside the game and the random generator. Pure questions take the
// state alone.
#pragma once

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "game/platform.h"
#include "game/random.h"

namespace bsz {

struct GameContext {
    TableState& State;
    ControlsModel& Controls;
    Platform& Ui;
    Random& Rnd;
    // Whether the platform paints, asked once: a platform's answer never changes, and the
    // moves of a hand ask it a dozen times a turn.
    const bool Paints = Ui.Shows();
    // Whether anybody follows the play, asked once for the same reason.
    const bool Followed = Ui.Followed();
};

// Tells the platform of an event of play where anybody follows it; a playout builds none.
inline void ReportEvent(GameContext& ctx, const PlayEvent& event) {
    if (ctx.Followed) {
        ctx.Ui.Report(event);
    }
}

}  // namespace bsz
