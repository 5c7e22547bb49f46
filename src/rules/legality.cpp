#include "rules/legality.h"

namespace bsz {
namespace {

bool IsSixOrNine(char face) { return face == '6' || face == '9'; }

// The ordinary match of a card with the card in force, before the Shitter's rule.
bool Matches(const TableState& state, int n, int seat) {
    const CardRecord& c = state.Cards[n];
    return c.Face == state.TopFace || c.Color == state.TopColor || c.Color == 'W' ||
           n == card::kMagicRed5 || SixtyNineMatch(state, c.Face, seat);
}

}  // namespace

bool ShitterAllowed(const TableState& state, int seat) {
    const char power = state.TopPower;
    const bool lastCardMatches =
        state.Players[seat].CardCount == 1 && (state.TopColor == 'Y' || state.TopFace == '0');
    const bool attackPending = power == 'G' || power == 'K' || power == 'Q';
    return lastCardMatches || power == '5' || (state.DefenderOnTop && !attackPending);
}

bool SixtyNineMatch(const TableState& state, char face, int seat) {
    const char top = state.TopFace;
    return (IsSixOrNine(top) && face == kSixtyNineFace) ||
           (top == kSixtyNineFace && IsSixOrNine(face)) ||
           (Holds(state, seat, card::kSixtyNine) &&
            ((top == '6' && face == '9') || (top == '9' && face == '6')));
}

bool IsCandidate(const TableState& state, int n, int seat) {
    return Matches(state, n, seat) && (n != card::kShitter || ShitterAllowed(state, seat));
}

bool MustDraw(const TableState& state, int seat) {
    switch (state.TopPower) {
        case 'K':
            return !HoldsAny(state, seat, [](int n) { return IsWildDraw(n) || IsDefender(n); });
        case 'Q':
        case 'G':
            return !HoldsAny(state, seat, [](int n) { return IsDefender(n); });
        default:
            return !HoldsAny(state, seat, [&](int n) { return IsCandidate(state, n, seat); });
    }
}

HumanPlay JudgeHumanPlay(const TableState& state, int n) {
    const CardRecord& c = state.Cards[n];
    const char power = state.TopPower;
    if (power == 'Q' && IsDefender(n)) {
        return HumanPlay::Answer;
    }
    if (power == 'K' && (c.DrawValue == '4' || c.DrawValue == '8' || IsDefender(n) ||
                         (n == card::kMagicRed5 && state.BrimstoneOnTop))) {
        return HumanPlay::Answer;
    }
    if (power == 'K' || power == 'Q') {
        return HumanPlay::Refused;
    }
    if (Matches(state, n, 0) || (n == card::kShitter && ShitterAllowed(state, 0))) {
        return HumanPlay::OrdinaryPlay;
    }
    return HumanPlay::Refused;
}

}  // namespace bsz
