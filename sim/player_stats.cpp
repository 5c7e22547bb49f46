/*
 * Adds up plain sums per player while games run and turns them into rates only for output.
 * CountHandEnd and CountGameEnd read the table and raise the sums in the slot that each seat's
 * Persona selects, and Add joins two sets of sums. RowOf does the dividing for both PrintFigures
 * and WriteFiguresCsv, so the two outputs rest on the same figures.
 */
#include "sim/player_stats.h"

#include <cmath>

#include "cards/personas.h"
#include "play/game_end.h"

namespace bsz::sim {
namespace {

// The normal quantile of a two-sided 95 % interval.
constexpr double kZ95 = 1.959963984540054;

// A share of nothing counts as 0, so a player without games or hands gets a row of zeros instead
// of a division by zero.
double Share(double part, long whole) { return whole > 0 ? part / whole : 0.0; }

struct Row {
    std::string Label;
    long Games;
    double WinRate;
    Interval Ci;
    double AverageScore;
    double DropOutsPerGame;
    double CardsPerHand;
    double PointsPerHand;
};

// Rates per game divide by Games, rates per hand by Hands: 300 points over 2 games and 10 hands
// give 150.0 a game and 30.00 a hand.
Row RowOf(const FiguresByPlayer& figures, int index) {
    const PlayerFigures& f = figures[static_cast<std::size_t>(index)];
    return {PlayerLabel(index), f.Games, Share(static_cast<double>(f.Wins), f.Games),
            WinRateInterval(f.Wins, f.Games), Share(f.FinalScores, f.Games),
            Share(static_cast<double>(f.DropOuts), f.Games),
            Share(static_cast<double>(f.CardsAtHandEnd), f.Hands),
            // A final score is the sum of the game's hands: a new game starts at 0.
            Share(f.FinalScores, f.Hands)};
}

}  // namespace

void PlayerFigures::Add(const PlayerFigures& other) {
    Games += other.Games;
    Wins += other.Wins;
    FinalScores += other.FinalScores;
    DropOuts += other.DropOuts;
    Hands += other.Hands;
    CardsAtHandEnd += other.CardsAtHandEnd;
}

// Call it once per hand, while CardCount and Out still describe how that hand ended.
void CountHandEnd(const TableState& state, FiguresByPlayer& figures) {
    for (int s = 0; s <= state.NumOppos; ++s) {
        const PlayerRecord& p = state.Players[s];
        PlayerFigures& f = figures[static_cast<std::size_t>(p.Persona)];
        ++f.Hands;
        f.CardsAtHandEnd += p.CardCount;
        f.DropOuts += p.Out ? 1 : 0;
    }
}

void CountGameEnd(const TableState& state, FiguresByPlayer& figures) {
    const GameEnd end = TestGameEnd(state);
    for (int s = 0; s <= state.NumOppos; ++s) {
        PlayerFigures& f = figures[static_cast<std::size_t>(state.Players[s].Persona)];
        ++f.Games;
        f.FinalScores += state.Players[s].Score;
    }
    // Each winning seat gets a full win, so a game shared by two adds 2 to the wins, and the win
    // rates may add up to more than 100 %.
    for (const int s : end.WinnerSeats) {
        ++figures[static_cast<std::size_t>(state.Players[s].Persona)].Wins;
    }
}

// The interval keeps a useful width even at the extremes: 0 wins in 10 games give centre and half
// both about 0.139, hence about 0 to 0.278, and 50 in 100 give about 0.404 to 0.596. Without games
// both ends are 0.
Interval WinRateInterval(long wins, long games) {
    if (games <= 0) {
        return {};
    }
    const double n = static_cast<double>(games);
    const double p = wins / n;
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {centre - half, centre + half};
}

std::string PlayerLabel(int index) { return index == 0 ? "Automatic human" : TraitsOf(index).Name; }

void PrintFigures(std::FILE* out, const FiguresByPlayer& figures) {
    std::fprintf(out, "%-16s %8s %8s %17s %10s %10s %11s %12s\n", "player", "games", "win %",
                 "95 % interval", "avg score", "drop-outs", "cards left", "points/hand");
    for (int i = 0; i < static_cast<int>(figures.size()); ++i) {
        const Row r = RowOf(figures, i);
        std::fprintf(out, "%-16s %8ld %8.2f %8.2f..%-7.2f %10.1f %10.3f %11.2f %12.2f\n",
                     r.Label.c_str(), r.Games, 100 * r.WinRate, 100 * r.Ci.Low, 100 * r.Ci.High,
                     r.AverageScore, r.DropOutsPerGame, r.CardsPerHand, r.PointsPerHand);
    }
}

// Rates stay fractions here, where PrintFigures shows per cent. The chart's ReadBars takes the
// first five columns by position, so their order must stay.
void WriteFiguresCsv(std::FILE* out, const FiguresByPlayer& figures) {
    std::fprintf(out,
                 "player,games,win_rate,win_rate_low95,win_rate_high95,average_final_score,"
                 "dropouts_per_game,average_cards_at_hand_end,average_points_per_hand\n");
    for (int i = 0; i < static_cast<int>(figures.size()); ++i) {
        const Row r = RowOf(figures, i);
        std::fprintf(out, "%s,%ld,%.6f,%.6f,%.6f,%.3f,%.5f,%.4f,%.4f\n", r.Label.c_str(), r.Games,
                     r.WinRate, r.Ci.Low, r.Ci.High, r.AverageScore, r.DropOutsPerGame,
                     r.CardsPerHand, r.PointsPerHand);
    }
}

}  // namespace bsz::sim
