// Which card may be played now. A card matches the card in force by face or colour, or is
// wild; the Magic Red 5 goes on anything; the Shitter only at its moments; the 69 lets 6s
// and 9s meet. A pending wild draw is answered only by a wild draw or a defender, a
// pending Quitter only by a defender.
//
// Three judges ask what answers the power in force, and they differ in three places only:
//
//   in force         must the seat draw?      the computer plays     the human may play
//   wild draw (K)    unless it holds a wild   a wild draw or a       the same, and the
//                    draw or a defender       defender               Magic Red 5 on the
//                                                                    Brimstone
//   Quitter (Q)      unless it holds a        a defender             a defender
//                    defender
//   Glasnost (G)     unless it holds a        an ordinary play       an ordinary play
//                    defender
//   anything else    unless it holds an       an ordinary play       an ordinary play, and
//                    ordinary play                                   the Shitter on any
//                                                                    plain match
//
// An ordinary play matches and, when it is the Shitter, comes at one of its moments.
#pragma once

#include "cards/table_state.h"

namespace bsz {

// Whether the seat may play the Shitter at this moment.
bool ShitterAllowed(const TableState& state, int seat);
// Whether a card with this face matches the card in force under the Sixty-Nine rule.
bool SixtyNineMatch(const TableState& state, char face, int seat);
// Whether card n may be offered by seat s under the ordinary rules (the computer's test).
bool IsCandidate(const TableState& state, int n, int seat);

enum class Judge { MustDraw, Computer, Human };

// What answers the power in force, as one judge sees it for one seat: the set of every
// card that would, worked out once and then asked of a card or of the whole hand.
class AnswerTest {
public:
    AnswerTest(const TableState& state, int seat, Judge judge);
    // Whether card n answers.
    bool operator()(int n) const { return answers_.Has(n); }
    // Every card that answers, held by the seat or not.
    const CardSet& Cards() const { return answers_; }

private:
    CardSet answers_;
};

// Whether card n of the seat answers what is in force, as the judge sees it.
bool Answers(const TableState& state, int n, int seat, Judge judge);

// The cards of the seat's hand that answer, as the judge sees it.
CardSet HeldAnswers(const TableState& state, int seat, Judge judge);

// Whether the seat holds nothing it may play now, so that it must draw.
bool MustDraw(const TableState& state, int seat);

// The cards of the seat's hand the computer may play, from those that spare it the draw
// (HeldAnswers with Judge::MustDraw): the two judges differ under a Glasnost alone, so the
// turn loop works the set out once a turn.
CardSet ComputerPlayable(const TableState& state, int seat, const CardSet& sparingDraw);

enum class HumanPlay { Refused, Answer, OrdinaryPlay };
// How the human's double-click on card n is judged: an answer to a pending power, an
// ordinary play, or refused.
HumanPlay JudgeHumanPlay(const TableState& state, int n);

}  // namespace bsz
