// Speed of the coach: one playout of the rest of a hand from the human's turn, the deal of
// the unseen cards included, and the whole look-ahead for a hand of ten cards, both at a
// table of four opponents. The hint's target: 20,000 playouts within 250 ms on four threads.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "coach/coach_run.h"
#include "coach/determinize.h"
#include "coach/hand_filter.h"
#include "coach/knowledge.h"
#include "coach/open_moves.h"
#include "coach/playout.h"
#include "sim/auto_play.h"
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

// The first few tables of seeded games at which the human holds ten cards and has at least
// three moves to weigh: one table alone would make the figure a matter of its hand's length.
std::vector<TableState> TenCardTables() {
    std::vector<TableState> tables;
    for (uint64_t game = 0; tables.size() < 4; ++game) {
        for (const TableState& t : sim::HumanTurnTables(kOpponents, false, kGameSeed + game, 500)) {
            if (t.Players[0].CardCount == 10 && OpenMoves(t).size() > 2) {
                tables.push_back(t);
                break;
            }
        }
    }
    return tables;
}

// The look-ahead for a hand of ten cards, 20,000 playouts in all, on one thread and on
// four: the time of one hint, the tables taken in turn.
void BM_CoachHintForATenCardHand(benchmark::State& bench) {
    const std::vector<TableState> tables = TenCardTables();
    const int threads = static_cast<int>(bench.range(0));
    std::size_t i = 0;
    for (auto _ : bench) {
        const int moves = static_cast<int>(OpenMoves(tables[i]).size());
        benchmark::DoNotOptimize(CoachNow(tables[i], threads, (20000 + moves - 1) / moves));
        i = (i + 1) % tables.size();
    }
}
BENCHMARK(BM_CoachHintForATenCardHand)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The computers' choices of a seeded game at four opponents, each with the table as the seat
// saw it, and where each hand was dealt.
class ChoiceRecorder : public sim::AutoPlatform {
public:
    explicit ChoiceRecorder(uint64_t seed) : AutoPlatform(seed) {}
    void SeatChose(const TableState& table, const SeatChoice& choice) override {
        Tables.push_back(table);
        Choices.push_back(choice);
        Deals.push_back(dealt_);
        dealt_ = false;
    }
    void Report(const PlayEvent& event) override {
        AutoPlatform::Report(event);
        dealt_ = dealt_ || event.Kind == PlayEventKind::HandDealt;
    }
    std::vector<TableState> Tables;
    std::vector<SeatChoice> Choices;
    std::vector<bool> Deals;

private:
    bool dealt_ = false;
};

// One observation of the filter of the default size: the guesses brought up to the table
// and weighed by the seat's choice, through the choices of a whole game in turn.
void BM_HandFilterObservation(benchmark::State& bench) {
    TableState state;
    ControlsModel controls;
    ChoiceRecorder ui(kGameSeed);
    Random rnd(kGameSeed);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state, kOpponents, false, 1);
    sim::PlayWholeGame(ctx, ui, 100000, [] {});
    HandFilter filter;
    std::size_t i = 0;
    for (auto _ : bench) {
        if (ui.Deals[i]) {
            filter.Restart();
        }
        filter.Observe(ui.Tables[i], ui.Choices[i]);
        i = (i + 1) % ui.Tables.size();
    }
}
BENCHMARK(BM_HandFilterObservation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bsz::coach
