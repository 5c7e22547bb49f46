// A set of card numbers 1..216 as four 64-bit words: membership, union and intersection
// in a few instructions, and a walk in number order that visits only the members. Hands
// and card kinds are kept as such sets, so that "does this hand hold a defender?" needs
// no walk over the catalog.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "checks/index_check.h"

namespace bsz {

class CardSet {
public:
    constexpr CardSet() = default;
    constexpr CardSet(std::initializer_list<int> cards) {
        for (int n : cards) {
            Add(n);
        }
    }

    constexpr bool Has(int n) const { return (words_[Word(n)] & Bit(n)) != 0; }
    constexpr void Add(int n) { words_[Word(n)] |= Bit(n); }
    constexpr void Remove(int n) { words_[Word(n)] &= ~Bit(n); }
    constexpr void Clear() { words_ = {}; }

    constexpr bool Empty() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }
    constexpr bool Intersects(const CardSet& other) const { return !(*this & other).Empty(); }
    // The bits are counted eight at a time in each byte, as the build's plain x86-64 has no
    // popcount instruction; the four words add up to at most 32 a byte and 216 in all.
    constexpr int Size() const {
        uint64_t bytes = 0;
        for (uint64_t w : words_) {
            w -= (w >> 1) & 0x5555555555555555;
            w = (w & 0x3333333333333333) + ((w >> 2) & 0x3333333333333333);
            bytes += (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0f;
        }
        return static_cast<int>((bytes * 0x0101010101010101) >> 56);
    }

    constexpr CardSet operator&(const CardSet& other) const {
        CardSet both;
        for (std::size_t i = 0; i < kWords; ++i) {
            both.words_[i] = words_[i] & other.words_[i];
        }
        return both;
    }
    constexpr CardSet operator|(const CardSet& other) const {
        CardSet either;
        for (std::size_t i = 0; i < kWords; ++i) {
            either.words_[i] = words_[i] | other.words_[i];
        }
        return either;
    }
    // The members that are not in other.
    constexpr CardSet operator-(const CardSet& other) const {
        CardSet rest;
        for (std::size_t i = 0; i < kWords; ++i) {
            rest.words_[i] = words_[i] & ~other.words_[i];
        }
        return rest;
    }
    constexpr bool operator==(const CardSet&) const = default;

    // Visits the members from the lowest number up.
    template <typename Visit>
    constexpr void ForEachUp(Visit visit) const {
        for (std::size_t i = 0; i < kWords; ++i) {
            for (uint64_t w = words_[i]; w != 0; w &= w - 1) {
                visit(static_cast<int>(64 * i) + std::countr_zero(w));
            }
        }
    }
    // Visits the members from the highest number down.
    template <typename Visit>
    constexpr void ForEachDown(Visit visit) const {
        for (std::size_t i = kWords; i-- > 0;) {
            for (uint64_t w = words_[i]; w != 0;) {
                const int bit = 63 - std::countl_zero(w);
                visit(static_cast<int>(64 * i) + bit);
                w &= ~(uint64_t{1} << bit);
            }
        }
    }

private:
    static constexpr std::size_t kWords = 4;
    static constexpr std::size_t Word(int n) {
        CheckIndex("card set", n, 1, 216);
        return static_cast<std::size_t>(n) / 64;
    }
    static constexpr uint64_t Bit(int n) { return uint64_t{1} << (static_cast<unsigned>(n) % 64); }

    std::array<uint64_t, kWords> words_{};
};

}  // namespace bsz
