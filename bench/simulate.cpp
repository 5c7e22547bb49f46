// The headless simulator: plays whole games with every seat run by the game itself (the
// human seat plays the first card the rules accept) and reports how games go, so that a
// change of the rules or of the computer players can be judged over many games.
//
//   brimstone-simulate [games] [seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cards/catalog.h"
#include "cards/invariants.h"
#include "players/squawk.h"
#include "support/auto_play.h"

namespace {

struct Totals {
    long Games = 0;
    long Ended = 0;
    long Hands = 0;
    long Actions = 0;
    long Unsound = 0;
    long Endless = 0;
};

Totals PlayTable(int numOppos, bool sissy, int games, uint64_t seed) {
    using namespace bsz;
    Totals totals;
    TableState state;
    ControlsModel controls;
    test::AutoPlatform ui(seed);
    Random rnd(seed);
    GameContext ctx{state, controls, ui, rnd};
    BuildCatalog(state);
    PlaceBalloons(state);
    state.NumOppos = static_cast<int16_t>(numOppos);
    state.SissyGame = sissy;
    state.WinningScore = sissy ? 500 : 1000;
    state.GameSpeed = 2;
    for (int g = 0; g < games; ++g) {
        const test::GameReport report = test::PlayWholeGame(ctx, ui, 50000, [&] {
            if (!state.HandOver && !InvariantViolations(state).empty()) {
                ++totals.Unsound;
            }
        });
        ++totals.Games;
        totals.Ended += report.Ended;
        totals.Endless += report.Endless;
        totals.Hands += report.Hands;
        totals.Actions += report.HumanActions;
    }
    return totals;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::printf("%-10s %-6s %6s %6s %8s %10s %10s %8s %10s\n", "opponents", "mode", "games",
                "ended", "endless", "hands/game", "moves/game", "unsound", "ms/game");
    long unsound = 0;
    long unfinished = 0;
    for (int n = 2; n <= 7; ++n) {
        for (bool sissy : {false, true}) {
            const auto start = std::chrono::steady_clock::now();
            const Totals t = PlayTable(n, sissy, games, seed * 1000 + static_cast<uint64_t>(n));
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            std::printf("%-10d %-6s %6ld %6ld %8ld %10.1f %10.1f %8ld %10.2f\n", n,
                        sissy ? "sissy" : "full", t.Games, t.Ended, t.Endless,
                        static_cast<double>(t.Hands) / t.Games,
                        static_cast<double>(t.Actions) / t.Games, t.Unsound, ms / t.Games);
            unsound += t.Unsound;
            unfinished += t.Games - t.Ended;
        }
    }
    return unsound == 0 && unfinished == 0 ? 0 : 1;
}
