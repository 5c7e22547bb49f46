// The score sheet: the yellow pad that shows every seat's name, its infection stars and
// its scores, after each hand and on View Scores. Texts are printed at character columns;
// the front end, which knows the font, moves a text down a line when its column is taken.
#pragma once

#include <string>

#include "cards/table_state.h"
#include "game/game_context.h"

namespace bsz {

inline constexpr int kSheetNameColumn = 6;
inline constexpr int kSheetHandColumn = 20;
inline constexpr int kSheetScoreColumn = 27;

// A number as the sheet writes it: a blank or a minus in front, a blank behind, a
// fraction only when it is not whole, no grouping: " 12.5 ", "-10 ", " 1000 ".
std::string SheetNumber(double value);
std::string SheetNumber(float value);

// The seat's trimmed name, a blank and one star for every ten infection points.
std::string SheetNameAndStars(const PlayerRecord& player);

// Puts the sheet up empty, with the keyboard focus, and prints the blank lines and the
// header that open every sheet. Where nothing is painted nobody reads a line of the sheet,
// and none is printed, by this or by the scores.
void OpenScoreSheet(GameContext& ctx);

// View Scores: the game scores so far, with names and stars, and the sheet's timer.
void PrintGameScores(GameContext& ctx);

}  // namespace bsz
