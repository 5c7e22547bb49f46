#include "coach/open_moves.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz::coach {
namespace {

namespace cards = test::cards;
using cards::Copy;

class OpenMovesTest : public test::TableFixture {
protected:
    // The human's turn on top of card n, holding the given cards.
    void HumansTurn(int top, std::initializer_list<int> hand) {
        StartPlay(3, 1, top);
        Give(0, hand);
        Give(1, {cards::Red(1, Copy::Second), cards::Red(2)});
        Give(2, {cards::Green(1, Copy::Second)});
        Give(3, {cards::Yellow(1, Copy::Second)});
        state.CurrentPlayer = 0;
        state.HandOver = false;
    }
    static CoachMove Card(int n) { return {MoveKind::Card, static_cast<int16_t>(n)}; }
};

TEST_F(OpenMovesTest, EveryCardHeMayPlayInHandOrderThenTheDrawPilesMove) {
    HumansTurn(cards::Red(7), {cards::Green(2), cards::Red(1), cards::Wild(), cards::Green(7)});
    EXPECT_EQ(
        OpenMoves(state),
        (std::vector<CoachMove>{
            Card(cards::Red(1)), Card(cards::Wild()), Card(cards::Green(7)), {MoveKind::Draw}}));

    state.HumanHasDrawn = true;
    EXPECT_EQ(OpenMoves(state).back(), CoachMove{MoveKind::Pass}) << "a second click passes";

    // A pending wild draw is taken at the pile, or answered by the Magic Red 5 on a Brimstone.
    HumansTurn(cards::Red(7), {cards::MagicRed5, cards::Red(2, Copy::Second)});
    InForce(cards::Brimstone);
    state.TopDraw = '8';
    state.HumanHasDrawn = true;
    EXPECT_EQ(OpenMoves(state), (std::vector<CoachMove>{Card(cards::MagicRed5), {MoveKind::Draw}}));

    // A pending Quitter is answered by a defender and never drawn on.
    HumansTurn(cards::Red(7), {cards::Red(1), cards::HolyDefender});
    InForce(cards::Quitter);
    EXPECT_EQ(OpenMoves(state), (std::vector<CoachMove>{Card(cards::HolyDefender)}));
}

TEST_F(OpenMovesTest, NoMoveIsOpenWhenTheTableIsNotHis) {
    HumansTurn(cards::Red(7), {cards::Red(1)});
    state.CurrentPlayer = 2;
    EXPECT_TRUE(OpenMoves(state).empty());
    state.CurrentPlayer = 0;
    state.HandOver = true;
    EXPECT_TRUE(OpenMoves(state).empty());
}

}  // namespace
}  // namespace bsz::coach
