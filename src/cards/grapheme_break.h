// Where one user-perceived character (a grapheme cluster) of a UTF-8 text ends, so that a
// name cut to its first characters never splits a flag, an emoji or an accented letter.
// The rules are those of extended grapheme clusters for the cases a typed name meets:
// CR LF, combining marks, variation selectors, skin-tone modifiers, the zero width joiner
// between pictographs, emoji tag sequences, pairs of regional indicators (flags) and the
// Hangul syllables. The character tables are a compact subset: the general combining
// blocks and those of Cyrillic, Hebrew, Arabic, Thai and kana, and the emoji planes. The
// marks of the Indic scripts and the prepended marks are not covered; such a text is
// still cut between whole code points.
#pragma once

#include <cstddef>
#include <string_view>

namespace bsz {

// The byte offset just past the grapheme cluster that starts at byte offset start;
// text.size() when start is at or past the end. A byte that is no valid UTF-8 is a
// character of its own.
std::size_t GraphemeEnd(std::string_view text, std::size_t start);

}  // namespace bsz
