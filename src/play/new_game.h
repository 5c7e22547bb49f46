// Starting a game: the player confirms abandoning a running one and may change the number
// of opponents, the personas are drawn and seated, the human names himself, and the first
// dealer is drawn. Cancelling the name leaves everything as it was.
#pragma once

#include "game/deal_number.h"
#include "game/game_context.h"

namespace bsz {

// The menus of a game under way, or of an empty table.
void SetMenusForGame(ControlsModel& controls, bool inGame);

// Resets the seat's record and gives it the persona's name, Gloat and Whine.
void AssignPersona(TableState& state, int seat, int persona);

// Seats the opponents and asks the human's name; leaves GameInProgress False on Cancel.
void SeatPlayers(GameContext& ctx);

// New Game's question before a game is given up for a new one; true when the player
// agrees. A game an earlier run left is asked about as a running one is.
bool AgreesToAbandon(GameContext& ctx);

// Starts a new game; false when the player declined or cancelled and nothing changed.
// A deal number seeds the generator once the player has agreed, before the seating, so
// that the number seats and deals the same game again; without one the game carries on
// the generator's stream.
bool NewGame(GameContext& ctx, uint32_t deal = kNoDeal);

// The "New Game..." menu command, for the given deal. Chosen while the computers play, it
// stops their turn loop at its next yield and waits for RunDeferredCommands.
void NewGameCommand(GameContext& ctx, uint32_t deal = kNoDeal);

// Runs a New Game chosen while the turn loop ran, once the loop has returned; a hand it
// interrupted goes on when the new game is declined.
void RunDeferredCommands(GameContext& ctx);

}  // namespace bsz
