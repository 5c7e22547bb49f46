// The price of the table check the simulator makes after every move: whole seeded games as
// brimstone-sim plays them, unchecked, checked in full after every move, and watched (checked
// again only where the moves since can have changed the table). The check's price is the
// difference from the unchecked games; the counter gives the hands a second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "cards/catalog.h"
#include "cards/invariants.h"
#include "sim/auto_play.h"

namespace bsz {
namespace {

enum class Check { None, Full, Watch };

// Plays games cycling through two to seven opponents, in the full and the Sissy game.
void PlayGames(benchmark::State& run, Check check) {
    TableState catalogued;
    BuildCatalog(catalogued);
    uint64_t seed = 1;
    long hands = 0;
    for (auto _ : run) {
        const int index = static_cast<int>(seed % 12);
        TableState state = catalogued;
        ControlsModel controls;
        sim::AutoPlatform ui(seed);
        Random rnd(seed);
        GameContext ctx{state, controls, ui, rnd};
        sim::PrepareCataloguedTable(state, 2 + index % 6, index >= 6, 2);
        TableWatch watch;
        bool sound = true;
        const sim::GameReport report = sim::PlayWholeGame(ctx, ui, 100000, [&] {
            if (state.HandOver) {
                return;
            }
            if (check == Check::Full) {
                sound = sound && TableIsSound(state);
            } else if (check == Check::Watch) {
                sound = sound && watch.IsSound(state);
            }
        });
        if (!sound) {
            run.SkipWithError("the table was found broken");
            return;
        }
        hands += report.Hands;
        ++seed;
    }
    run.counters["hands"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

void BM_GamesUnchecked(benchmark::State& run) { PlayGames(run, Check::None); }
BENCHMARK(BM_GamesUnchecked)->Unit(benchmark::kMicrosecond);

void BM_GamesCheckedInFull(benchmark::State& run) { PlayGames(run, Check::Full); }
BENCHMARK(BM_GamesCheckedInFull)->Unit(benchmark::kMicrosecond);

void BM_GamesWatched(benchmark::State& run) { PlayGames(run, Check::Watch); }
BENCHMARK(BM_GamesWatched)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bsz
