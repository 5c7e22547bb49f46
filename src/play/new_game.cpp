/*
 * Sets up a fresh game on the live table and hands it to the turn loop. NewGameCommand calls
 * NewGame at once or, while turns run, stores the request for RunDeferredCommands. NewGame copies
 * the state and the controls, asks its questions, seeds, seats, shuffles, draws the first dealer,
 * then deals and runs the turns; a cancelled name brings the copies back. Seating, shuffle and
 * dealer share one random stream, so a deal number repeats a game only while the order and count
 * of these draws stay the same.
 */
#include "play/new_game.h"

#include <array>

#include "cards/catalog.h"
#include "cards/personas.h"
#include "cards/player_name.h"
#include "game/draw_pile.h"
#include "game/pile.h"
#include "geometry/seating.h"
#include "play/deal.h"
#include "play/options.h"
#include "play/statistics.h"
#include "play/turn_loop.h"
#include "table/hand_view.h"

namespace bsz {
namespace {

void ResetSeat(PlayerRecord& p) {
    p.Out = false;
    p.Infection = 0;
    p.ScrollRow = 1;
    p.Score = 0;
}

bool AskYesNo(GameContext& ctx, const char* text) {
    return ctx.Ui.ShowMessage({"New Game", text, BoxButtons::YesNo, BoxIcon::Question, 1}) ==
           BoxAnswer::Yes;
}

}  // namespace

bool AgreesToAbandon(GameContext& ctx) {
    return AskYesNo(ctx, "Abandon this game and start a new one?");
}

void SetMenusForGame(ControlsModel& controls, bool inGame) {
    controls.ViewScores.Enabled = inGame;
    controls.SortCards.Enabled = inGame;
    controls.ChangeNumOppos.Enabled = !inGame;
    controls.GameMode.Enabled = !inGame;
}

void AssignPersona(TableState& state, int seat, int persona) {
    PlayerRecord& p = state.Players[seat];
    ResetSeat(p);
    p.Persona = static_cast<int16_t>(persona);
    const PersonaTraits& chosen = TraitsOf(persona);
    p.Name = FixedName(chosen.Name);
    p.Gloat = chosen.Gloat;
    p.Whine = chosen.Whine;
}

void SeatPlayers(GameContext& ctx) {
    TableState& state = ctx.State;
    // Indexed by persona number, 1 to 8, so entry 0 stays unused. With at most seven opponents one
    // persona is always free, and the loop below can end.
    std::array<bool, 9> taken{};
    for (int s = 1; s <= state.NumOppos; ++s) {
        int p = 0;
        do {
            p = static_cast<int>(8 * ctx.Rnd.Next() + 1);
            // Death comes to the table far less often than the others; Big Zed more.
            if (ctx.Rnd.Next() < 0.8 && p == persona::kDeath) {
                // Four rolls of Death in five become Big Zed: on a first try Death keeps 1/8 x 0.2
                // = 1/40, and Big Zed has 1/8 + 1/10 = 9/40. If Big Zed is already seated, the
                // loop rolls again.
                p = persona::kBigZed;
            }
        } while (taken[static_cast<std::size_t>(p)]);
        AssignPersona(state, s, p);
        taken[static_cast<std::size_t>(p)] = true;
    }
    PlayerRecord& human = state.Players[0];
    ResetSeat(human);
    human.Persona = persona::kHuman;
    human.Slot = 0;
    human.Gloat = 0;
    human.Whine = 0;
    for (int s = 1; s <= state.NumOppos; ++s) {
        state.Players[s].Slot = SeatSlot(state.NumOppos, s);
    }

    const std::string answer =
        ctx.Ui.InputBox("Please enter your name:", "New Game", ctx.Controls.PlayerName[0].Caption);
    // An empty name counts as Cancel. The new personas already sit in the live seats by now, so
    // the caller must put the old ones back, as NewGame does.
    if (answer.empty()) {
        state.GameInProgress = false;
        return;
    }
    ClearTable(ctx);
    human.Name = FixedName(answer);
    ctx.Controls.PlayerName[0] = {TrimmedName(human.Name), true};
    state.FirstGame = false;
    for (int s = 1; s <= state.NumOppos; ++s) {
        // Name captions are indexed by slot, not by seat number.
        ctx.Controls.PlayerName[state.Players[s].Slot] = {TrimmedName(state.Players[s].Name), true};
    }
}

bool NewGame(GameContext& ctx, uint32_t deal) {
    TableState& state = ctx.State;
    // Seating works on the live table; a cancelled name puts back what was there.
    const TableState stateBefore = state;
    // Both copies come before the questions, so a cancelled name also undoes a changed number of
    // opponents.
    const ControlsModel controlsBefore = ctx.Controls;
    if (state.GameInProgress) {
        if (!AgreesToAbandon(ctx)) {
            return false;
        }
        if (AskYesNo(ctx, "Change number of players?")) {
            ChangeNumberOfOpponents(ctx);
        }
    }
    // Only after the questions: a game the player declines to abandon keeps its generator.
    if (deal != kNoDeal) {
        ctx.Rnd.Seed(deal);
    }
    SetMenusForGame(ctx.Controls, true);
    // Set before the seating, because SeatPlayers reports Cancel by clearing it.
    state.GameInProgress = true;
    SeatPlayers(ctx);
    ctx.Controls.SortCardsButtonVisible = true;
    if (!state.GameInProgress) {
        state = stateBefore;
        ctx.Controls = controlsBefore;
        return false;
    }
    // Seating has zeroed the live scores, so the old game is recorded from the copies, and only
    // once the new one is certain.
    RecordAbandonedGame(ctx.Ui, stateBefore, controlsBefore.Scores);
    state.DealNumber = deal;
    ReportEvent(ctx, {.Kind = PlayEventKind::GameStarted, .Deal = deal});

    ResetDeck(state);
    Shuffle(ctx);
    state.HandNumber = 0;
    for (int h = 1; h <= state.NumOppos; ++h) {
        for (int t = 0; t <= state.NumOppos; ++t) {
            state.Grudge(h, t) = 1;
        }
    }
    KeepAttackerAtTable(state);
    state.CurrentPlayer = static_cast<int16_t>(ctx.Rnd.Below(state.NumOppos + 1));
    state.Direction = 1;
    ctx.Controls.CCWVisible = true;
    ctx.Controls.CWVisible = false;
    ctx.Controls.DrawPile = {DrawPileLook::CardBack, true};
    ctx.Controls.PlayPile = {kNoPicture, true};
    ClearColorInForce(state);
    StartHand(ctx);
    RunTurns(ctx);
    return true;
}

void NewGameCommand(GameContext& ctx, uint32_t deal) {
    if (ctx.State.TurnsRunning) {
        // A second request made before the loop returns replaces the first one's deal number.
        ctx.State.NewGamePending = true;
        ctx.State.PendingDeal = deal;
        return;
    }
    NewGame(ctx, deal);
}

void RunDeferredCommands(GameContext& ctx) {
    TableState& state = ctx.State;
    if (!state.NewGamePending || state.TurnsRunning) {
        return;
    }
    // Cleared before NewGame, which runs a turn loop of its own: a request made during that loop
    // would be wiped out if this came afterwards.
    state.NewGamePending = false;
    const uint32_t deal = state.PendingDeal;
    state.PendingDeal = kNoDeal;
    const bool interrupted = state.TurnsInterrupted;
    state.TurnsInterrupted = false;
    // A game that started has already run its turns; only a declined one leaves an interrupted
    // loop to resume.
    if (!NewGame(ctx, deal) && interrupted) {
        RunTurns(ctx);
    }
}

}  // namespace bsz
