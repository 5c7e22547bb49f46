// Player names are fixed fields of kNameLength characters padded with blanks; every
// place that shows or compares a name uses it without its trailing blanks. Names are
// UTF-8: lengths count characters as the player sees them (grapheme clusters), never
// bytes, and a cut never splits one: a flag or an emoji with its joiners stays whole.
#pragma once

#include <string>
#include <string_view>

namespace bsz {

// The text as it sits in PlayerRecord::Name: cut to kNameLength characters, then padded.
std::string FixedName(std::string_view text);

// The number of characters (grapheme clusters) of a UTF-8 text.
int CharacterCount(std::string_view text);

// The name without its trailing blanks.
std::string TrimmedName(std::string_view name);

// Whether the name, without its trailing blanks, is the given one.
bool IsNamed(std::string_view name, std::string_view wanted);

}  // namespace bsz
