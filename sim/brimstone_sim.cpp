// The headless simulator: plays whole games from New Game to GAME OVER through the game's
// own handlers, the human seat clicking like a player who takes the first card the rules
// accept (or follows the hint or the coach), and checks the table after every move.
//
//   brimstone-sim --games N --seed S [--opponents K] [--sissy] [--threads T]
//                 [--human first|hint|coach] [--coach-playouts P] [--coach-guesses G]
//                 [--stats] [--csv FILE]
//                 [--no-check]
//   brimstone-sim --deal D [--opponents K] [--sissy] [--human ...] [--stats] [--csv FILE]
//
// Game i is played from seed S + i, so a game that fails is replayed alone with
// --games 1 --seed S+i. --deal plays the one game of deal number D (1..4294967295), the
// number the game shows in its title: the same seats, hands, first card and dealer as
// Select Deal D at a table of as many opponents in the same mode (by default two
// opponents and the full game); the automatic human's choices come from D as well, so
// the whole game replays. Without --opponents the games cycle through 2..7 opponents;
// without --sissy they alternate between the full and the Sissy game. The games are
// independent, so T threads share them out in fixed blocks and the figures stay the same.
// --human chooses the automatic human: the first card the rules accept (the default), the
// scoring hint's move, or the coach's move from P playouts of each move (default 200); the
// last two name their colours and victims as a computer seat would. --coach-guesses deals
// the coach's playouts from G weighted guesses at the other hands, read from the computers'
// choices in the hand (default 300; 0: from the odds of each card's kind alone).
// --stats prints, for each persona and the automatic human, the games played, the win
// rate with its 95 % interval, the average final score, the drop-outs per game and the
// cards held at the end of a hand; --csv writes the same rows to FILE. --no-check plays
// the same games without checking the table, to measure the game's own pace.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cards/catalog.h"
#include "cards/invariants.h"
#include "cards/table_state.h"
#include "game/deal_number.h"
#include "sim/auto_play.h"
#include "sim/player_stats.h"

namespace {

struct Options {
    long Games = 100;
    uint64_t Seed = 1;
    int Opponents = 0;  // 0: cycle through 2..7
    bool SissyOnly = false;
    int Threads = 1;
    bool Stats = false;
    bool Check = true;
    std::string CsvFile;
    uint32_t Deal = bsz::kNoDeal;  // one game of this deal instead of seeded games
    bsz::sim::HumanPlayer Human;
};

bool ParseHuman(const std::string& style, bsz::sim::HumanPlayer& human) {
    using bsz::sim::HumanStyle;
    if (style == "first") {
        human.Style = HumanStyle::FirstCard;
    } else if (style == "hint") {
        human.Style = HumanStyle::Hint;
    } else if (style == "coach") {
        human.Style = HumanStyle::Coach;
    } else {
        return false;
    }
    return true;
}

bool ParseOptions(int argc, char* argv[], Options& options) {
    bool seededGames = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue) {
            options.Games = std::strtol(argv[++i], nullptr, 10);
            seededGames = true;
        } else if (arg == "--seed" && hasValue) {
            options.Seed = std::strtoull(argv[++i], nullptr, 10);
            seededGames = true;
        } else if (arg == "--deal" && hasValue) {
            const std::optional<uint32_t> deal = bsz::ParseDealNumber(argv[++i]);
            if (!deal) {
                return false;
            }
            options.Deal = *deal;
            options.Games = 1;
        } else if (arg == "--opponents" && hasValue) {
            options.Opponents = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (arg == "--sissy") {
            options.SissyOnly = true;
        } else if (arg == "--threads" && hasValue) {
            options.Threads = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (arg == "--human" && hasValue) {
            if (!ParseHuman(argv[++i], options.Human)) {
                return false;
            }
        } else if (arg == "--coach-playouts" && hasValue) {
            options.Human.CoachPlayouts = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
            if (options.Human.CoachPlayouts < 1) {
                return false;
            }
        } else if (arg == "--coach-guesses" && hasValue) {
            options.Human.Guesses.Particles = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
            if (options.Human.Guesses.Particles < 0) {
                return false;
            }
        } else if (arg == "--stats") {
            options.Stats = true;
        } else if (arg == "--no-check") {
            options.Check = false;
        } else if (arg == "--csv" && hasValue) {
            options.CsvFile = argv[++i];
        } else {
            return false;
        }
    }
    // A deal is one game of its own: it takes no count or seed of games.
    if (options.Deal != bsz::kNoDeal && seededGames) {
        return false;
    }
    return options.Games > 0 && options.Threads >= 1 && options.Threads <= 256 &&
           (options.Opponents == 0 ||
            (options.Opponents >= bsz::kMinOpponents && options.Opponents <= bsz::kMaxOpponents));
}

struct Totals {
    long Games = 0;
    long Hands = 0;
    long Turns = 0;
    long Violations = 0;
    long Hangs = 0;
    long CappedHands = 0;   // ended by the cap on turns
    long BlockedHands = 0;  // ended with nothing left to play or draw
    bsz::sim::FiguresByPlayer Figures;
    std::vector<std::string> Reports;  // the seeds of the games that failed, in order

    void Add(const Totals& other) {
        Games += other.Games;
        Hands += other.Hands;
        Turns += other.Turns;
        Violations += other.Violations;
        Hangs += other.Hangs;
        CappedHands += other.CappedHands;
        BlockedHands += other.BlockedHands;
        for (std::size_t i = 0; i < Figures.size(); ++i) {
            Figures[i].Add(other.Figures[i]);
        }
        Reports.insert(Reports.end(), other.Reports.begin(), other.Reports.end());
    }
};

void PlayOne(const Options& options, const bsz::TableState& catalogued, long index,
             Totals& totals) {
    using namespace bsz;
    const uint64_t seed =
        options.Deal != kNoDeal ? options.Deal : options.Seed + static_cast<uint64_t>(index);
    TableState state = catalogued;
    ControlsModel controls;
    sim::AutoPlatform ui(seed);
    Random rnd(seed);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareCataloguedTable(
        state, options.Opponents != 0 ? options.Opponents : 2 + static_cast<int>(index % 6),
        options.SissyOnly || (index / 6) % 2 == 1, 2);
    controls.Talk.Checked = seed % 2 == 0;
    controls.ShowCards.Checked = seed % 3 != 0;
    if (options.Human.Style != sim::HumanStyle::FirstCard) {
        ui.ChoosesLikeAComputer = &state;
    }

    long violations = 0;
    TableWatch watch;
    sim::FiguresByPlayer figures{};
    const sim::GameReport report = sim::PlayWholeGame(
        ctx, ui, 100000,
        [&] {
            if (options.Check && !state.HandOver && !watch.IsSound(state)) {
                ++violations;
            }
            // A sheet of a scored hand is up until the next action closes it.
            if (controls.Scores.Visible && controls.Scores.EndOfHand) {
                sim::CountHandEnd(state, figures);
            }
        },
        options.Deal, options.Human);
    ++totals.Games;
    totals.Hands += report.Hands;
    totals.Turns += report.Turns;
    totals.CappedHands += ui.CappedHands;
    totals.BlockedHands += ui.BlockedHands;
    totals.Violations += violations;
    const std::string whichGame =
        (options.Deal != kNoDeal ? "deal " : "seed ") + std::to_string(seed);
    if (!report.Ended) {
        ++totals.Hangs;
        totals.Reports.push_back("hang: " + whichGame);
    } else {
        // Only games played to their end count in the players' figures.
        sim::CountGameEnd(state, figures);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            totals.Figures[i].Add(figures[i]);
        }
    }
    if (violations > 0) {
        totals.Reports.push_back("violations: " + whichGame + " (" + std::to_string(violations) +
                                 ")");
    }
}

// The games first..last-1, one block of a thread.
Totals PlayBlock(const Options& options, long first, long last) {
    Totals totals;
    bsz::TableState catalogued;
    bsz::BuildCatalog(catalogued);
    for (long i = first; i < last; ++i) {
        PlayOne(options, catalogued, i, totals);
    }
    return totals;
}

// Plays every game, the threads taking fixed blocks, and adds the blocks up in order.
Totals PlayAll(const Options& options) {
    const long threads = std::min<long>(options.Threads, options.Games);
    std::vector<Totals> blocks(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (long t = 0; t < threads; ++t) {
        workers.emplace_back([&options, &blocks, t, threads] {
            blocks[static_cast<std::size_t>(t)] =
                PlayBlock(options, options.Games * t / threads, options.Games * (t + 1) / threads);
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    Totals totals;
    for (const Totals& block : blocks) {
        totals.Add(block);
    }
    return totals;
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: brimstone-sim --games N --seed S [--opponents K] [--sissy] "
            "[--threads T] [--human first|hint|coach] [--coach-playouts P] [--coach-guesses G] "
            "[--stats] [--csv FILE] [--no-check]\n"
            "       brimstone-sim --deal D [--opponents K] [--sissy] [--human ...] "
            "[--stats] [--csv FILE]\n"
            "--deal plays the game of deal number D (1..4294967295) alone\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const Totals totals = PlayAll(options);
    for (const std::string& line : totals.Reports) {
        std::printf("%s\n", line.c_str());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "games=%ld hands=%ld turns=%ld violations=%ld hangs=%ld capped_hands=%ld "
        "blocked_hands=%ld seconds=%.2f hands_per_sec=%.0f\n",
        totals.Games, totals.Hands, totals.Turns, totals.Violations, totals.Hangs,
        totals.CappedHands, totals.BlockedHands, seconds,
        seconds > 0 ? totals.Hands / seconds : 0.0);
    if (options.Stats) {
        bsz::sim::PrintFigures(stdout, totals.Figures);
    }
    if (!options.CsvFile.empty()) {
        std::FILE* csv = std::fopen(options.CsvFile.c_str(), "w");
        if (csv == nullptr) {
            std::fprintf(stderr, "cannot write %s\n", options.CsvFile.c_str());
            return 2;
        }
        bsz::sim::WriteFiguresCsv(csv, totals.Figures);
        if (std::fclose(csv) != 0) {
            std::fprintf(stderr, "cannot write %s\n", options.CsvFile.c_str());
            return 2;
        }
    }
    return totals.Violations == 0 && totals.Hangs == 0 ? 0 : 1;
}
