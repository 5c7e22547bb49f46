/*
 * Plays an automatic game from the seed and copies the table whenever a hint is available at the
 * callback, up to count copies. The result is shorter when the game offers fewer such moments.
 */
#include "support/human_turn_tables.h"

#include "play/hint.h"
#include "sim/auto_play.h"

namespace bsz::test {

std::vector<TableState> HumanTurnTables(int numOppos, bool sissy, uint64_t seed, int count) {
    TableState state;
    ControlsModel controls;
    sim::AutoPlatform ui(seed);
    Random rnd(seed);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state, numOppos, sissy, 1);
    std::vector<TableState> tables;
    sim::PlayWholeGame(ctx, ui, 100000, [&] {
        if (static_cast<int>(tables.size()) < count && HintAvailable(state)) {
            tables.push_back(state);
        }
    });
    return tables;
}

}  // namespace bsz::test
