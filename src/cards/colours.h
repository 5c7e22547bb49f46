// The four colours of the cards: their letters, their words and the ground on which the
// colour label names them, in the catalog's order of the runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cards/controls_model.h"

namespace bsz {

struct CardColour {
    char Letter;
    std::string_view Word;
    std::string_view Label;  // the colour label's caption
    BgrColour Ground;
};

inline constexpr std::array<CardColour, 4> kCardColours = {{
    {'R', "Red", "[Red]", kRed},
    {'G', "Green", "[Green]", kTableGreen},
    {'B', "Blue", "[Blue]", kBlue},
    {'Y', "Yellow", "[Yellow]", kYellow},
}};

// The order in which a computer seat weighs the colours: on equal totals the later wins.
inline constexpr std::array<char, 4> kWeighingOrder = {'R', 'B', 'G', 'Y'};

namespace detail {
constexpr std::array<int8_t, 256> MakeWeighingIndex() {
    std::array<int8_t, 256> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < kWeighingOrder.size(); ++i) {
        index[static_cast<unsigned char>(kWeighingOrder[i])] = static_cast<int8_t>(i);
    }
    return index;
}
inline constexpr std::array<int8_t, 256> kWeighingIndex = MakeWeighingIndex();
}  // namespace detail

// The place of a colour letter in the weighing order, or -1 for none.
constexpr int WeighingIndex(char letter) {
    return detail::kWeighingIndex[static_cast<unsigned char>(letter)];
}

// The colour of a letter, or nullptr for the wild letter and every other.
constexpr const CardColour* ColourOf(char letter) {
    for (const CardColour& colour : kCardColours) {
        if (colour.Letter == letter) {
            return &colour;
        }
    }
    return nullptr;
}

}  // namespace bsz
