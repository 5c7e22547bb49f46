/*
 * Cuts, pads, trims and compares names; both length functions step with GraphemeEnd, so they agree
 * on what one character is.
 */
#include "cards/player_name.h"

#include <cstddef>

#include "cards/grapheme_break.h"
#include "cards/table_state.h"

namespace bsz {

int CharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at = GraphemeEnd(text, at)) {
        ++count;
    }
    return count;
}

std::string FixedName(std::string_view text) {
    std::size_t end = 0;
    int characters = 0;
    while (end < text.size() && characters < kNameLength) {
        end = GraphemeEnd(text, end);
        ++characters;
    }
    std::string name(text.substr(0, end));
    // The loop stops at kNameLength, so this count is never negative: "Ann" gets 12 blanks, an
    // empty text 15.
    name.append(static_cast<std::size_t>(kNameLength - characters), ' ');
    return name;
}

bool IsNamed(std::string_view name, std::string_view wanted) {
    const std::size_t last = name.find_last_not_of(' ');
    // A name of blanks only equals the empty text; a wanted text ending in a blank never matches.
    return name.substr(0, last == std::string_view::npos ? 0 : last + 1) == wanted;
}

std::string TrimmedName(std::string_view name) {
    const std::size_t last = name.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view{}
                                                      : name.substr(0, last + 1));
}

}  // namespace bsz
