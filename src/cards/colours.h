// The four colours of the cards: their letters, their words and the ground on which the
// colour label names them, in the catalog's order of the runs.
#pragma once

#include <array>
#include <string_view>

#include "cards/controls_model.h"

namespace bsz {

struct CardColour {
    char Letter;
    std::string_view Word;
    BgrColour Ground;
};

inline constexpr std::array<CardColour, 4> kCardColours = {{
    {'R', "Red", kRed},
    {'G', "Green", kTableGreen},
    {'B', "Blue", kBlue},
    {'Y', "Yellow", kYellow},
}};

// The order in which a computer seat weighs the colours: on equal totals the later wins.
inline constexpr std::array<char, 4> kWeighingOrder = {'R', 'B', 'G', 'Y'};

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
