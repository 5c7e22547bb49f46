// One playout: a move of the human on a dealt table, then the rest of the hand played by
// the game's own code, the computer seats by their rules and the human by the computers'
// scoring (the quick hint's move at each of his turns).
#pragma once

#include <cstdint>

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "coach/coach_figures.h"
#include "coach/playout_platform.h"
#include "game/game_context.h"
#include "game/random.h"

namespace bsz::coach {

struct PlayoutResult {
    bool OutFirst = false;  // the human won the hand
    int PointsHeld = 0;     // what the hand cost him on the score sheet
};

// A table to play out on, kept by one worker for all its playouts so that none allocates.
class Playout {
public:
    Playout();
    Playout(const Playout&) = delete;
    Playout& operator=(const Playout&) = delete;

    // Plays the move, open on the dealt table, and the hand to its end; seed gives the
    // numbers the game draws meanwhile (shuffles, talk). The dealt table's card names are
    // not taken: a playout shows none.
    PlayoutResult Run(const TableState& dealt, const CoachMove& move, uint64_t seed);

private:
    void Make(const CoachMove& move);

    TableState table_;
    ControlsModel controls_;
    ControlsModel freshControls_;
    PlayoutPlatform platform_;
    Random rnd_;
    GameContext ctx_;
};

}  // namespace bsz::coach
