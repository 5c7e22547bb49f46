/*
 * Rebuilds the table's controls from a game state that has been read back, then lets play
 * continue. ShowRestoredGame clears the table before it draws, so whatever must survive the
 * clearing is saved first and put back after it. ResumeGame relies on that drawing being complete
 * before the turn loop runs.
 */
#include "play/resume.h"

#include <array>

#include "cards/catalog.h"
#include "cards/player_name.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "play/new_game.h"
#include "play/turn_loop.h"
#include "scoring/score_sheet.h"
#include "table/color_status.h"
#include "table/hand_view.h"
#include "table/seat_marks.h"
#include "table/turn_order.h"

namespace bsz {

void ShowRestoredGame(GameContext& ctx) {
    TableState& state = ctx.State;
    ControlsModel& controls = ctx.Controls;
    // The windows stand where the game left them, not where a cleared table puts them.
    std::array<int16_t, kMaxSeat + 1> rows{};
    for (int s = 0; s <= kMaxSeat; ++s) {
        rows[static_cast<std::size_t>(s)] = state.Players[s].ScrollRow;
    }
    ClearTable(ctx);
    for (int s = 0; s <= kMaxSeat; ++s) {
        state.Players[s].ScrollRow = rows[static_cast<std::size_t>(s)];
    }
    SetMenusForGame(controls, true);
    controls.SortCardsButtonVisible = true;
    // The controls are indexed by the player's Slot, while the hand and counter calls take the
    // seat number; the two must not be swapped.
    for (int s = 0; s <= state.NumOppos; ++s) {
        const PlayerRecord& player = state.Players[s];
        controls.PlayerName[player.Slot] = {TrimmedName(player.Name), true};
        controls.HowMany[player.Slot].Visible = true;
        for (int k = 0; k < kPlacesShown; ++k) {
            controls.Display(DisplayIndex(player.Slot, k)).Visible = true;
        }
        ShowHand(ctx, s);
        // The counter of a seat that went out shows what it held then, as it did in play.
        if (player.Out) {
            ShowCount(ctx, s);
        }
    }
    MarkSeats(state, controls);
    ShowDirection(ctx);
    controls.DrawPile = {PileIsEmpty(state) ? DrawPileLook::EmptyOutline : DrawPileLook::CardBack,
                         true};
    controls.PlayPile = {
        static_cast<PictureId>(state.TopCard == 0 ? kNoPicture
                                                  : FaceBitmapId(state.Cards[state.TopCard])),
        true};
    ShowColorInForce(ctx);
    if (state.HandOver) {
        PrintGameScores(ctx);
        // RecordAbandonedGame counts a decided game as finished only if this flag is set on a
        // visible sheet.
        controls.Scores.EndOfHand = true;
    }
    ctx.Ui.Redraw();
}

void ResumeGame(GameContext& ctx) {
    ShowRestoredGame(ctx);
    // With HandOver set, RunTurns would leave its loop at once and call ScoreHand, scoring the
    // same hand again.
    if (!ctx.State.HandOver) {
        RunTurns(ctx);
    }
}

}  // namespace bsz
