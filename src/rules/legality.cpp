#include "rules/legality.h"

namespace bsz {
namespace {

bool IsSixOrNine(char face) { return face == '6' || face == '9'; }

// The ordinary match of a card with the card in force, before the Shitter's rule.
bool Matches(const TableState& state, int n, int seat) {
    const CardRecord& c = state.Cards[n];
    return c.Face == state.TopFace || c.Color == state.TopColor || c.Color == kWildColor ||
           n == card::kMagicRed5 || SixtyNineMatch(state, c.Face, seat);
}

}  // namespace

bool ShitterAllowed(const TableState& state, int seat) {
    const char power = state.TopPower;
    const bool lastCardMatches =
        state.Players[seat].CardCount == 1 && (state.TopColor == 'Y' || state.TopFace == '0');
    const bool attackPending =
        power == power::kGlasnost || power == power::kWildDraw || power == power::kQuitter;
    return lastCardMatches || power == power::kMagicRed5 || (state.DefenderOnTop && !attackPending);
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

bool Answers(const TableState& state, int n, int seat, Judge judge) {
    switch (state.TopPower) {
        case power::kWildDraw:
            return kWildDrawAnswers.Has(n) ||
                   (judge == Judge::Human && n == card::kMagicRed5 && state.BrimstoneOnTop);
        case power::kQuitter:
            return IsDefender(n);
        case power::kGlasnost:
            if (judge == Judge::MustDraw) {
                return IsDefender(n);
            }
            break;
        default:
            break;
    }
    if (judge == Judge::Human) {
        return Matches(state, n, seat) || (n == card::kShitter && ShitterAllowed(state, seat));
    }
    return IsCandidate(state, n, seat);
}

bool MustDraw(const TableState& state, int seat) {
    for (const int16_t n : state.Hands.InOrder(seat)) {
        if (Answers(state, n, seat, Judge::MustDraw)) {
            return false;
        }
    }
    return true;
}

HumanPlay JudgeHumanPlay(const TableState& state, int n) {
    if (!Answers(state, n, 0, Judge::Human)) {
        return HumanPlay::Refused;
    }
    const bool pending = state.TopPower == power::kWildDraw || state.TopPower == power::kQuitter;
    return pending ? HumanPlay::Answer : HumanPlay::OrdinaryPlay;
}

}  // namespace bsz
