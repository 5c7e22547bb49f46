// The coach at work: for every move open to the human, playouts of the rest of the hand
// from what he can know, run on worker threads. The run reads a copy of the table made when
// it starts and never touches the game; its random numbers come from its own generators,
// seeded from the table and from each playout's place, so that the same table gives the
// same figures at any number of threads.
#pragma once

#include <memory>

#include "cards/table_state.h"
#include "coach/coach_figures.h"
#include "coach/hand_filter.h"

namespace bsz::coach {

// Playouts of each move that hold a move's share of hands gone out first to about a
// percentage point (its standard error is at most 1.0 point at 2,500) and its points held on
// average to about one point.
inline constexpr int kStablePlayoutsPerMove = 2500;

class CoachRun {
public:
    // Starts the playouts at once, playoutsPerMove for each open move, on `threads` worker
    // threads (at least one). Where the look-ahead cannot run, no thread starts and the
    // figures are the quick hint's, already finished. Given guesses at the other hands that
    // fit the table, each playout is dealt from one of them; without, from the odds of
    // each card's kind.
    CoachRun(const TableState& table, int threads, int playoutsPerMove,
             const HandGuesses* guesses = nullptr);
    // Stops the work promptly and joins the threads.
    ~CoachRun();
    CoachRun(const CoachRun&) = delete;
    CoachRun& operator=(const CoachRun&) = delete;

    // Stops the work promptly and joins the threads; the figures so far stay readable.
    void Cancel();
    // The figures so far; safe from any thread.
    CoachFigures Snapshot() const;
    bool Finished() const;

private:
    friend CoachFigures CoachNow(const TableState& table, int threads, int playoutsPerMove,
                                 const HandGuesses* guesses);
    struct Work;
    std::unique_ptr<Work> work_;
};

// The whole run at once, for the simulator and the tests.
CoachFigures CoachNow(const TableState& table, int threads, int playoutsPerMove,
                      const HandGuesses* guesses = nullptr);

}  // namespace bsz::coach
