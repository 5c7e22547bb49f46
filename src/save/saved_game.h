// The saved game: the game part of the table state and the random generator's state as
// JSON text a person can read and diff, under a format version and a checksum, and read
// back with every value checked, so that a damaged or foreign file is refused whole.
#pragma once

#include <string>
#include <string_view>

#include "cards/table_state.h"
#include "game/random.h"

namespace bsz {

inline constexpr int kSavedGameVersion = 1;

// The game of the table state and the generator, as the text of a saved game.
std::string WriteSavedGame(const TableState& state, const Random& rnd);

// Reads a saved game into the game part of the table state and into the generator.
// Returns false with the reason, the state and the generator untouched, when the text is
// truncated, not a saved game, of another version, fails its checksum, holds a value out
// of range or contradicts itself.
bool ReadSavedGame(std::string_view text, TableState& state, Random& rnd, std::string& reason);

}  // namespace bsz
