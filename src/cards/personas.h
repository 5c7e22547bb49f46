// The eight personas the computer seats are played by: each a name and two readinesses,
// to taunt (Gloat) and to complain (Whine), both 0..1. Death never speaks by chance and
// keeps out of the ladders; the rules that make it so ask for its persona, not its name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace bsz {

struct PersonaTraits {
    const char* Name;
    float Gloat;
    float Whine;
};

namespace persona {
inline constexpr int16_t kHuman = 0;
inline constexpr int16_t kMrQuimby = 1;
inline constexpr int16_t kBigZed = 5;
inline constexpr int16_t kDeath = 8;
inline constexpr int16_t kCount = 8;
}  // namespace persona

inline constexpr std::array<PersonaTraits, persona::kCount> kPersonas = {{
    {"Mr. Quimby", 0.6F, 0.6F},
    {"Huckster Lou", 0.5F, 1.0F},
    {"Ferdinand", 0.3F, 0.5F},
    {"Vexina", 0.2F, 0.3F},
    {"Big Zed", 1.0F, 0.6F},
    {"Rumbler", 0.5F, 0.8F},
    {"The Warden", 0.8F, 0.6F},
    {"Death", 0.0F, 0.0F},
}};

// The traits of persona 1..8.
constexpr const PersonaTraits& TraitsOf(int persona) {
    return kPersonas[static_cast<std::size_t>(persona - 1)];
}

}  // namespace bsz
