// The one-character letter codes of the cards and of the state in force.
#pragma once

namespace bsz {

// A letter field that was never assigned.
inline constexpr char kNoLetter = '\0';
// Written into TopDraw and TopPower to say that nothing is pending or in force.
inline constexpr char kNone = ' ';
// The face of the Sixty-Nine card: a letter no other card carries, outside ASCII.
inline constexpr char kSixtyNineFace = static_cast<char>(0xA7);

// A draw count n is kept as the character '0' + n, so that stacked counts
// beyond nine ("<" is twelve) stay one letter.
constexpr char DrawLetter(int count) { return static_cast<char>('0' + count); }
constexpr int DrawCount(char letter) { return letter - '0'; }
// The pending count of TopDraw; "0", " " and the empty letter all mean none.
constexpr int PendingCount(char topDraw) {
    return topDraw == kNoLetter || topDraw == kNone ? 0 : DrawCount(topDraw);
}

}  // namespace bsz
