#include "coach/playout.h"

#include <algorithm>
#include <cmath>

#include "geometry/hand_window.h"
#include "play/hint.h"
#include "play/human_turn.h"

namespace bsz::coach {

Playout::Playout() : platform_(table_, controls_), ctx_{table_, controls_, platform_, rnd_} {
    // Nobody reads what a playout would say or show at the end of the hand.
    freshControls_.Talk.Checked = false;
    freshControls_.ShowCards.Checked = false;
}

// The human's move as he makes it: a double-click on the card, brought into his window,
// or on the draw pile.
void Playout::Make(const CoachMove& move) {
    if (move.Kind != MoveKind::Card) {
        DrawPileDoubleClicked(ctx_);
        return;
    }
    PlayerRecord& human = table_.Players[0];
    const int handPos = table_.Cards[move.Card].HandPos;
    human.ScrollRow =
        static_cast<int16_t>(std::min<int>(HandRow(handPos), LastScrollRow(human.CardCount)));
    CardDoubleClicked(ctx_, WindowPlace(human.ScrollRow, handPos));
}

PlayoutResult Playout::Run(const TableState& dealt, const CoachMove& move, uint64_t seed) {
    // What a deal or a playout changes is put back: the game, the run's flags and the pace.
    // The card names, which nothing unseen shows, stay as they were, unread.
    static_cast<GameValue&>(table_) = dealt;
    static_cast<RunFlags&>(table_) = dealt;
    table_.BalloonSpots = dealt.BalloonSpots;
    table_.HasLeftyFont = dealt.HasLeftyFont;
    table_.GameSpeed = dealt.GameSpeed;
    controls_ = freshControls_;
    rnd_.Seed(seed);
    const float scoreBefore = table_.Players[0].Score;

    Make(move);
    while (!table_.HandOver && HintAvailable(table_)) {
        const Hint hint = ChooseHint(table_);
        if (hint.Target == HintTarget::None) {
            break;
        }
        Make(hint.Target == HintTarget::Card ? CoachMove{MoveKind::Card, hint.Card}
                                             : CoachMove{MoveKind::Draw});
    }

    PlayoutResult result;
    if (controls_.Scores.EndOfHand) {
        result.OutFirst = table_.CurrentPlayer == 0 && table_.Players[0].CardCount <= 0;
        result.PointsHeld = static_cast<int>(std::lround(table_.Players[0].Score - scoreBefore));
    }
    return result;
}

}  // namespace bsz::coach
