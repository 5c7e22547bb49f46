/*
 * Turns scores and infection into the sheet's texts and fills its lines; OpenScoreSheet replaces
 * the old lines, so seat lines are pushed only after it.
 */
#include "scoring/score_sheet.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "cards/player_name.h"

namespace bsz {
namespace {

constexpr int kBlankLinesAtTop = 3;
constexpr int kInfectionPerStar = 10;

template <typename T>
std::string FormatSheetNumber(T value) {
    // A negative zero is not negative: it gets the blank.
    if (value == 0) {
        // Without this, to_chars would write the sign of -0.0 and the sheet would read " -0 ".
        value = 0;
    }
    // Shortest fixed notation: "12", "12.5", never an exponent or a thousands separator.
    char digits[400];
    // Any finite double fits: the longest in fixed notation, a tiny fraction, takes fewer than 350
    // characters.
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    std::string text = error == std::errc{} ? std::string(digits, end) : std::string("0");
    return (value < 0 ? "" : " ") + text + " ";
}

}  // namespace

std::string SheetNumber(double value) { return FormatSheetNumber(value); }

// Kept apart from the double overload: 0.1f prints as 0.1 here, but widened to double it would
// print as 0.10000000149011612.
std::string SheetNumber(float value) { return FormatSheetNumber(value); }

std::string SheetNameAndStars(const PlayerRecord& player) {
    // 25 points give two stars; a negative count would become a huge length in the cast below.
    const int stars = std::max(0, player.Infection / kInfectionPerStar);
    return TrimmedName(player.Name) + " " + std::string(static_cast<std::size_t>(stars), '*');
}

void OpenScoreSheet(GameContext& ctx) {
    ScoreSheet& sheet = ctx.Controls.Scores;
    sheet.Visible = true;
    ctx.Ui.Focus(FocusTarget::ScoreSheet);
    if (!ctx.Paints) {
        sheet.Lines.clear();
        return;
    }
    sheet.Lines.assign(kBlankLinesAtTop, SheetLine{});
    sheet.Lines.push_back({{kSheetNameColumn, "Player"}, {kSheetScoreColumn, "Total"}});
}

void PrintGameScores(GameContext& ctx) {
    const TableState& state = ctx.State;
    OpenScoreSheet(ctx);
    if (ctx.Paints) {
        for (int s = 0; s <= state.NumOppos; ++s) {
            const PlayerRecord& player = state.Players[s];
            ctx.Controls.Scores.Lines.push_back({{kSheetNameColumn, SheetNameAndStars(player)},
                                                 {kSheetScoreColumn, SheetNumber(player.Score)}});
        }
    }
    // OpenScoreSheet leaves the timer to its callers; it starts even where nothing is painted.
    ctx.Ui.StartScoreTimer();
}

}  // namespace bsz
