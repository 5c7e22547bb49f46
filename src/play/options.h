// The options and the window position kept between runs, and the start-up that reads
// them. Values are stored as the game writes them: decimal numbers, and the words True and
// False. A value that is missing, out of its range or unreadable falls back to its own
// default, key by key, so that no settings file can stop the game from starting.
#pragma once

#include <optional>
#include <string>

#include "game/game_context.h"

namespace bsz {

// A stored whole number in [low, high], or nothing.
std::optional<int> ParseSettingNumber(const std::string& text, int low, int high);
// A stored "True" or "False", or nothing.
std::optional<bool> ParseSettingFlag(const std::string& text);
// A stored window coordinate in twips, or nothing when it is no finite number.
std::optional<double> ParseSettingPosition(const std::string& text);

// Everything the main window does as it loads, in order: it places itself, seeds the
// random generator, checks for the score sheet's font, builds the catalog, places the
// balloons and reads the options.
void StartUp(GameContext& ctx);

// The speed menu: 0 slow, 1 normal, 2 fast.
void ChooseSpeed(GameContext& ctx, int speed);

// Asks the player for the number of opponents; an answer outside 2..7 changes nothing.
void ChangeNumberOfOpponents(GameContext& ctx);
// The switch between the full game and the Sissy game, offered only between games.
void ToggleGameMode(GameContext& ctx);

// Writes the five options and the window position, as the game does when it quits, and
// whether the game log is shown and the playable cards are marked.
void SaveSettings(GameContext& ctx);

}  // namespace bsz
