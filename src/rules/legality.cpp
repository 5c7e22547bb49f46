#include "rules/legality.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cards/catalog_cards.h"
#include "cards/colours.h"

namespace bsz {
namespace {

constexpr bool IsSixOrNine(char face) { return face == '6' || face == '9'; }

// What matches a card in force for every colour and face it can show, worked out once:
// its colour, its face, the wild cards, the Magic Red 5, and the 69's meetings of 6s and
// 9s that need no 69 in hand. A colour or face no card carries matches by neither.
constexpr int kColourSlots = static_cast<int>(kCardColours.size()) + 1;
constexpr int kFaceSlots = static_cast<int>(detail::kFaceOrder.size()) + 1;

constexpr std::array<uint8_t, 256> MakeSlots(std::string_view letters) {
    std::array<uint8_t, 256> slots{};
    slots.fill(static_cast<uint8_t>(letters.size()));
    for (std::size_t i = 0; i < letters.size(); ++i) {
        slots[static_cast<unsigned char>(letters[i])] = static_cast<uint8_t>(i);
    }
    return slots;
}
constexpr std::string_view kColourLetters = "RGBY";
static_assert(kColourLetters.size() == kCardColours.size());
constexpr std::array<uint8_t, 256> kColourSlot = MakeSlots(kColourLetters);
constexpr std::array<uint8_t, 256> kFaceSlot = MakeSlots(detail::kFaceOrder);

using MatchTable = std::array<std::array<CardSet, kFaceSlots>, kColourSlots>;
constexpr MatchTable MakeMatchTable() {
    MatchTable table{};
    for (int c = 0; c < kColourSlots; ++c) {
        for (int f = 0; f < kFaceSlots; ++f) {
            CardSet cards = kWildCards;
            cards.Add(card::kMagicRed5);
            if (c < static_cast<int>(kColourLetters.size())) {
                cards = cards | CardsOfColour(kColourLetters[static_cast<std::size_t>(c)]);
            }
            if (f < static_cast<int>(detail::kFaceOrder.size())) {
                const char face = detail::kFaceOrder[static_cast<std::size_t>(f)];
                cards = cards | CardsWithFace(face);
                if (IsSixOrNine(face)) {
                    cards = cards | CardsWithFace(kSixtyNineFace);
                } else if (face == kSixtyNineFace) {
                    cards = cards | CardsWithFace('6') | CardsWithFace('9');
                }
            }
            table[static_cast<std::size_t>(c)][static_cast<std::size_t>(f)] = cards;
        }
    }
    return table;
}
constexpr MatchTable kMatchTable = MakeMatchTable();

// Every card that matches the card in force, before the 69's and the Shitter's rules.
const CardSet& TableMatches(const TableState& state) {
    return kMatchTable[kColourSlot[static_cast<unsigned char>(state.TopColor)]]
                      [kFaceSlot[static_cast<unsigned char>(state.TopFace)]];
}

// The 6s on a 9, or the 9s on a 6, which match as well for the holder of the 69; nothing
// on any other card.
bool MeetsBySixtyNine(const TableState& state, int seat) {
    return IsSixOrNine(state.TopFace) && Holds(state, seat, card::kSixtyNine);
}
CardSet MetBySixtyNine(const TableState& state) {
    return CardsWithFace(state.TopFace == '6' ? '9' : '6');
}

// Every card that matches the card in force for the seat, before the Shitter's rule.
CardSet Matching(const TableState& state, int seat) {
    return MeetsBySixtyNine(state, seat) ? TableMatches(state) | MetBySixtyNine(state)
                                         : TableMatches(state);
}

// The cards among `cards` that answer what is in force, as the judge sees it. The
// Shitter's moments are asked only when it is among them: most hands do not hold it.
CardSet AnswersAmong(const TableState& state, int seat, Judge judge, const CardSet& cards) {
    switch (state.TopPower) {
        case power::kWildDraw: {
            CardSet answers = cards & kWildDrawAnswers;
            if (judge == Judge::Human && state.BrimstoneOnTop && cards.Has(card::kMagicRed5)) {
                answers.Add(card::kMagicRed5);
            }
            return answers;
        }
        case power::kQuitter:
            return cards & kDefenders;
        case power::kGlasnost:
            if (judge == Judge::MustDraw) {
                return cards & kDefenders;
            }
            break;
        default:
            break;
    }
    // An ordinary play matches and, when it is the Shitter, comes at one of its moments;
    // the human may lay the Shitter on any plain match as well. Most often neither the 69
    // nor the Shitter has a say, and the table's set is the answer.
    if (!cards.Has(card::kShitter) && !MeetsBySixtyNine(state, seat)) {
        return cards & TableMatches(state);
    }
    CardSet answers = cards & Matching(state, seat);
    if (cards.Has(card::kShitter)) {
        const bool allowed = ShitterAllowed(state, seat);
        if (judge == Judge::Human ? allowed : !allowed) {
            if (allowed) {
                answers.Add(card::kShitter);
            } else {
                answers.Remove(card::kShitter);
            }
        }
    }
    return answers;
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
    : answers_(AnswersAmong(state, seat, judge, kEveryCard)) {}

bool Answers(const TableState& state, int n, int seat, Judge judge) {
    return AnswerTest(state, seat, judge)(n);
}

CardSet HeldAnswers(const TableState& state, int seat, Judge judge) {
    return AnswersAmong(state, seat, judge, state.Hands.Held(seat));
}

bool MustDraw(const TableState& state, int seat) {
    return HeldAnswers(state, seat, Judge::MustDraw).Empty();
}

CardSet ComputerPlayable(const TableState& state, int seat, const CardSet& sparingDraw) {
    return state.TopPower == power::kGlasnost ? HeldAnswers(state, seat, Judge::Computer)
                                              : sparingDraw;
}

HumanPlay JudgeHumanPlay(const TableState& state, int n) {
    if (!Answers(state, n, 0, Judge::Human)) {
        return HumanPlay::Refused;
    }
    const bool pending = state.TopPower == power::kWildDraw || state.TopPower == power::kQuitter;
    return pending ? HumanPlay::Answer : HumanPlay::OrdinaryPlay;
}

}  // namespace bsz
