// The headless simulator: plays whole games from New Game to GAME OVER through the game's
// own handlers, the human seat clicking like a player who takes the first card the rules
// accept, and checks the table after every move.
//
//   brimstone-sim --games N --seed S [--opponents K] [--sissy]
//
// Game i is played from seed S + i, so a game that fails is replayed alone with
// --games 1 --seed S+i. Without --opponents the games cycle through 2..7 opponents;
// without --sissy they alternate between the full and the Sissy game.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cards/invariants.h"
#include "sim/auto_play.h"

namespace {

struct Options {
    long Games = 100;
    uint64_t Seed = 1;
    int Opponents = 0;  // 0: cycle through 2..7
    bool SissyOnly = false;
};

bool ParseOptions(int argc, char* argv[], Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue) {
            options.Games = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && hasValue) {
            options.Seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--opponents" && hasValue) {
            options.Opponents = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (arg == "--sissy") {
            options.SissyOnly = true;
        } else {
            return false;
        }
    }
    return options.Games > 0 &&
           (options.Opponents == 0 || (options.Opponents >= 2 && options.Opponents <= 7));
}

struct Totals {
    long Games = 0;
    long Hands = 0;
    long Turns = 0;
    long Violations = 0;
    long Hangs = 0;
};

void PlayOne(const Options& options, long index, Totals& totals) {
    using namespace bsz;
    const uint64_t seed = options.Seed + static_cast<uint64_t>(index);
    TableState state;
    ControlsModel controls;
    sim::AutoPlatform ui(seed);
    Random rnd(seed);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state,
                      options.Opponents != 0 ? options.Opponents : 2 + static_cast<int>(index % 6),
                      options.SissyOnly || (index / 6) % 2 == 1, 2);
    controls.Talk.Checked = seed % 2 == 0;
    controls.ShowCards.Checked = seed % 3 != 0;

    long violations = 0;
    const sim::GameReport report = sim::PlayWholeGame(ctx, ui, 100000, [&] {
        if (!state.HandOver && !InvariantViolations(state).empty()) {
            ++violations;
        }
    });
    ++totals.Games;
    totals.Hands += report.Hands;
    totals.Turns += report.Turns + report.HumanActions;
    totals.Violations += violations;
    if (!report.Ended) {
        ++totals.Hangs;
        std::printf("hang: seed %llu\n", static_cast<unsigned long long>(seed));
    }
    if (violations > 0) {
        std::printf("violations: seed %llu (%ld)\n", static_cast<unsigned long long>(seed),
                    violations);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: brimstone-sim --games N --seed S [--opponents K] [--sissy]\n");
        return 2;
    }
    Totals totals;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < options.Games; ++i) {
        PlayOne(options, i, totals);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "games=%ld hands=%ld turns=%ld violations=%ld hangs=%ld seconds=%.2f "
        "hands_per_sec=%.0f\n",
        totals.Games, totals.Hands, totals.Turns, totals.Violations, totals.Hangs, seconds,
        seconds > 0 ? totals.Hands / seconds : 0.0);
    return totals.Violations == 0 && totals.Hangs == 0 ? 0 : 1;
}
