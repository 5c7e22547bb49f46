// The simulator's figures per kind of player: each of the eight personas and the
// automatic human. Summed over whole games: games played and won (a shared win counts),
// final scores, drop-outs and the cards each held when a hand ended.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "cards/table_state.h"

namespace bsz::sim {

struct PlayerFigures {
    long Games = 0;
    long Wins = 0;
    double FinalScores = 0;
    long DropOuts = 0;
    long Hands = 0;
    long CardsAtHandEnd = 0;

    void Add(const PlayerFigures& other);
};

// Index 0 is the automatic human, 1..8 the personas.
using FiguresByPlayer = std::array<PlayerFigures, 9>;

// Counts the hand whose score sheet is up: who dropped out, and what each still held.
void CountHandEnd(const TableState& state, FiguresByPlayer& figures);
// Counts the game that has just ended: who played, who won, the final scores.
void CountGameEnd(const TableState& state, FiguresByPlayer& figures);

// The 95 % Wilson score interval of a share of wins.
struct Interval {
    double Low = 0;
    double High = 0;
};
Interval WinRateInterval(long wins, long games);

// The player's name in the figures: "Automatic human" or the persona's.
std::string PlayerLabel(int index);

// A table for the terminal, and the same rows as comma-separated values.
void PrintFigures(std::FILE* out, const FiguresByPlayer& figures);
void WriteFiguresCsv(std::FILE* out, const FiguresByPlayer& figures);

}  // namespace bsz::sim
