/*
 * Keeps at most one coach run going for the live table and passes its figures on by signals. Ask
 * notes the position, starts the run and the timer; each tick first checks that the position still
 * holds, then takes new figures until they are final. A non-null run_ means that an answer is
 * being worked out or still stands, so it outlives Settled and ends with Drop.
 */
#include "shell/coach/coach_session.h"

#include <algorithm>
#include <thread>

#include "coach/coach_run.h"

namespace bsz {
namespace {

constexpr int kPollMilliseconds = 100;
// Beyond this many threads a hint is quick enough, and the machine is left its other work.
constexpr int kMaxThreads = 8;

// Every core but one, which stays with the window.
int CoachThreads() {
    // The core count may be reported as 0, which the clamp turns into one thread; 12 cores give
    // 11, cut to 8.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMaxThreads);
}

}  // namespace

Hint HintOf(const coach::CoachFigures& figures) {
    if (figures.Best < 0 || figures.Best >= static_cast<int>(figures.Moves.size())) {
        return {};
    }
    const coach::CoachMove& move = figures.Moves[static_cast<size_t>(figures.Best)].Move;
    return move.Kind == coach::MoveKind::Card ? Hint{HintTarget::Card, move.Card}
                                              : Hint{HintTarget::DrawPile, 0};
}

CoachSession::CoachSession(const TableState& table, QObject* parent)
    : QObject(parent), table_(table), ready_([] { return true; }) {
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

CoachSession::~CoachSession() = default;

int CoachSession::PlayoutsPerMove() { return coach::kStablePlayoutsPerMove; }

void CoachSession::Ask() {
    Drop();
    askedAt_ = Position();
    const coach::HandGuesses guesses = guess_.Snapshot(table_);
    run_ = std::make_unique<coach::CoachRun>(table_, CoachThreads(), coach::kStablePlayoutsPerMove,
                                             &guesses);
    figures_ = run_->Snapshot();
    poll_.start();
    emit FiguresChanged(figures_);
}

void CoachSession::Drop() {
    if (run_ == nullptr) {
        return;
    }
    poll_.stop();
    // The run and its figures are gone before the signal, so a receiver that asks finds nothing
    // under way.
    run_.reset();
    figures_ = {};
    emit Dropped();
}

void CoachSession::DropIfMoved() {
    if (run_ != nullptr && Position() != askedAt_) {
        Drop();
    }
}

void CoachSession::Poll() {
    DropIfMoved();
    if (run_ == nullptr) {
        return;
    }
    if (!figures_.Finished) {
        figures_ = run_->Snapshot();
        emit FiguresChanged(figures_);
    }
    // Final figures wait here, tick after tick, until the window is ready. The timer stops before
    // the signal, so one Ask settles at most once.
    if (figures_.Finished && ready_()) {
        poll_.stop();
        emit Settled(figures_);
    }
}

std::vector<int> CoachSession::Position() const {
    std::vector<int> position{
        table_.GameInProgress, table_.HandOver,      table_.HandNumber,
        table_.CurrentPlayer,  table_.TurnsThisHand, table_.HumanHasDrawn,
        table_.TopCard,        table_.TopColor,      static_cast<int>(table_.DealNumber)};
    // Cards are numbered from 1.
    for (int n = 1; n <= kCardCount; ++n) {
        position.push_back(table_.Cards[n].Owner);
    }
    return position;
}

}  // namespace bsz
