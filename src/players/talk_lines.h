// What the personas say, word for word. Each table is numbered the way the talk draws or
// counts its lines: a ladder by the length of the streak, a remark by its number from 1.
// Lines that name somebody or count the table are put together by the talk itself.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "checks/index_check.h"

namespace bsz {

template <int First, int Last>
struct LineTable {
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;

    std::array<std::string_view, static_cast<std::size_t>(Last - First + 1)> Lines;

    // Checked in every build: a line is looked up seldom, and the check tells the
    // optimiser the range that the callers' draws keep to.
    constexpr std::string_view operator[](int k) const {
        if (k < First || k > Last) {
            IndexOutOfRange("line", k, First, Last);
        }
        return Lines[static_cast<std::size_t>(k - First)];
    }
};

namespace talk_lines {

// The ladders: one rung for each Draw 2 (there are 16) or plain Reverse (12) in a row.
extern const LineTable<2, 16> kDraw2Chain;
extern const LineTable<2, 12> kRefusal;

// The attacker, when playing a draw card and after the victim has drawn it; the last
// number drawn after the draw says nothing.
extern const LineTable<1, 11> kAttackPlaying;
extern const LineTable<1, 10> kAttackAfterDraw;

extern const LineTable<1, 19> kVictim;

// A bystander's remarks 1..12; remark 13 and the answers need a second speaker.
extern const LineTable<1, 12> kBystander;
extern const std::string_view kBystanderAgrees;
extern const std::string_view kEvilBill;
extern const std::string_view kEvilTed;

// Remark 1 is completed by the number of players left; remark 6 has a line for Death.
extern const LineTable<1, 8> kDropOut;
extern const std::string_view kThereWereAfterCount;
extern const std::string_view kMelvinedDeath;

// Remark 13 has a line of its own for Mr. Quimby.
extern const LineTable<1, 19> kScore;
extern const std::string_view kCursingTheDeck;

}  // namespace talk_lines
}  // namespace bsz
