// The player's record over many games: how many he won, lost and abandoned, his best and
// worst final scores, the hands he played and his winning streaks, in total, for each
// number of opponents and for each mode; and, for every persona he has met, how many
// games it sat at and how many it won. The record lives in the settings file's section
// "Statistics", is read and written whole when a game ends, and falls back key by key
// to an empty figure when a stored value is unreadable or cannot be true.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "game/game_context.h"

namespace bsz {

// The most a counter of the record holds. No player gets near it; a stored figure beyond it
// is taken as damage, so a counter that reaches it stays there.
inline constexpr int kMostCounted = 100000000;

// The figures of one group of games. Scores are bad, so the best score is the lowest.
struct Tally {
    int Won = 0;
    int Lost = 0;
    int Abandoned = 0;
    int Hands = 0;
    std::optional<float> BestScore;   // of the games played to their end
    std::optional<float> WorstScore;  // of the games played to their end
    int LongestStreak = 0;
    int CurrentStreak = 0;

    int Played() const { return Won + Lost + Abandoned; }
    // The share of the games played that were won, 0..1; nothing before the first game.
    std::optional<double> WinRate() const;
    bool operator==(const Tally&) const = default;
};

// The games a persona sat at to their end, and how many it won (alone or shared).
struct PersonaTally {
    int Games = 0;
    int Won = 0;
    bool operator==(const PersonaTally&) const = default;
};

enum class PlayMode { Full, Sissy };

struct Statistics {
    Tally Total;
    std::array<Tally, kMaxOpponents + 1> ByOpponents;  // 2..7 used
    std::array<Tally, 2> ByMode;                       // by PlayMode
    std::array<PersonaTally, 9> Personas;              // 1..8 used
    bool operator==(const Statistics&) const = default;
};

enum class GameOutcome { Won, Lost, Abandoned };

// One game as the record counts it.
struct GameRecord {
    GameOutcome Outcome = GameOutcome::Lost;
    int NumOppos = kMinOpponents;
    PlayMode Mode = PlayMode::Full;
    float HumanScore = 0;              // the final score; not counted for an abandoned game
    int Hands = 0;                     // the hands played to their score sheet
    std::vector<int> Personas;         // the personas at the table
    std::vector<int> WinningPersonas;  // those of them among the winners
};

// Adds one game to every group it belongs to. A loss or an abandoned game ends the
// current winning streak.
void AddGame(Statistics& stats, const GameRecord& game);

// The game at the table as it stands: a finished game is won when TestGameEnd names the
// human among the winners, and lost otherwise.
GameRecord RecordOfGame(const TableState& state, bool abandoned);

Statistics LoadStatistics(Platform& ui);
void SaveStatistics(Platform& ui, const Statistics& stats);
// Empties the record: every key is written back as a fresh record has it.
void ResetStatistics(Platform& ui);

// Called when a game has ended with GAME OVER.
void RecordFinishedGame(GameContext& ctx);
// Called with the table of a game given up by a new game or by quitting; does nothing
// when no game was running. A game whose last hand has already decided it counts as
// finished, once: on its own sheet's closing, or here while that sheet is still up.
void RecordAbandonedGame(Platform& ui, const TableState& state, const ScoreSheet& sheet);
// Called when a game left unfinished could not be read back: it counts as abandoned, in
// the total alone, for its table and mode are not known.
void RecordUnreadableGame(Platform& ui);

struct PersonaRank {
    int Persona = 0;
    PersonaTally Tally;
};
// The personas the player has met, the most successful first: by the share of games won,
// then by the games played, then by persona number.
std::vector<PersonaRank> RankedPersonas(const Statistics& stats);

}  // namespace bsz
