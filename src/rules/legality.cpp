#include "rules/legality.h"

#include <array>

#include "cards/catalog_cards.h"
#include "cards/colours.h"

namespace bsz {
namespace {

bool IsSixOrNine(char face) { return face == '6' || face == '9'; }

// The cards of every colour letter, by the letter's byte: the colour in force is looked up
// before every turn.
constexpr std::array<CardSet, 256> MakeColourLookup() {
    std::array<CardSet, 256> sets{};
    for (const CardColour& colour : kCardColours) {
        sets[static_cast<unsigned char>(colour.Letter)] = CardsOfColour(colour.Letter);
    }
    return sets;
}
constexpr std::array<CardSet, 256> kColourLookup = MakeColourLookup();

// Every card that matches the card in force for the seat, before the Shitter's rule:
// its colour, its face, the wild cards, the Magic Red 5, and the 69's meetings of 6s and
// 9s.
CardSet Matching(const TableState& state, int seat) {
    const char top = state.TopFace;
    CardSet cards =
        kColourLookup[static_cast<unsigned char>(state.TopColor)] | CardsWithFace(top) | kWildCards;
    cards.Add(card::kMagicRed5);
    if (IsSixOrNine(top)) {
        cards = cards | CardsWithFace(kSixtyNineFace);
        if (Holds(state, seat, card::kSixtyNine)) {
            cards = cards | CardsWithFace(top == '6' ? '9' : '6');
        }
    } else if (top == kSixtyNineFace) {
        cards = cards | CardsWithFace('6') | CardsWithFace('9');
    }
    return cards;
}

}  // namespace

bool ShitterAllowed(const TableState& state, int seat) {
    const char power = state.TopPower;
    const bool lastCardMatches =
        state.Players[seat].CardCount == 1 && (state.TopColor == 'Y' || state.TopFace == '0');
    return lastCardMatches || power == power::kMagicRed5 ||
           (state.DefenderOnTop && !IsAttackPending(power));
}

bool SixtyNineMatch(const TableState& state, char face, int seat) {
    const char top = state.TopFace;
    return (IsSixOrNine(top) && face == kSixtyNineFace) ||
           (top == kSixtyNineFace && IsSixOrNine(face)) ||
           (Holds(state, seat, card::kSixtyNine) &&
            ((top == '6' && face == '9') || (top == '9' && face == '6')));
}

bool IsCandidate(const TableState& state, int n, int seat) {
    return Matching(state, seat).Has(n) && (n != card::kShitter || ShitterAllowed(state, seat));
}

AnswerTest::AnswerTest(const TableState& state, int seat, Judge judge)
    : state_(state), seat_(seat) {
    switch (state.TopPower) {
        case power::kWildDraw:
            answers_ = kWildDrawAnswers;
            if (judge == Judge::Human && state.BrimstoneOnTop) {
                answers_.Add(card::kMagicRed5);
            }
            return;
        case power::kQuitter:
            answers_ = kDefenders;
            return;
        case power::kGlasnost:
            if (judge == Judge::MustDraw) {
                answers_ = kDefenders;
                return;
            }
            break;
        default:
            break;
    }
    // An ordinary play matches and, when it is the Shitter, comes at one of its moments;
    // the human may lay the Shitter on any plain match as well.
    answers_ = Matching(state, seat);
    const bool allowed = ShitterAllowed(state, seat);
    if (judge == Judge::Human ? allowed : !allowed) {
        if (allowed) {
            answers_.Add(card::kShitter);
        } else {
            answers_.Remove(card::kShitter);
        }
    }
}

bool AnswerTest::AnyHeld() const { return state_.Hands.Held(seat_).Intersects(answers_); }

bool Answers(const TableState& state, int n, int seat, Judge judge) {
    return AnswerTest(state, seat, judge)(n);
}

bool MustDraw(const TableState& state, int seat) {
    return !AnswerTest(state, seat, Judge::MustDraw).AnyHeld();
}

HumanPlay JudgeHumanPlay(const TableState& state, int n) {
    if (!Answers(state, n, 0, Judge::Human)) {
        return HumanPlay::Refused;
    }
    const bool pending = state.TopPower == power::kWildDraw || state.TopPower == power::kQuitter;
    return pending ? HumanPlay::Answer : HumanPlay::OrdinaryPlay;
}

}  // namespace bsz
