// The one-character letter codes of the cards and of the state in force.
#pragma once

namespace bsz {

// A letter field that was never assigned.
inline constexpr char kNoLetter = '\0';
// Written into TopPower to say that no power is in force.
inline constexpr char kNone = ' ';
// The face of the Sixty-Nine card: a letter no other card carries, outside ASCII.
inline constexpr char kSixtyNineFace = static_cast<char>(0xA7);

// The colour letter of the wild cards, and the colour in force before a game's first card
// is turned up.
inline constexpr char kWildColor = 'W';
inline constexpr char kNoColor = 'X';

// The powers a card puts in force (its Power letter, then TopPower).
namespace power {
inline constexpr char kDrawNow = 'H';     // the next seat draws the pending count at once
inline constexpr char kWildDraw = 'K';    // a wild draw's count waits for an answer or a draw
inline constexpr char kQuitter = 'Q';     // the next seat is out unless it defends
inline constexpr char kGlasnost = 'G';    // a victim's hand is shown unless he defends
inline constexpr char kMad = 'M';         // the player and a victim leave the hand
inline constexpr char kSkip = 'P';        // the next seat is passed over
inline constexpr char kDoubleSkip = 'D';  // the next two seats are passed over
inline constexpr char kMagicRed5 = '5';   // the Brimstone's count was cancelled
}  // namespace power

// An attack waits for its victim's answer: a Glasnost, a Quitter or a wild draw.
constexpr bool IsAttackPending(char topPower) {
    return topPower == power::kGlasnost || topPower == power::kQuitter ||
           topPower == power::kWildDraw;
}

// A draw count n is kept as the character '0' + n, so that stacked counts
// beyond nine ("<" is twelve) stay one letter.
constexpr char DrawLetter(int count) { return static_cast<char>('0' + count); }
constexpr int DrawCount(char letter) { return letter - '0'; }
// Written into TopDraw to say that nothing is pending: a count of zero, so that a wild
// draw stacks on it like on any count.
inline constexpr char kNothingPending = DrawLetter(0);
// The pending count of TopDraw; "0", " " and the empty letter all mean none.
constexpr int PendingCount(char topDraw) {
    return topDraw == kNoLetter || topDraw == kNone ? 0 : DrawCount(topDraw);
}

}  // namespace bsz
