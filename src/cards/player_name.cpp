#include "cards/player_name.h"

#include <cstddef>

#include "cards/table_state.h"

namespace bsz {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int CharacterCount(std::string_view text) {
    int count = 0;
    for (char c : text) {
        count += IsContinuationByte(c) ? 0 : 1;
    }
    return count;
}

std::string FixedName(std::string_view text) {
    std::size_t end = 0;
    int characters = 0;
    while (end < text.size() && characters < kNameLength) {
        ++end;
        while (end < text.size() && IsContinuationByte(text[end])) {
            ++end;
        }
        ++characters;
    }
    std::string name(text.substr(0, end));
    name.append(static_cast<std::size_t>(kNameLength - characters), ' ');
    return name;
}

bool IsNamed(std::string_view name, std::string_view wanted) {
    const std::size_t last = name.find_last_not_of(' ');
    return name.substr(0, last == std::string_view::npos ? 0 : last + 1) == wanted;
}

std::string TrimmedName(std::string_view name) {
    const std::size_t last = name.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view{}
                                                      : name.substr(0, last + 1));
}

}  // namespace bsz
