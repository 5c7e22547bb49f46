// The numbered deals: Select Deal starts the game of a number the player types, Replay
// Deal starts the current game's number again. Both go the way of New Game, with its
// questions about the game in progress and its name box.
#pragma once

#include "game/game_context.h"

namespace bsz {

// Asks for a deal number; a text that is none is refused in a message box and starts
// nothing, as does Cancel.
void SelectDealCommand(GameContext& ctx);

// Starts the game's own deal number again; nothing while no game has had one.
void ReplayDealCommand(GameContext& ctx);

}  // namespace bsz
