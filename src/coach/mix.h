// The coach's own random numbers: a SplitMix64 generator, quick to seed for every playout,
// and the mixing of numbers into one seed. Nothing here touches the game's generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace bsz::coach {

// One step of SplitMix64: a well-spread 64-bit number from any 64-bit number.
constexpr uint64_t Scramble(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A seed that depends on both numbers and on their order.
constexpr uint64_t Mix(uint64_t seed, uint64_t value) { return Scramble(seed ^ Scramble(value)); }

class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : state_(seed) {}
    uint64_t Next() { return Scramble(state_++); }
    // A number in 0..k-1 for 1 <= k < 2^31: the top 32 bits scaled, so that no value is
    // favoured by more than one in four million for the few hundred cards dealt here.
    int Below(int k) { return static_cast<int>(((Next() >> 32) * static_cast<uint64_t>(k)) >> 32); }

private:
    uint64_t state_;
};

// Puts the items in random order, every order equally likely: Fisher-Yates, one number
// from the top down for each item.
template <typename T>
void ShuffleWith(std::span<T> items, SplitMix& rnd) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[static_cast<std::size_t>(rnd.Below(static_cast<int>(i)))]);
    }
}

}  // namespace bsz::coach
