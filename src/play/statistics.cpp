/*
 * Updates the player's record by loading it whole from the settings, adding one game and saving it
 * whole again; nothing is held in memory between calls. RecordOfGame turns a table state into a
 * GameRecord, and AddGame spreads that over the total, the number of opponents, the mode and the
 * personas. Loading and saving walk the groups through ForEachGroup, so both use the same key
 * prefixes. Figures are checked as they are read, and counters stop at the largest value the
 * reading accepts.
 */
#include "play/statistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "cards/controls_model.h"
#include "play/game_end.h"
#include "play/options.h"

namespace bsz {
namespace {

constexpr const char* kSection = "Statistics";
// No player gets near this; a stored score beyond it is taken as damage.
constexpr int kMostScore = 1000000;

// A counter stops at the most it may be read back as: one past it would read as damage,
// and the record would lose everything it held.
void CountUp(int& counter, int amount = 1) {
    // The room left is compared before adding, so the sum cannot overflow. A counter at 99999990
    // with an amount of 20 has room for 10 and becomes 100000000.
    counter = amount >= kMostCounted - counter ? kMostCounted : counter + amount;
}

void AddTo(Tally& tally, const GameRecord& game) {
    // Hands count for an abandoned game too; a negative number adds nothing.
    CountUp(tally.Hands, std::max(game.Hands, 0));
    switch (game.Outcome) {
        case GameOutcome::Won:
            CountUp(tally.Won);
            CountUp(tally.CurrentStreak);
            // Raised after the current streak has grown, so the longest is never left below it.
            tally.LongestStreak = std::max(tally.LongestStreak, tally.CurrentStreak);
            break;
        case GameOutcome::Lost:
            CountUp(tally.Lost);
            tally.CurrentStreak = 0;
            break;
        case GameOutcome::Abandoned:
            CountUp(tally.Abandoned);
            tally.CurrentStreak = 0;
            // Returns before the scores, so a broken-off game cannot become the best or worst.
            return;
    }
    // The first finished game is compared with itself and sets both figures. After that a best of
    // 180 and a new score of 150.5 give 150.5, the lower being better.
    tally.BestScore = std::min(tally.BestScore.value_or(game.HumanScore), game.HumanScore);
    tally.WorstScore = std::max(tally.WorstScore.value_or(game.HumanScore), game.HumanScore);
}

// These names become part of the stored keys, such as Opponents3Won. Changing one would leave the
// figures already stored under it unread.
std::string GroupName(int numOppos) { return "Opponents" + std::to_string(numOppos); }
std::string GroupName(PlayMode mode) { return mode == PlayMode::Full ? "Full" : "Sissy"; }

// Calls visit(key prefix, tally) for every group of the record.
template <typename S, typename Visit>
void ForEachGroup(S& stats, Visit visit) {
    // S is deduced as Statistics for loading and const Statistics for saving, so one list of
    // groups serves both.
    visit(std::string("All"), stats.Total);
    for (int n = kMinOpponents; n <= kMaxOpponents; ++n) {
        visit(GroupName(n), stats.ByOpponents[static_cast<std::size_t>(n)]);
    }
    visit(GroupName(PlayMode::Full), stats.ByMode[0]);
    visit(GroupName(PlayMode::Sissy), stats.ByMode[1]);
}

std::string PersonaKey(int persona) { return "Persona" + std::to_string(persona); }

int ReadCount(Platform& ui, const std::string& key, int most = kMostCounted) {
    // A count that cannot be parsed within the range becomes 0 and does not stop the rest from
    // loading.
    return ParseSettingNumber(ui.ReadSetting(kSection, key, "0"), 0, most).value_or(0);
}

// A final score may end in a half ("1084.5"), so it is kept as the score sheet shows it.
std::optional<float> ReadScore(Platform& ui, const std::string& key) {
    const std::optional<double> score = ParseSettingPosition(ui.ReadSetting(kSection, key, ""));
    // The sign is ignored, so scores from -1000000 to 1000000 are kept, both ends included.
    if (!score || std::abs(*score) > kMostScore) {
        return std::nullopt;
    }
    return static_cast<float>(*score);
}

// Figures that cannot all be true together are dropped back to what the others allow.
Tally ReadTally(Platform& ui, const std::string& group) {
    Tally t;
    t.Won = ReadCount(ui, group + "Won");
    t.Lost = ReadCount(ui, group + "Lost");
    t.Abandoned = ReadCount(ui, group + "Abandoned");
    t.Hands = ReadCount(ui, group + "Hands");
    // The order matters: games won cap the longest streak, and the capped longest then caps the
    // current one. Stored figures of 3 won, longest 7 and current 5 are read as 3, 3 and 3.
    t.LongestStreak = std::min(ReadCount(ui, group + "LongestStreak"), t.Won);
    t.CurrentStreak = std::min(ReadCount(ui, group + "CurrentStreak"), t.LongestStreak);
    if (t.Won + t.Lost > 0) {
        t.BestScore = ReadScore(ui, group + "Best");
        t.WorstScore = ReadScore(ui, group + "Worst");
        // The two scores stand or fall together. If one is absent, or the best is above the worst,
        // as with 200 and 150, both are cleared and the next finished game sets both.
        if (!t.BestScore || !t.WorstScore || *t.BestScore > *t.WorstScore) {
            t.BestScore.reset();
            t.WorstScore.reset();
        }
    }
    return t;
}

std::string ScoreText(const std::optional<float>& score) {
    if (!score) {
        return {};
    }
    // Shortest fixed notation: "180", "1084.5".
    char digits[64];
    // to_chars ignores the locale, so the decimal mark is a point on every system. It writes no
    // terminator, which is why the string is built from the range up to end.
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, *score, std::chars_format::fixed);
    return error == std::errc{} ? std::string(digits, end) : std::string();
}

void WriteTally(Platform& ui, const std::string& group, const Tally& t) {
    // The key endings here must match those in ReadTally, or a figure would be written and never
    // found again.
    ui.WriteSetting(kSection, group + "Won", std::to_string(t.Won));
    ui.WriteSetting(kSection, group + "Lost", std::to_string(t.Lost));
    ui.WriteSetting(kSection, group + "Abandoned", std::to_string(t.Abandoned));
    ui.WriteSetting(kSection, group + "Hands", std::to_string(t.Hands));
    ui.WriteSetting(kSection, group + "Best", ScoreText(t.BestScore));
    ui.WriteSetting(kSection, group + "Worst", ScoreText(t.WorstScore));
    ui.WriteSetting(kSection, group + "LongestStreak", std::to_string(t.LongestStreak));
    ui.WriteSetting(kSection, group + "CurrentStreak", std::to_string(t.CurrentStreak));
}

void Record(Platform& ui, const TableState& state, bool abandoned) {
    // A damaged figure is loaded as its fallback, and the save below then writes that fallback
    // over it.
    Statistics stats = LoadStatistics(ui);
    AddGame(stats, RecordOfGame(state, abandoned));
    SaveStatistics(ui, stats);
}

}  // namespace

std::optional<double> Tally::WinRate() const {
    if (Played() == 0) {
        return std::nullopt;
    }
    // Abandoned games weigh in the share: 3 won, 1 lost and 2 abandoned give 3 / 6, or 0.5.
    // Without the cast the integer division would give 0 for any share below 1.
    return static_cast<double>(Won) / Played();
}

void AddGame(Statistics& stats, const GameRecord& game) {
    AddTo(stats.Total, game);
    // The number of opponents is itself the index, so one outside the range is kept out of the
    // array; such a game still counts in the total and its mode.
    if (game.NumOppos >= kMinOpponents && game.NumOppos <= kMaxOpponents) {
        AddTo(stats.ByOpponents[static_cast<std::size_t>(game.NumOppos)], game);
    }
    // These places must agree with ForEachGroup, which stores 0 as Full and 1 as Sissy.
    AddTo(stats.ByMode[game.Mode == PlayMode::Full ? 0 : 1], game);
    if (game.Outcome == GameOutcome::Abandoned) {
        return;
    }
    // A persona listed twice is counted twice. RecordOfGame takes the winners from the same seats,
    // so a persona's wins cannot outrun its games.
    for (const int p : game.Personas) {
        if (p >= 1 && p <= 8) {
            CountUp(stats.Personas[static_cast<std::size_t>(p)].Games);
        }
    }
    for (const int p : game.WinningPersonas) {
        if (p >= 1 && p <= 8) {
            CountUp(stats.Personas[static_cast<std::size_t>(p)].Won);
        }
    }
}

GameRecord RecordOfGame(const TableState& state, bool abandoned) {
    GameRecord game;
    game.NumOppos = state.NumOppos;
    game.Mode = state.SissyGame ? PlayMode::Sissy : PlayMode::Full;
    game.HumanScore = state.Players[0].Score;
    // This includes the hand under way: a game abandoned during hand 4 is brought down to 3 below,
    // but stays at 4 if that hand is already over.
    game.Hands = state.HandNumber;
    for (int s = 1; s <= state.NumOppos; ++s) {
        game.Personas.push_back(state.Players[s].Persona);
    }
    if (abandoned) {
        game.Outcome = GameOutcome::Abandoned;
        // A hand broken off was not played.
        if (!state.HandOver && game.Hands > 0) {
            --game.Hands;
        }
        return game;
    }
    const GameEnd end = TestGameEnd(state);
    const auto& winners = end.WinnerSeats;
    // Seat 0 is the human. A shared win counts as won, and the personas that share it are still
    // credited below.
    game.Outcome = std::find(winners.begin(), winners.end(), 0) != winners.end()
                       ? GameOutcome::Won
                       : GameOutcome::Lost;
    for (const int s : winners) {
        if (s > 0) {
            game.WinningPersonas.push_back(state.Players[s].Persona);
        }
    }
    return game;
}

Statistics LoadStatistics(Platform& ui) {
    Statistics stats;
    ForEachGroup(stats, [&ui](const std::string& group, Tally& t) { t = ReadTally(ui, group); });
    for (int p = 1; p <= 8; ++p) {
        PersonaTally& t = stats.Personas[static_cast<std::size_t>(p)];
        t.Games = ReadCount(ui, PersonaKey(p) + "Games");
        // Capping the wins at the games keeps the share used by RankedPersonas at 1 or less.
        t.Won = std::min(ReadCount(ui, PersonaKey(p) + "Won"), t.Games);
    }
    return stats;
}

void SaveStatistics(Platform& ui, const Statistics& stats) {
    ForEachGroup(stats,
                 [&ui](const std::string& group, const Tally& t) { WriteTally(ui, group, t); });
    for (int p = 1; p <= 8; ++p) {
        const PersonaTally& t = stats.Personas[static_cast<std::size_t>(p)];
        ui.WriteSetting(kSection, PersonaKey(p) + "Games", std::to_string(t.Games));
        ui.WriteSetting(kSection, PersonaKey(p) + "Won", std::to_string(t.Won));
    }
}

void ResetStatistics(Platform& ui) { SaveStatistics(ui, Statistics{}); }

void RecordFinishedGame(GameContext& ctx) { Record(ctx.Ui, ctx.State, false); }

void RecordAbandonedGame(Platform& ui, const TableState& state, const ScoreSheet& sheet) {
    if (!state.GameInProgress) {
        return;
    }
    if (state.HandOver && TestGameEnd(state).GameOver) {
        // Once the sheet is closed nothing is recorded here, since the game would then be counted
        // twice.
        if (sheet.Visible && sheet.EndOfHand) {
            Record(ui, state, false);
        }
        return;
    }
    Record(ui, state, true);
}

void RecordUnreadableGame(Platform& ui) {
    Statistics stats = LoadStatistics(ui);
    GameRecord game;
    game.Outcome = GameOutcome::Abandoned;
    // AddGame would also count the defaults of GameRecord, the fewest opponents and the full mode,
    // as if they had been played.
    AddTo(stats.Total, game);
    SaveStatistics(ui, stats);
}

std::vector<PersonaRank> RankedPersonas(const Statistics& stats) {
    std::vector<PersonaRank> ranks;
    for (int p = 1; p <= 8; ++p) {
        const PersonaTally& t = stats.Personas[static_cast<std::size_t>(p)];
        // A persona with no games would multiply out as equal in share to every other, which would
        // upset the sort.
        if (t.Games > 0) {
            ranks.push_back({p, t});
        }
    }
    // a.Won / a.Games > b.Won / b.Games, compared without division.
    std::stable_sort(ranks.begin(), ranks.end(), [](const PersonaRank& a, const PersonaRank& b) {
        // Won 2 of 3 against 5 of 8 compares 2 * 8 = 16 with 5 * 3 = 15, so the first ranks
        // higher. Counters can reach 100000000, and their product needs more than 32 bits.
        const long long lhs = static_cast<long long>(a.Tally.Won) * b.Tally.Games;
        const long long rhs = static_cast<long long>(b.Tally.Won) * a.Tally.Games;
        // Equal shares go to the one with more games; on a full tie the stable sort keeps the
        // persona order of the loop above.
        return lhs != rhs ? lhs > rhs : a.Tally.Games > b.Tally.Games;
    });
    return ranks;
}

}  // namespace bsz
