#include "play/game_end.h"

#include "cards/player_name.h"
#include "play/deal.h"
#include "play/statistics.h"
#include "play/turn_loop.h"
#include "scoring/score_sheet.h"
#include "table/hand_view.h"

namespace bsz {
namespace {

// Capitals of the letters a name is likely to hold: ASCII and the accented Latin letters,
// which in UTF-8 are C3 A0..C3 BE (less the division sign) and map to C3 80..C3 9E.
std::string Capitals(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
                out[i + 1] = static_cast<char>(next - 0x20);
            }
            ++i;
        }
    }
    return out;
}

}  // namespace

GameEnd TestGameEnd(const TableState& state) {
    GameEnd end;
    float lowScore = 0;
    for (int s = 0; s <= state.NumOppos; ++s) {
        const PlayerRecord& p = state.Players[s];
        if (p.Score > state.WinningScore) {
            end.GameOver = true;
        } else if (end.WinnerCount == 0 || p.Score < lowScore) {
            lowScore = p.Score;
            end.Winners = TrimmedName(p.Name);
            end.WinnerCount = 1;
            end.WinnerSeats = {s};
        } else if (p.Score == lowScore) {
            end.Winners += " and " + TrimmedName(p.Name);
            ++end.WinnerCount;
            end.WinnerSeats.push_back(s);
        }
    }
    return end;
}

std::string GameOverText(const GameEnd& end) {
    return Capitals(end.Winners) +
           (end.WinnerCount == 1 ? " has won the game!" : " have won the game!");
}

void CloseScoreSheet(GameContext& ctx, bool byClick) {
    TableState& state = ctx.State;
    ScoreSheet& sheet = ctx.Controls.Scores;
    const bool endOfHand = sheet.EndOfHand;
    sheet.Visible = false;
    sheet.EndOfHand = false;
    ctx.Ui.StopScoreTimer();
    ctx.Ui.Redraw();
    // Only the sheet of a scored hand goes on with the game.
    if (!state.HandOver || !endOfHand) {
        return;
    }
    const GameEnd end = TestGameEnd(state);
    if (!end.GameOver) {
        StartHand(ctx);
        RunTurns(ctx);
        return;
    }
    RecordFinishedGame(ctx);
    for (const int seat : end.WinnerSeats) {
        ReportEvent(ctx, {.Kind = PlayEventKind::GameWon,
                          .Seat = seat,
                          .Count = end.WinnerCount,
                          .Score = state.Players[seat].Score});
    }
    ctx.Ui.ShowMessage({"GAME OVER", GameOverText(end), BoxButtons::Ok, BoxIcon::None, 0});
    ClearTable(ctx);
    if (byClick) {
        ctx.Controls.DrawPile = {DrawPileLook::Nothing, false};
        ctx.Controls.CCWVisible = false;
    }
    ctx.Controls.ViewScores.Enabled = false;
    ctx.Controls.SortCards.Enabled = false;
    ctx.Controls.SortCardsButtonVisible = false;
    ctx.Controls.ChangeNumOppos.Enabled = true;
    ctx.Controls.GameMode.Enabled = true;
    state.GameInProgress = false;
    state.HandNumber = 0;
}

void ViewScores(GameContext& ctx) {
    ScoreSheet& sheet = ctx.Controls.Scores;
    // Looking at the scores over the sheet of a scored hand keeps it that hand's sheet.
    const bool endOfHand = sheet.Visible && sheet.EndOfHand;
    PrintGameScores(ctx);
    sheet.EndOfHand = endOfHand;
    ctx.Ui.Redraw();
}

}  // namespace bsz
