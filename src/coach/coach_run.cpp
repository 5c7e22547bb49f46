#include "coach/coach_run.h"

#include "coach/quick_hint.h"

namespace bsz::coach {

struct CoachRun::Work {
    CoachFigures Figures;
};

CoachRun::CoachRun(const TableState& table, int /*threads*/, int /*playoutsPerMove*/)
    : work_(std::make_unique<Work>()) {
    work_->Figures = QuickFigures(table, "The look-ahead is not built yet.");
}

CoachRun::~CoachRun() = default;

void CoachRun::Cancel() {}

CoachFigures CoachRun::Snapshot() const { return work_->Figures; }

bool CoachRun::Finished() const { return true; }

CoachFigures CoachNow(const TableState& table, int threads, int playoutsPerMove) {
    const CoachRun run(table, threads, playoutsPerMove);
    return run.Snapshot();
}

}  // namespace bsz::coach
