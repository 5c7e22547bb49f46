#include "play/human_turn.h"

#include <span>

#include "effects/forced_draws.h"
#include "effects/play_card.h"
#include "geometry/hand_window.h"
#include "play/turn_loop.h"
#include "rules/legality.h"
#include "scoring/score_hand.h"
#include "table/turn_order.h"

namespace bsz {
namespace {

// The card at a hand position of the human, or 0.
int HumanCardAt(const TableState& state, int handPos) {
    const std::span<const int16_t> hand = state.Hands.InOrder(0);
    return handPos >= 1 && handPos <= static_cast<int>(hand.size())
               ? hand[static_cast<std::size_t>(handPos - 1)]
               : 0;
}

// A Draw 2 or Spreader starts or continues the chain the taunts count; a plain Reverse
// the refusals; any other ordinary play ends them.
void UpdateStreaks(TableState& state, const CardRecord& c) {
    if (c.Face == 'D') {
        if (state.Draw2Streak == 0) {
            state.Draw2Streak = 1;
        }
        return;
    }
    state.Draw2Streak = 0;
    if (c.Face == 'R' && c.Power != power::kSkip) {
        if (state.RefusalStreak == 0) {
            state.RefusalStreak = 1;
        }
    } else {
        state.RefusalStreak = 0;
    }
}

// The human takes the pending count of a wild draw instead of answering it, as a seat
// without an answer would.
void TakePendingDraw(GameContext& ctx) {
    CountMove(ctx.State);
    DrawPending(ctx);
    RunTurns(ctx);
}

}  // namespace

bool HumanToPlay(const TableState& state) {
    // While the turn loop runs the table is not the human's, even when it yields to events.
    return state.GameInProgress && !state.TurnsRunning && !state.HandOver &&
           state.TopColor != kNoColor && state.CurrentPlayer <= 0;
}

int CardPlayableAt(const TableState& state, int k) {
    if (!HumanToPlay(state) || k < 0 || k >= kPlacesShown) {
        return 0;
    }
    const int card = HumanCardAt(state, FirstPlaceShown(state.Players[0].ScrollRow) + k);
    return card != 0 && JudgeHumanPlay(state, card) != HumanPlay::Refused ? card : 0;
}

void CardDoubleClicked(GameContext& ctx, int k) {
    TableState& state = ctx.State;
    const int p = FirstPlaceShown(state.Players[0].ScrollRow) + k;
    if (!HumanToPlay(state) || p - 1 > state.Players[0].CardCount || k >= kPlacesShown) {
        ctx.Ui.Beep();
        return;
    }
    if (p > state.Players[0].CardCount) {
        return;
    }
    const int card = HumanCardAt(state, p);
    if (card == 0) {
        ctx.Ui.Beep();
        return;
    }
    switch (JudgeHumanPlay(state, card)) {
        case HumanPlay::Refused:
            // The beep alone is easily missed: which card, on what, goes to the log too.
            ReportEvent(
                ctx, {.Kind = PlayEventKind::CardRefused,
                      .Seat = 0,
                      .Card = card,
                      .Count = state.TopPower == power::kWildDraw ? PendingCount(state.TopDraw) : 0,
                      .Color = state.TopColor});
            ctx.Ui.Beep();
            return;
        case HumanPlay::Answer:
            CountMove(state);
            PlayCard(ctx, card, 0);
            ResolvePending(ctx);
            RunTurns(ctx);
            return;
        case HumanPlay::OrdinaryPlay:
            break;
    }
    CountMove(state);
    UpdateStreaks(state, state.Cards[card]);
    PlayCard(ctx, card, 0);
    ResolvePending(ctx);
    if (state.HandOver) {
        ScoreHand(ctx);
    } else {
        RunTurns(ctx);
    }
}

void DrawPileDoubleClicked(GameContext& ctx) {
    TableState& state = ctx.State;
    if (!state.GameInProgress || state.TurnsRunning || state.HandOver || state.CurrentPlayer > 0) {
        ctx.Ui.Beep();
        return;
    }
    if (state.TopPower == power::kWildDraw) {
        TakePendingDraw(ctx);
        return;
    }
    if (state.TopPower == power::kQuitter || state.TopPower == power::kGlasnost) {
        ctx.Ui.Beep();
        return;
    }
    CountMove(state);
    if (state.HumanHasDrawn) {
        ReportEvent(ctx, {.Kind = PlayEventKind::Passed, .Seat = 0});
        AdvanceTurn(state);
        RunTurns(ctx);
        return;
    }
    DrawCards(ctx, 0, 1, DrawCause::Chosen);
    state.HumanHasDrawn = true;
}

void PlayPileDoubleClicked(GameContext& ctx) { ctx.Ui.Beep(); }

}  // namespace bsz
