/*
 * Plays one game from the seed and copies the table each time a hint is available at the callback,
 * until count copies are held; later calls then add nothing.
 */
#include "sim/human_turn_tables.h"

#include "play/hint.h"
#include "sim/auto_play.h"

namespace bsz::sim {

std::vector<TableState> HumanTurnTables(int numOppos, bool sissy, uint64_t seed, int count) {
    TableState state;
    ControlsModel controls;
    AutoPlatform ui(seed);
    Random rnd(seed);
    GameContext ctx{state, controls, ui, rnd};
    PrepareTable(state, numOppos, sissy, 1);
    std::vector<TableState> tables;
    PlayWholeGame(ctx, ui, 100000, [&] {
        if (static_cast<int>(tables.size()) < count && HintAvailable(state)) {
            tables.push_back(state);
        }
    });
    return tables;
}

}  // namespace bsz::sim
