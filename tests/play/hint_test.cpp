#include "play/hint.h"

#include <gtest/gtest.h>

#include "players/computer_play.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

class HintTest : public test::TableFixture {
protected:
    // The human's turn on top of card n, holding the given cards.
    void HumansTurn(int top, std::initializer_list<int> hand) {
        StartPlay(3, 1, top);
        Give(0, hand);
        Give(1, {3, 4});
        Give(2, {28, 53});
        Give(3, {78, 79});
        state.CurrentPlayer = 0;
        state.HandOver = false;
    }
    void Pending(int n, char count) {
        InForce(n);
        state.TopDraw = count;
    }
};

TEST_F(HintTest, OnOrdinaryTablesTheHintIsTheComputersOwnChoice) {
    struct Case {
        int Top;
        std::initializer_list<int> Hand;
    };
    // Numbers, an action card, wilds, a seat on one card: the scoring has its say.
    for (const Case& c : {Case{14, {2, 16, 101}}, Case{26, {27, 51, 105}}, Case{76, {77, 20, 119}},
                          Case{20, {21, 45, 130, 209}}}) {
        SCOPED_TRACE(c.Top);
        HumansTurn(c.Top, c.Hand);
        if (c.Top == 20) {
            state.Players[1].CardCount = 1;
        }
        const Hint hint = ChooseHint(state);
        EXPECT_EQ(hint.Target, HintTarget::Card);
        EXPECT_EQ(hint.Card, ChoosePlay(state, 0));
        EXPECT_NE(hint.Card, kNoPlay);
    }
}

TEST_F(HintTest, WhereTheHumanMayDoMoreTheHintWeighsItToo) {
    // The Magic Red 5 answers a pending Brimstone for the human alone.
    HumansTurn(14, {119, 5});
    Pending(209, '8');
    EXPECT_EQ(ChoosePlay(state, 0), kNoPlay);
    EXPECT_EQ(ChooseHint(state).Card, 119);

    // He may shed the Shitter on any yellow or any 0; its 10000 points go first.
    HumansTurn(77, {78, 184});
    EXPECT_NE(ChoosePlay(state, 0), 184);
    EXPECT_EQ(ChooseHint(state).Card, 184);
}

TEST_F(HintTest, WithNothingToPlayTheHintPointsToTheDrawPile) {
    HumansTurn(14, {2, 30});
    Pending(105, '4');
    EXPECT_EQ(ChooseHint(state).Target, HintTarget::DrawPile) << "take the four";

    HumansTurn(14, {30});
    state.HumanHasDrawn = true;
    EXPECT_EQ(ChooseHint(state).Target, HintTarget::DrawPile) << "pass";

    HumansTurn(14, {2, 109, 140});
    InForce(134);
    EXPECT_EQ(ChooseHint(state).Card, 109) << "a Quitter is answered, never drawn on";
}

TEST_F(HintTest, TheMarkFindsTheCardInTheHandOrPointsToTheScrollBar) {
    HumansTurn(14, {26, 27, 28, 29, 30, 31, 32, 2});
    ShowHint(ctx);
    EXPECT_EQ(controls.Hint.Place, HintPlace::CardScroller) << "card 2 is eighth, out of sight";
    state.Players[0].ScrollRow = 2;
    ShowHint(ctx);
    EXPECT_EQ(controls.Hint.Place, HintPlace::Card);
    EXPECT_EQ(controls.Hint.Display, 4);

    Pending(105, '4');
    ShowHint(ctx);
    EXPECT_EQ(controls.Hint.Place, HintPlace::DrawPile);
}

TEST_F(HintTest, OnlyTheHumansTurnTakesAHint) {
    HumansTurn(14, {2});
    EXPECT_TRUE(HintAvailable(state));
    for (const auto& notHis : std::initializer_list<void (*)(TableState&)>{
             [](TableState& s) { s.CurrentPlayer = 2; },
             [](TableState& s) { s.TurnsRunning = true; }, [](TableState& s) { s.Dealing = true; },
             [](TableState& s) { s.HandOver = true; },
             [](TableState& s) { s.GameInProgress = false; }}) {
        HumansTurn(14, {2});
        notHis(state);
        EXPECT_FALSE(HintAvailable(state));
        const int redraws = ui.Redraws;
        ShowHint(ctx);
        EXPECT_EQ(controls.Hint.Place, HintPlace::None);
        EXPECT_EQ(ui.Redraws, redraws);
    }
}

}  // namespace
}  // namespace bsz
