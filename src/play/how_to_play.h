// "Help with Game": how the player plays with the mouse or the keyboard, in one message box.
#pragma once

#include <string>

#include "game/game_context.h"

namespace bsz {

// The text of the box, its paragraphs parted by carriage returns.
std::string HowToPlayText();

void ShowHowToPlay(GameContext& ctx);

}  // namespace bsz
