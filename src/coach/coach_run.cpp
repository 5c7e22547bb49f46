#include "coach/coach_run.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "coach/determinize.h"
#include "coach/knowledge.h"
#include "coach/mix.h"
#include "coach/open_moves.h"
#include "coach/playout.h"
#include "coach/quick_hint.h"
#include "play/hint.h"
#include "rules/legality.h"

namespace bsz::coach {
namespace {

// Why the look-ahead gives way to the quick hint on this table, or "" when it runs.
std::string WhyNoLookAhead(const TableState& table, const std::vector<CoachMove>& moves,
                           int threads, int playoutsPerMove) {
    if (moves.empty()) {
        return "It is not the human's move.";
    }
    if (moves.size() == 1) {
        return "Only one move is open.";
    }
    if (table.Players[0].CardCount == 1 && moves.front().Kind == MoveKind::Card &&
        JudgeHumanPlay(table, moves.front().Card) == HumanPlay::OrdinaryPlay) {
        return "The last card wins the hand.";
    }
    if (threads < 1 || playoutsPerMove < 1) {
        return "The look-ahead is switched off.";
    }
    return {};
}

// How far below the quick hint's points a move must lie, in standard errors of the paired
// difference, to be framed instead: among close moves the playouts' luck would otherwise
// choose, and a player who follows such a coach does worse than the scoring alone.
constexpr double kConfidence = 2.0;

// Whether the coach may frame the move against the scoring's choice. Drawing while holding a
// card to play is never framed: the playouts rate it too well. Measured in simulated games,
// they put drawing 3.5 points ahead of the scoring's card where it was 2 points behind; a
// guess at the other hands cannot follow how a seat's cards were chosen by its scoring.
bool MayFrame(const CoachMove& move, const CoachMove& quick) {
    return move.Kind == MoveKind::Card || quick.Kind != MoveKind::Card;
}

// The points a move costs beside the quick hint's move, playout by playout on the same deal.
struct Difference {
    int64_t Sum = 0;
    int64_t Squares = 0;
};

// The move with the fewest points held on average among those clearly better than the quick
// hint's move, or the quick hint's move when none is.
int BestMove(const std::vector<MoveFigures>& moves, const std::vector<Difference>& differences,
             int quick, int playouts) {
    int best = quick;
    const double n = playouts;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const double mean = static_cast<double>(differences[i].Sum) / n;
        const double variance = static_cast<double>(differences[i].Squares) / n - mean * mean;
        const double standardError = std::sqrt(std::max(variance, 0.0) / n);
        const bool clearlyBetter = mean + kConfidence * standardError < 0;
        if (clearlyBetter &&
            (quick < 0 || MayFrame(moves[i].Move, moves[static_cast<std::size_t>(quick)].Move)) &&
            (best < 0 || moves[i].PointsHeld < moves[static_cast<std::size_t>(best)].PointsHeld)) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace

struct CoachRun::Work {
    TableState Table;
    std::vector<int16_t> UnseenCards;
    std::optional<HandGuesses> Guesses;
    std::vector<CoachMove> Moves;
    uint64_t Seed = 0;
    int PlayoutsPerMove = 0;

    std::atomic<int> NextPlayout{0};
    std::atomic<bool> Stop{false};
    mutable std::mutex Lock;
    int Quick = -1;        // the quick hint's move, the one the others are measured against
    CoachFigures Figures;  // under Lock
    std::vector<Difference> Differences;  // under Lock
    int PlayoutsDone = 0;                 // under Lock, for every move alike
    std::vector<std::thread> Threads;

    void PlayOut();
    void Add(const std::vector<PlayoutResult>& results);
    void Join();
};

// Playout k of every move is played on the same deal and from the same seed, so that the
// moves are compared on equal luck, and whichever thread plays it gets the same result.
void CoachRun::Work::PlayOut() {
    Playout playout;
    // A deal changes the game alone, so only the game is put back for the next one.
    TableState dealt = Table;
    std::vector<PlayoutResult> results(Moves.size());
    while (!Stop.load(std::memory_order_relaxed)) {
        const int k = NextPlayout.fetch_add(1, std::memory_order_relaxed);
        if (k >= PlayoutsPerMove) {
            return;
        }
        const uint64_t seed = Mix(Seed, static_cast<uint64_t>(k));
        static_cast<GameValue&>(dealt) = Table;
        SplitMix dealing(seed);
        if (Guesses) {
            DealGuessed(dealt, UnseenCards, *Guesses, dealing);
        } else {
            DealUnseen(dealt, UnseenCards, dealing);
        }
        for (std::size_t i = 0; i < Moves.size(); ++i) {
            if (Stop.load(std::memory_order_relaxed)) {
                return;
            }
            results[i] = playout.Run(dealt, Moves[i], Mix(seed, 1));
        }
        Add(results);
    }
}

void CoachRun::Work::Add(const std::vector<PlayoutResult>& results) {
    const std::lock_guard<std::mutex> hold(Lock);
    const int quickPoints = Quick >= 0 ? results[static_cast<std::size_t>(Quick)].PointsHeld : 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        MoveFigures& m = Figures.Moves[i];
        ++m.Playouts;
        m.OutFirst += results[i].OutFirst ? 1 : 0;
        m.PointsHeld += results[i].PointsHeld;
        const int64_t difference = results[i].PointsHeld - quickPoints;
        Differences[i].Sum += difference;
        Differences[i].Squares += difference * difference;
    }
    ++PlayoutsDone;
    Figures.Best = BestMove(Figures.Moves, Differences, Quick, PlayoutsDone);
    Figures.Finished = PlayoutsDone == PlayoutsPerMove;
}

void CoachRun::Work::Join() {
    for (std::thread& t : Threads) {
        if (t.joinable()) {
            t.join();
        }
    }
}

CoachRun::CoachRun(const TableState& table, int threads, int playoutsPerMove,
                   const HandGuesses* guesses)
    : work_(std::make_unique<Work>()) {
    Work& w = *work_;
    w.Moves = OpenMoves(table);
    const std::string why = WhyNoLookAhead(table, w.Moves, threads, playoutsPerMove);
    if (!why.empty()) {
        w.Figures = QuickFigures(table, why);
        return;
    }
    w.Table = PlayoutTable(table);
    w.UnseenCards = UnseenCards(table);
    if (guesses != nullptr && GuessesFit(table, *guesses)) {
        w.Guesses = *guesses;
    }
    w.Seed = KnownTableSeed(table);
    w.PlayoutsPerMove = playoutsPerMove;
    w.Figures.LookAhead = true;
    for (const CoachMove& m : w.Moves) {
        w.Figures.Moves.push_back({m});
    }
    w.Quick = QuickBest(table, w.Moves);
    w.Figures.Best = w.Quick;
    w.Differences.resize(w.Moves.size());
    for (int t = 0; t < threads; ++t) {
        w.Threads.emplace_back([&w] { w.PlayOut(); });
    }
}

CoachRun::~CoachRun() { Cancel(); }

void CoachRun::Cancel() {
    work_->Stop.store(true);
    work_->Join();
}

CoachFigures CoachRun::Snapshot() const {
    const std::lock_guard<std::mutex> hold(work_->Lock);
    return work_->Figures;
}

bool CoachRun::Finished() const {
    const std::lock_guard<std::mutex> hold(work_->Lock);
    return work_->Figures.Finished;
}

CoachFigures CoachNow(const TableState& table, int threads, int playoutsPerMove,
                      const HandGuesses* guesses) {
    const CoachRun run(table, threads, playoutsPerMove, guesses);
    run.work_->Join();
    return run.Snapshot();
}

}  // namespace bsz::coach
