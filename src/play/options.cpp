/*
 * Carries the options between the stored settings, the table state and the controls. StartUp reads
 * each key through ReadFlag, ReadNumber or PlaceCoordinate, which pass the text to a ParseSetting
 * function and put a default in place of what it refuses; SaveSettings writes the same keys back
 * in forms those parsers accept. The winning score and the game mode's caption are not stored:
 * they follow from SissyGame and must be set again whenever it changes.
 */
#include "play/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "cards/catalog.h"
#include "geometry/layout.h"
#include "players/squawk.h"

namespace bsz {
namespace {

constexpr const char* kSettings = "Settings";
constexpr const char* kWindow = "Window";
// The game log's own key, beside the game's options.
constexpr const char* kShowLog = "ShowLog";
// The marks on the cards the player may play: on until he turns them off.
constexpr const char* kMarkPlayable = "MarkPlayable";

std::string FlagText(bool value) { return value ? "True" : "False"; }

// Writing no decimals keeps a locale's decimal comma out of the text, which from_chars would
// refuse at the next start.
std::string PositionText(double twips) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", twips);
    return text;
}

bool ReadFlag(GameContext& ctx, const char* key, bool fallback) {
    // The fallback goes in twice: as text for ReadSetting, and through value_or for a stored text
    // that does not parse.
    return ParseSettingFlag(ctx.Ui.ReadSetting(kSettings, key, FlagText(fallback)))
        .value_or(fallback);
}

int ReadNumber(GameContext& ctx, const char* key, int low, int high, int fallback) {
    return ParseSettingNumber(ctx.Ui.ReadSetting(kSettings, key, std::to_string(fallback)), low,
                              high)
        .value_or(fallback);
}

// A stored coordinate beyond the screen puts the window at that edge.
int PlaceCoordinate(GameContext& ctx, const char* key, int screenExtent) {
    const double stored = ParseSettingPosition(ctx.Ui.ReadSetting(kWindow, key, "0")).value_or(0.0);
    // Only the far side is tested, since a screen may lie left of or above the main one. On a
    // desktop 28800 twips wide, 30000 becomes 0, while -5000 is kept for the title bar test.
    if (stored > screenExtent) {
        return 0;
    }
    // Far beyond any screen the number means nothing; the title bar test below takes it.
    return static_cast<int>(std::clamp(stored, -1e9, 1e9));
}

// How far right and down the screens reach: with one screen, its size.
ScreenSize DesktopExtent(const std::vector<ScreenArea>& screens) {
    ScreenSize extent;
    for (const ScreenArea& screen : screens) {
        // Two screens side by side, the second with Left 28800 and Width 28800, give a width of
        // 57600.
        extent.Width = std::max(extent.Width, screen.Left + screen.Width);
        extent.Height = std::max(extent.Height, screen.Top + screen.Height);
    }
    return extent;
}

// The strip along the window's top edge that the player grabs to move it. The window's
// frame starts at its position; the title bar is about twenty pixels high.
constexpr int kTitleBarTwips = 20 * layout::kTwipsPerPixel;

// A window whose title bar lies off every screen could never be moved back by the player.
bool TitleBarOnAScreen(const std::vector<ScreenArea>& screens, WindowPosition at) {
    // The wider type keeps a coordinate plus a size from overflowing int. Any overlap of the strip
    // with a screen is enough, but touching is not: a window whose Left equals a screen's right
    // edge is off that screen. An empty list of screens gives false, and StartUp then uses 0, 0.
    const long long left = at.Left;
    const long long top = at.Top;
    const long long right = left + layout::kWindowWidth;
    const long long bottom = top + kTitleBarTwips;
    return std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& screen) {
        return left < static_cast<long long>(screen.Left) + screen.Width && right > screen.Left &&
               top < static_cast<long long>(screen.Top) + screen.Height && bottom > screen.Top;
    });
}

void SetGameModeCaption(GameContext& ctx) {
    // The caption names the mode the command would switch to, not the one in force.
    ctx.Controls.GameMode.Caption =
        ctx.State.SissyGame ? "Play Brimstone &Game" : "Play Sissy &Game";
}

}  // namespace

std::optional<int> ParseSettingNumber(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "3x" parses as 3 but stops before the end and is refused.
    // An empty text or one too large for int comes back as an error.
    if (error != std::errc{} || last != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseSettingFlag(const std::string& text) {
    if (text == "True") {
        return true;
    }
    if (text == "False") {
        return false;
    }
    return std::nullopt;
}

std::optional<double> ParseSettingPosition(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars reads "inf" and "nan" without an error, so finiteness needs its own test.
    if (error != std::errc{} || last != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void StartUp(GameContext& ctx) {
    TableState& state = ctx.State;
    const std::vector<ScreenArea> screens = ctx.Ui.Screens();
    const ScreenSize desktop = DesktopExtent(screens);
    WindowPosition at{PlaceCoordinate(ctx, "Left", desktop.Width),
                      PlaceCoordinate(ctx, "Top", desktop.Height)};
    if (!TitleBarOnAScreen(screens, at)) {
        at = {0, 0};
    }
    ctx.Ui.MoveMainWindow(at);
    // Games without a deal number draw on this stream; NewGame seeds again for one that has a
    // number.
    ctx.Rnd.Seed(ClockSeed());
    ctx.Ui.SetScreenPointer(Pointer::Busy);

    const std::vector<std::string> fonts = ctx.Ui.FontNames();
    state.HasLeftyFont = std::find(fonts.begin(), fonts.end(), "LeftyCasual") != fonts.end();
    if (!state.HasLeftyFont) {
        ctx.Controls.Scores.FontFamily = "Arial";
    }

    BuildCatalog(state);
    PlaceBalloons(state);
    state.NumOppos =
        static_cast<int16_t>(ReadNumber(ctx, "NumOppos", kMinOpponents, kMaxOpponents, 3));
    // A stored 7 is out of range and gives normal speed here; the clamp in ChooseSpeed alone would
    // make it fast.
    ChooseSpeed(ctx, ReadNumber(ctx, "GameSpeed", speed::kSlow, speed::kFast, speed::kNormal));
    ctx.Controls.Talk.Checked = ReadFlag(ctx, "Talk", true);
    ctx.Controls.ShowCards.Checked = ReadFlag(ctx, "ShowCards", true);
    ctx.Controls.ShowLog.Checked = ReadFlag(ctx, kShowLog, true);
    ctx.Controls.MarkPlayable.Checked = ReadFlag(ctx, kMarkPlayable, true);
    state.SissyGame = ReadFlag(ctx, "SissyGame", false);
    state.FirstGame = true;
    SetGameModeCaption(ctx);
    // Must follow the reading of SissyGame. TestGameEnd asks for a score above this limit, so a
    // Sissy game goes on at exactly 500.
    state.WinningScore = static_cast<int16_t>(state.SissyGame ? 500 : 1000);
    ctx.Ui.SetScreenPointer(Pointer::Default);
}

void ChooseSpeed(GameContext& ctx, int speed) {
    ctx.State.GameSpeed = static_cast<int16_t>(std::clamp<int>(speed, speed::kSlow, speed::kFast));
}

void ChangeNumberOfOpponents(GameContext& ctx) {
    const int picked = ctx.Ui.PickNumber(ctx.State.NumOppos);
    // Only the count changes here; the seats are filled for it by the next SeatPlayers.
    if (picked >= kMinOpponents && picked <= kMaxOpponents) {
        ctx.State.NumOppos = static_cast<int16_t>(picked);
    }
}

void ToggleGameMode(GameContext& ctx) {
    TableState& state = ctx.State;
    state.SissyGame = !state.SissyGame;
    state.WinningScore = static_cast<int16_t>(state.SissyGame ? 500 : 1000);
    SetGameModeCaption(ctx);
}

void SaveSettings(GameContext& ctx) {
    const TableState& state = ctx.State;
    // Each key must be spelled as StartUp reads it, or the option silently returns to its default
    // at the next start.
    ctx.Ui.WriteSetting(kSettings, "NumOppos", std::to_string(state.NumOppos));
    ctx.Ui.WriteSetting(kSettings, "GameSpeed", std::to_string(state.GameSpeed));
    ctx.Ui.WriteSetting(kSettings, "Talk", FlagText(ctx.Controls.Talk.Checked));
    ctx.Ui.WriteSetting(kSettings, "ShowCards", FlagText(ctx.Controls.ShowCards.Checked));
    ctx.Ui.WriteSetting(kSettings, "SissyGame", FlagText(state.SissyGame));
    ctx.Ui.WriteSetting(kSettings, kShowLog, FlagText(ctx.Controls.ShowLog.Checked));
    ctx.Ui.WriteSetting(kSettings, kMarkPlayable, FlagText(ctx.Controls.MarkPlayable.Checked));
    // The position is stored unchecked, because StartUp judges it against the screens present at
    // the next run.
    const WindowPosition at = ctx.Ui.MainWindowPosition();
    ctx.Ui.WriteSetting(kWindow, "Top", PositionText(at.Top));
    ctx.Ui.WriteSetting(kWindow, "Left", PositionText(at.Left));
}

}  // namespace bsz
