#include "play/turn_loop.h"

#include "effects/forced_draws.h"
#include "effects/play_card.h"
#include "game/hands.h"
#include "players/computer_play.h"
#include "rules/legality.h"
#include "scoring/bastard_cards.h"
#include "scoring/score_hand.h"
#include "table/movement.h"
#include "table/turn_order.h"

namespace bsz {
namespace {

class TurnsRunningGuard {
public:
    explicit TurnsRunningGuard(TableState& state) : state_(state) { state_.TurnsRunning = true; }
    ~TurnsRunningGuard() { state_.TurnsRunning = false; }
    TurnsRunningGuard(const TurnsRunningGuard&) = delete;
    TurnsRunningGuard& operator=(const TurnsRunningGuard&) = delete;

private:
    TableState& state_;
};

// The last seat left in the hand goes out like a winner: its cards are discarded.
void EndWithLastSeat(GameContext& ctx) {
    TableState& state = ctx.State;
    state.HandOver = true;
    for (int s = 0; s <= state.NumOppos; ++s) {
        if (state.Players[s].Out) {
            continue;
        }
        ReportEvent(ctx, {.Kind = PlayEventKind::LastSeatIn, .Seat = s});
        DiscardHand(state, s);
    }
}

// What only somebody following the play hears of: a turn boundary, where the game may be
// saved, and a seat's choice, which the coach's guess reads. A playout, which nobody
// follows, makes a turn without a call to its platform.
void ReachTurnBoundary(GameContext& ctx) {
    if (ctx.Followed) {
        ctx.Ui.AtTurnBoundary();
    }
}
template <typename MakeChoice>
void TellChoice(GameContext& ctx, MakeChoice makeChoice) {
    if (ctx.Followed) {
        ctx.Ui.SeatChose(ctx.State, makeChoice());
    }
}
// The pointer belongs to a window, which only a platform that paints has.
void ShowDefaultPointer(GameContext& ctx) {
    if (ctx.Paints) {
        ctx.Ui.SetWindowPointer(Pointer::Default);
    }
}

// The seat in turn gives the turn on without playing.
void Pass(GameContext& ctx) {
    TableState& state = ctx.State;
    if (!state.Players[state.CurrentPlayer].Out) {
        ReportEvent(ctx, [&] {
            return PlayEvent{.Kind = PlayEventKind::Passed, .Seat = state.CurrentPlayer};
        });
    }
    AdvanceTurn(state);
}

// One computer seat's turn, or the human's automatic draw and pass, on a table where the
// seat in turn must draw or not, sparingDraw being the cards that spare it the draw.
// Returns false when the human is to play.
bool TakeTurn(GameContext& ctx, bool mustDraw, const CardSet& sparingDraw) {
    TableState& state = ctx.State;
    if (mustDraw) {
        TellChoice(ctx, [&] {
            return SeatChoice{SeatChoiceKind::NothingToPlay, state.CurrentPlayer};
        });
        Pass(ctx);
    } else if (state.CurrentPlayer == 0) {
        return false;
    } else {
        const int16_t c = ComputerPlay(ctx, state.CurrentPlayer,
                                       ComputerPlayable(state, state.CurrentPlayer, sparingDraw));
        TellChoice(ctx, [&] {
            return SeatChoice{c == kNoPlay ? SeatChoiceKind::ChoseToDraw : SeatChoiceKind::Played,
                              state.CurrentPlayer, c};
        });
        if (c == kNoPlay) {
            DrawCards(ctx, state.CurrentPlayer, 1, DrawCause::Chosen);
            Pass(ctx);
        } else {
            PlayCard(ctx, c, state.CurrentPlayer);
            ResolvePending(ctx);
        }
    }
    CheckBastardCards(ctx);
    // The human's hand is judged again only where a card came into it.
    if (state.CurrentPlayer == 0) {
        bool humanMustDraw = MustDraw(state, 0);
        if (!state.HandOver && humanMustDraw) {
            DrawCards(ctx, 0, 1, DrawCause::NothingToPlay);
            state.HumanHasDrawn = true;
            humanMustDraw = MustDraw(state, 0);
        }
        if (state.Players[0].Out || humanMustDraw) {
            Pass(ctx);
        }
    }
    if (state.PlayersIn <= 1) {
        EndWithLastSeat(ctx);
    }
    return true;
}

}  // namespace

bool HandIsBlocked(const TableState& state) {
    if (!PileIsEmpty(state)) {
        return false;
    }
    // A played card, or the first card of the hand, would be shuffled back in.
    for (int n = 1; n <= kCardCount; ++n) {
        if (state.Cards[n].Owner == kPlayed || state.Cards[n].Owner == kInDrawPile) {
            return false;
        }
    }
    for (int s = 0; s <= state.NumOppos; ++s) {
        if (!state.Players[s].Out && !MustDraw(state, s)) {
            return false;
        }
    }
    return true;
}

// Where nobody follows the play, nobody gives a command or opens the help meanwhile; the
// score sheet may still hold it.
void WaitWhilePlayIsHeld(GameContext& ctx) {
    if (ctx.Followed) {
        ctx.Ui.YieldToEvents();
    }
    while (ctx.Controls.Scores.Visible || (ctx.Followed && ctx.Ui.HelpOpen())) {
        ctx.Ui.WaitForEvent();
    }
}

void RunTurns(GameContext& ctx) {
    TableState& state = ctx.State;
    const TurnsRunningGuard running(state);
    while (true) {
        if (!state.HandOver && state.TurnsThisHand >= kMaxTurnsPerHand) {
            ReportEvent(ctx, {.Kind = PlayEventKind::TurnLimit});
            state.HandOver = true;
        }
        // The table changes only where a card moves; the answer stands until then.
        CardSet sparingDraw = HeldAnswers(state, state.CurrentPlayer, Judge::MustDraw);
        bool mustDraw = sparingDraw.Empty();
        if (state.HandOver || (state.CurrentPlayer == 0 && !state.Players[0].Out && !mustDraw)) {
            break;
        }
        ReachTurnBoundary(ctx);
        state.HumanHasDrawn = false;
        Pause(ctx);
        if (mustDraw) {
            TellChoice(ctx, [&] {
                return SeatChoice{SeatChoiceKind::NothingToPlay, state.CurrentPlayer};
            });
            DrawCards(ctx, state.CurrentPlayer, 1, DrawCause::NothingToPlay);
            sparingDraw = HeldAnswers(state, state.CurrentPlayer, Judge::MustDraw);
            mustDraw = sparingDraw.Empty();
            if (state.CurrentPlayer == 0) {
                state.HumanHasDrawn = true;
            }
            state.RefusalStreak = 0;
            // Nobody can move and nothing can be drawn: the hand ends where it stands
            // instead of passing round for ever, and everybody scores what he holds.
            if (HandIsBlocked(state)) {
                ReportEvent(ctx, {.Kind = PlayEventKind::HandBlocked});
                state.HandOver = true;
                continue;
            }
        }
        CheckBastardCards(ctx);
        if (!state.HandOver && !TakeTurn(ctx, mustDraw, sparingDraw)) {
            ShowDefaultPointer(ctx);
            ReachTurnBoundary(ctx);
            return;
        }
        WaitWhilePlayIsHeld(ctx);
        if (state.NewGamePending) {
            state.TurnsInterrupted = true;
            ShowDefaultPointer(ctx);
            return;
        }
        CountMove(state);
    }
    ShowDefaultPointer(ctx);
    if (state.HandOver) {
        ScoreHand(ctx);
    }
    ReachTurnBoundary(ctx);
}

}  // namespace bsz
