// The coach's figures in words: each move by the name the table gives it, how often the
// human went out first after it and the points he held on average, and the line the game
// log and a screen reader hear once the figures have settled.
#pragma once

#include <QString>

#include "cards/table_state.h"
#include "coach/coach_figures.h"

namespace bsz {

// "Red 7", "Draw a card", "Pass" or "Take the 4 cards".
QString MoveWords(const TableState& state, const coach::CoachMove& move);
// "34 %", or a dash before the first playout.
QString OutFirstWords(const coach::MoveFigures& figures);
// "18 points", "1 point", or a dash before the first playout.
QString PointsWords(const coach::MoveFigures& figures);
// "Red 7 — out first 34 %, 18 points left on average", or "Red 7 — not played out yet".
QString FiguresWords(const TableState& state, const coach::MoveFigures& figures);
// Which hint the figures are: the look-ahead's, how far it has come towards its
// playoutsPerMove for each move, or the computers' scoring and why.
QString SourceWords(const coach::CoachFigures& figures, int playoutsPerMove);
// The whole answer in one line, the best move first, then the fewest points left: "Coach: play Red
// 7 — out first 34 %, 18 points left on average; Draw a card — 21 %, 40 points."
QString SummaryWords(const TableState& state, const coach::CoachFigures& figures);

}  // namespace bsz
