// After the score sheet: closing it either goes on with the next hand, dealt by the last
// hand's winner, or ends the game when a score has passed the winning score; the lowest
// score left wins. View Scores puts the running scores up at any moment of a game.
#pragma once

#include <string>
#include <vector>

#include "game/game_context.h"

namespace bsz {

struct GameEnd {
    bool GameOver = false;
    std::string Winners;  // trimmed names joined by " and "
    int WinnerCount = 0;
    std::vector<int> WinnerSeats;  // in seat order
};

// Whether a score has passed WinningScore, and who has the lowest score of the rest.
GameEnd TestGameEnd(const TableState& state);

// The "GAME OVER" message: the winners in capitals and their verb.
std::string GameOverText(const GameEnd& end);

// A click on the sheet (byClick) or its timer closes it.
void CloseScoreSheet(GameContext& ctx, bool byClick);

// The "View Scores" command.
void ViewScores(GameContext& ctx);

}  // namespace bsz
