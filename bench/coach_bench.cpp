// Speed of the coach: one playout of the rest of a hand from the human's turn, the deal of
// the unseen cards included, and the whole look-ahead for a hand of ten cards, both at a
// table of four opponents.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "coach/coach_run.h"
#include "coach/determinize.h"
#include "coach/knowledge.h"
#include "coach/open_moves.h"
#include "coach/playout.h"
#include "sim/human_turn_tables.h"

namespace bsz::coach {
namespace {

constexpr int kOpponents = 4;
constexpr uint64_t kGameSeed = 20261222;

// Every table of the human's turn in a few seeded games, as the coach would take them.
std::vector<TableState> PlayoutTables() {
    std::vector<TableState> tables;
    for (uint64_t game = 0; game < 4; ++game) {
        for (const TableState& t : sim::HumanTurnTables(kOpponents, false, kGameSeed + game, 500)) {
            tables.push_back(PlayoutTable(t));
        }
    }
    return tables;
}

// A deal of the unseen cards and the playout of the first open move, from table to table.
void BM_CoachPlayoutOfTheRestOfAHand(benchmark::State& bench) {
    const std::vector<TableState> tables = PlayoutTables();
    std::vector<std::vector<int16_t>> unseen;
    std::vector<CoachMove> moves;
    for (const TableState& t : tables) {
        unseen.push_back(UnseenCards(t));
        moves.push_back(OpenMoves(t).front());
    }
    Playout playout;
    TableState dealt;
    SplitMix dealing(1);
    std::size_t i = 0;
    long won = 0;
    for (auto _ : bench) {
        dealt = tables[i];
        DealUnseen(dealt, unseen[i], dealing);
        won += playout.Run(dealt, moves[i], dealing.Next()).OutFirst ? 1 : 0;
        i = (i + 1) % tables.size();
    }
    benchmark::DoNotOptimize(won);
}
BENCHMARK(BM_CoachPlayoutOfTheRestOfAHand);

// The first table of a seeded game at which the human holds ten cards.
TableState TenCardTable() {
    for (uint64_t game = 0;; ++game) {
        for (const TableState& t : sim::HumanTurnTables(kOpponents, false, kGameSeed + game, 500)) {
            if (t.Players[0].CardCount == 10 && OpenMoves(t).size() > 2) {
                return t;
            }
        }
    }
}

// The look-ahead for a hand of ten cards on four threads, 20,000 playouts in all.
void BM_CoachHintForATenCardHand(benchmark::State& bench) {
    const TableState table = TenCardTable();
    const int moves = static_cast<int>(OpenMoves(table).size());
    const int perMove = (20000 + moves - 1) / moves;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(CoachNow(table, static_cast<int>(bench.range(0)), perMove));
    }
    bench.counters["moves"] = moves;
    bench.counters["playouts"] = moves * perMove;
}
BENCHMARK(BM_CoachHintForATenCardHand)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace bsz::coach
