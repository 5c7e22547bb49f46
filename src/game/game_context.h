// What every action of the game works on: the table state, the controls model that shows
// it, the platform outside the game and the random generator. Pure questions take the
// state alone.
#pragma once

#include <type_traits>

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
// The same for the events of every move, built only once somebody follows: an event given
// whole is built before the question, and a playout would build one a card for nobody.
template <typename MakeEvent>
requires std::is_invocable_r_v<PlayEvent, MakeEvent>
inline void ReportEvent(GameContext& ctx, MakeEvent makeEvent) {
    if (ctx.Followed) {
        ctx.Ui.Report(makeEvent());
    }
}

}  // namespace bsz
