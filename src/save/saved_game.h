// The saved game: the game part of the table state and the random generator's state as
// JSON text a person can read and diff, under a format version and a checksum, and read
// back with every value checked, so that a damaged or foreign file is refused whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cards/table_state.h"
#include "game/random.h"

namespace bsz {

inline constexpr int kSavedGameVersion = 1;
// The last lines of the game log kept with the game, so that a continued game reads on.
inline constexpr std::size_t kSavedLogLines = 50;

// The game of the table state and the generator, as the text of a saved game, with the
// last lines of its log (no more than kSavedLogLines).
std::string WriteSavedGame(const TableState& state, const Random& rnd,
                           const std::vector<std::string>& logLines = {});

// Reads a saved game into the game part of the table state, into the generator and, when
// given, into the log's lines. Returns false with the reason, all of them untouched, when
// the text is truncated, not a saved game, of another version, fails its checksum, holds
// a value out of range or contradicts itself.
bool ReadSavedGame(std::string_view text, TableState& state, Random& rnd, std::string& reason,
                   std::vector<std::string>* logLines = nullptr);

}  // namespace bsz
