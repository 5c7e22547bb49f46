// The coach at work for the window: asked about the table as it stands, it runs the
// look-ahead on worker threads and looks at the figures every tenth of a second, so that
// the table stays responsive while they fill in. Work for a table that has moved on (a
// move, a new hand, a new or loaded game) is dropped, and so is the old work when the coach
// is asked again. It reads the game and never changes it. Its playouts are dealt from the
// guesses of a hand filter that follows the computers' choices in the hand in play.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "cards/table_state.h"
#include "coach/coach_figures.h"
#include "coach/hand_filter.h"
#include "play/hint.h"

namespace bsz {

namespace coach {
class CoachRun;
}

// The figures' best move as the table frames it: a card, or the draw pile to draw, take a
// count or pass; none when there is no move.
Hint HintOf(const coach::CoachFigures& figures);

class CoachSession : public QObject {
    Q_OBJECT

public:
    // table is the game's live table; the coach reads a copy of it when asked.
    explicit CoachSession(const TableState& table, QObject* parent = nullptr);
    ~CoachSession() override;
    CoachSession(const CoachSession&) = delete;
    CoachSession& operator=(const CoachSession&) = delete;

    // Whether the window may take the settled figures now: the game waits for the human and
    // no command or wait is under way. Until then the figures keep.
    void SettleWhen(std::function<bool()> ready) { ready_ = std::move(ready); }

    // Asks about the table as it stands now; work under way is dropped first.
    void Ask();
    // Drops the work under way and forgets its figures.
    void Drop();
    // A seat's choice at the table, for the guesses at the other hands.
    void Observe(const TableState& table, const SeatChoice& choice) {
        guess_.Observe(table, choice);
    }
    // A new hand is dealt, or a game goes on from a file: the guesses start afresh.
    void NewHand() { guess_.Restart(); }
    // Drops the work when the table is no longer the one asked about.
    void DropIfMoved();

    bool Asked() const { return run_ != nullptr; }
    const coach::CoachFigures& Figures() const { return figures_; }
    static int PlayoutsPerMove();

signals:
    // The figures so far, as they fill in; the first come at once with every open move.
    void FiguresChanged(const coach::CoachFigures& figures);
    // The figures are final and the window is ready for them.
    void Settled(const coach::CoachFigures& figures);
    // The figures no longer apply.
    void Dropped();

private:
    void Poll();
    // What changes with every move at the table: where each card is, whose turn, the turn's
    // count, a card drawn, the hand and the deal.
    std::vector<int> Position() const;

    const TableState& table_;
    std::unique_ptr<coach::CoachRun> run_;
    std::vector<int> askedAt_;
    coach::CoachFigures figures_;
    coach::HandFilter guess_;
    std::function<bool()> ready_;
    QTimer poll_;
};

}  // namespace bsz
