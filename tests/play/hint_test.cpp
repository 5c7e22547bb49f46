/*
 * Checks where the hint sends the human, to a card or to the draw pile, and the mark ShowHint
 * leaves on the controls. HumansTurn builds the table and the hand, Pending may then lay an
 * unanswered attack on it, and ChooseHint, ShowHint or HintAvailable is asked. ChoosePlay, the
 * computer seats' own choice, serves as the yardstick: the hint equals it on ordinary tables and
 * departs from it where the human may do more.
 */
#include "play/hint.h"

#include <gtest/gtest.h>

#include "players/computer_play.h"
#include "rules/legality.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;
using cards::Deck;

class HintTest : public test::TableFixture {
protected:
    // The human's turn on top of card n, holding the given cards.
    void HumansTurn(int top, std::initializer_list<int> hand) {
        StartPlay(3, 1, top);
        Give(0, hand);
        // The opponents get two cards each, so none of them is down to its last card unless a test
        // says so.
        Give(1, {cards::Red(1, Copy::Second), cards::Red(2)});
        Give(2, {cards::Green(1, Copy::Second), cards::Blue(1, Copy::Second)});
        Give(3, {cards::Yellow(1, Copy::Second), cards::Yellow(2)});
        // HintAvailable needs both: it is the human's turn and the hand is not over.
        state.CurrentPlayer = 0;
        state.HandOver = false;
    }
    void Pending(int n, char count) {
        InForce(n);
        // TopDraw holds the count as a digit character, so callers pass '4' and not 4.
        state.TopDraw = count;
    }
};

TEST_F(HintTest, OnOrdinaryTablesTheHintIsTheComputersOwnChoice) {
    struct Case {
        int Top;
        std::initializer_list<int> Hand;
    };
    // Numbers, an action card, wilds, a seat on one card: the scoring has its say.
    for (const Case& c :
         {Case{cards::Red(7), {cards::Red(1), cards::Red(8), cards::Wild()}},
          Case{cards::Green(0), {cards::Green(1), cards::Blue(0), cards::WildDraw4()}},
          Case{cards::Yellow(0), {cards::Yellow(1), cards::Red(cards::Draw2), cards::MagicRed5}},
          Case{cards::Red(cards::Draw2),
               {cards::Red(cards::Draw2, Copy::Second), cards::Green(cards::Draw2),
                cards::Red(cards::Skip, Deck::Second), cards::Brimstone}}}) {
        SCOPED_TRACE(c.Top);
        HumansTurn(c.Top, c.Hand);
        // Only the Draw 2 table puts a seat on one card. The count alone is changed; the two cards
        // dealt to seat 1 keep their owner.
        if (c.Top == cards::Red(cards::Draw2)) {
            state.Players[1].CardCount = 1;
        }
        const Hint hint = ChooseHint(state);
        EXPECT_EQ(hint.Target, HintTarget::Card);
        EXPECT_EQ(hint.Card, ChoosePlay(state, 0));
        // Without this line the test would also pass if the hint and the computer agreed on
        // playing nothing.
        EXPECT_NE(hint.Card, kNoPlay);
    }
}

TEST_F(HintTest, WhereTheHumanMayDoMoreTheHintWeighsItToo) {
    // The Magic Red 5 answers a pending Brimstone for the human alone.
    HumansTurn(cards::Red(7), {cards::MagicRed5, cards::Red(2, Copy::Second)});
    Pending(cards::Brimstone, '8');
    // The same table gives two answers: a computer seat finds no play, while the hint names the
    // card.
    EXPECT_EQ(ChoosePlay(state, 0), kNoPlay);
    EXPECT_EQ(ChooseHint(state).Card, cards::MagicRed5);

    // He may shed the Shitter on any yellow or any 0; its 10000 points go first.
    HumansTurn(cards::Yellow(1), {cards::Yellow(1, Copy::Second), cards::Shitter});
    EXPECT_NE(ChoosePlay(state, 0), cards::Shitter);
    EXPECT_EQ(ChooseHint(state).Card, cards::Shitter);
}

TEST_F(HintTest, WithNothingToPlayTheHintPointsToTheDrawPile) {
    // Neither the red 1 nor the green 2 answers a Wild Draw 4, so the red 1 is no play here
    // although it matches the red 7.
    HumansTurn(cards::Red(7), {cards::Red(1), cards::Green(2, Copy::Second)});
    Pending(cards::WildDraw4(), '4');
    EXPECT_EQ(ChooseHint(state).Target, HintTarget::DrawPile) << "take the four";

    HumansTurn(cards::Red(7), {cards::Green(2, Copy::Second)});
    // Once the human has drawn, a further double click on the draw pile passes the turn without
    // taking a card, so the pile is still the place to point to.
    state.HumanHasDrawn = true;
    EXPECT_EQ(ChooseHint(state).Target, HintTarget::DrawPile) << "pass";

    // The red 1 would follow the red 7, but not a Quitter. Both other cards answer it, and the
    // hint picks the Holy Defender over Aids.
    HumansTurn(cards::Red(7), {cards::Red(1), cards::HolyDefender, cards::Aids});
    InForce(cards::Quitter);
    EXPECT_EQ(ChooseHint(state).Card, cards::HolyDefender)
        << "a Quitter is answered, never drawn on";
}

TEST_F(HintTest, TheSixtyNineInAHandOfSixtyEightIsShownThoughAComputerWouldDraw) {
    HumansTurn(cards::Red(7), {});
    // 67 cards that do not follow the 69's colour in force, and the 69 last.
    state.TopColor = state.Cards[cards::SixtyNine].Color;
    state.TopFace = '7';
    int given = 0;
    for (int n = 1; n <= kCardCount && given < 67; ++n) {
        const CardRecord& c = state.Cards[n];
        if (c.Owner == kInDrawPile && c.Color != state.TopColor && c.Color != kWildColor &&
            c.Face != '7' && JudgeHumanPlay(state, n) == HumanPlay::Refused) {
            Give(0, {n});
            ++given;
        }
    }
    Give(0, {cards::SixtyNine});
    // Stops the test if the loop ran out of fitting cards before 67: 67 fillers and the 69 make
    // 68.
    ASSERT_EQ(state.Players[0].CardCount, 68);
    ASSERT_NE(JudgeHumanPlay(state, cards::SixtyNine), HumanPlay::Refused);
    EXPECT_EQ(ChoosePlay(state, 0), kNoPlay) << "a computer seat keeps its floor and draws";
    EXPECT_EQ(ChooseHint(state).Card, cards::SixtyNine);
}

TEST_F(HintTest, TheMarkFindsTheCardInTheHandOrPointsToTheScrollBar) {
    HumansTurn(cards::Red(7), {cards::Green(0), cards::Green(1), cards::Green(1, Copy::Second),
                               cards::Green(2), cards::Green(2, Copy::Second), cards::Green(3),
                               cards::Green(3, Copy::Second), cards::Red(1)});
    ShowHint(ctx);
    EXPECT_EQ(controls.Hint.Place, HintPlace::CardScroller) << "the red 1 is eighth, out of sight";
    // The red 1 is at index 7 of the hand, counted from 0. At scroll row 2 three cards have gone
    // past, so it shows at place 7 - 3 = 4.
    state.Players[0].ScrollRow = 2;
    ShowHint(ctx);
    EXPECT_EQ(controls.Hint.Place, HintPlace::Card);
    EXPECT_EQ(controls.Hint.Display, 4);

    // The red 1 is still in sight, yet it does not answer the pending draw, so the mark has to
    // move from the card to the pile.
    Pending(cards::WildDraw4(), '4');
    ShowHint(ctx);
    EXPECT_EQ(controls.Hint.Place, HintPlace::DrawPile);
}

TEST_F(HintTest, OnlyTheHumansTurnTakesAHint) {
    HumansTurn(cards::Red(7), {cards::Red(1)});
    EXPECT_TRUE(HintAvailable(state));
    // Each entry spoils one condition of the human's turn: the seat, the turn loop, the dealing,
    // the hand or the game.
    for (const auto& notHis : std::initializer_list<void (*)(TableState&)>{
             [](TableState& s) { s.CurrentPlayer = 2; },
             [](TableState& s) { s.TurnsRunning = true; }, [](TableState& s) { s.Dealing = true; },
             [](TableState& s) { s.HandOver = true; },
             [](TableState& s) { s.GameInProgress = false; }}) {
        HumansTurn(cards::Red(7), {cards::Red(1)});
        notHis(state);
        EXPECT_FALSE(HintAvailable(state));
        // Redraws may have been counted already, so the test compares with the count just before
        // ShowHint. A hint that is not available must not cause a redraw.
        const int redraws = ui.Redraws;
        ShowHint(ctx);
        EXPECT_EQ(controls.Hint.Place, HintPlace::None);
        EXPECT_EQ(ui.Redraws, redraws);
    }
}

}  // namespace
}  // namespace bsz
