#include "table/hand_focus.h"

#include <gtest/gtest.h>

#include "support/table_fixture.h"

namespace bsz {
namespace {

// The human holds `count` cards; the window stands at a scroll row as its bar left it.
class HandFocusTest : public test::TableFixture {
protected:
    void Hold(int count, int scrollRow = 1) {
        Seat(3);
        for (int n = 1; n <= count; ++n) {
            Give(0, {n});
        }
        state.Players[0].ScrollRow = static_cast<int16_t>(scrollRow);
    }

    // A key's move, with the window scrolled where the move asks, as the hand's bar does.
    void Move(FocusMove move) { state.Players[0].ScrollRow = MoveFocus(state, controls, move); }
};

TEST_F(HandFocusTest, TheKeysWalkTheHandAndTheWindowScrollsByAsFewRowsAsShowTheCard) {
    struct Step {
        FocusMove Move;
        int Focused;
        int ScrollRow;
    };
    // Eleven cards make rows 1..4; the window shows two of them, the last two at row 3.
    const Step steps[] = {
        {FocusMove::NextCard, 2, 1},     {FocusMove::PreviousCard, 1, 1},
        {FocusMove::PreviousCard, 1, 1}, {FocusMove::RowDown, 4, 1},
        {FocusMove::RowDown, 7, 2},      {FocusMove::LastCard, 11, 3},
        {FocusMove::NextCard, 11, 3},    {FocusMove::RowUp, 8, 3},
        {FocusMove::RowUp, 5, 2},        {FocusMove::RowDown, 8, 2},
        {FocusMove::FirstCard, 1, 1},
    };
    Hold(11);
    for (const Step& step : steps) {
        Move(step.Move);
        EXPECT_EQ(FocusedCard(state, controls), step.Focused) << static_cast<int>(step.Move);
        EXPECT_EQ(state.Players[0].ScrollRow, step.ScrollRow) << static_cast<int>(step.Move);
    }
}

// No cards, or a hand laid down as its seat left the hand: its boxes show nothing, so no
// frame may stand in them.
TEST_F(HandFocusTest, WithoutCardsOrOutOfTheHandNothingIsFocusedAndNothingMoves) {
    for (const bool out : {false, true}) {
        SCOPED_TRACE(out ? "out of the hand" : "no cards");
        Hold(out ? 8 : 0);
        state.Players[0].Out = out;
        controls.FocusedCard = 4;
        EXPECT_EQ(FocusedCard(state, controls), 0);
        EXPECT_EQ(MoveFocus(state, controls, FocusMove::LastCard), 1);
        EXPECT_FALSE(KeepFocusInView(state, controls));
        EXPECT_EQ(controls.FocusedCard, 4);
        EXPECT_EQ(FocusedDisplay(state, controls), 0);
    }
}

struct InViewCase {
    int Cards;
    int ScrollRow;
    int FocusBefore;
    int FocusAfter;
};

class KeepInViewTest : public HandFocusTest, public ::testing::WithParamInterface<InViewCase> {};

// The window moved by its bar, or the hand shrunk under the frame: the frame goes to the
// nearest card in view.
TEST_P(KeepInViewTest, TheFrameMovesToTheNearestCardInView) {
    const InViewCase& c = GetParam();
    Hold(c.Cards, c.ScrollRow);
    controls.FocusedCard = c.FocusBefore;
    EXPECT_EQ(KeepFocusInView(state, controls), c.FocusBefore != c.FocusAfter);
    EXPECT_EQ(controls.FocusedCard, c.FocusAfter);
}

INSTANTIATE_TEST_SUITE_P(Windows, KeepInViewTest,
                         ::testing::Values(InViewCase{11, 3, 1, 7},  // scrolled down past the frame
                                           InViewCase{11, 1, 11, 6},  // scrolled up past the frame
                                           InViewCase{11, 2, 5, 5},   // already in view
                                           InViewCase{8, 2, 11,
                                                      8},  // the hand shrank under the frame
                                           InViewCase{1, 1, 3, 1}));

// What a press of the framed card reaches: its place in the window, the first place for an
// empty hand, and no place at all when the framed card is out of the window, as when the
// window still stands where a finished hand had left it.
TEST_F(HandFocusTest, APressReachesOnlyAPlaceTheWindowShows) {
    Hold(11, 2);
    controls.FocusedCard = 8;
    EXPECT_EQ(FocusedDisplay(state, controls), 4);
    controls.FocusedCard = 2;
    EXPECT_EQ(FocusedDisplay(state, controls), -1);
    Hold(4, 3);
    controls.FocusedCard = 4;
    EXPECT_EQ(FocusedDisplay(state, controls), -1) << "the window stands past the hand";
    Hold(0);
    EXPECT_EQ(FocusedDisplay(state, controls), 0);
}

// A press kept through a wait follows its card: where the window shows it now, or nowhere.
TEST_F(HandFocusTest, AKeptPressFindsItsCardWhereTheWindowShowsItNow) {
    Hold(11, 1);
    const int card = CardAtPlace(state, 4);
    ASSERT_EQ(card, 5) << "the fixture's hand holds cards 1..11 in order";
    EXPECT_EQ(CardAtPlace(state, 6), 0) << "no place of the window";
    const struct {
        int ScrollRow;
        int Place;
    } windows[] = {{1, 4}, {2, 1}, {3, -1}, {4, -1}};
    for (const auto& window : windows) {
        state.Players[0].ScrollRow = static_cast<int16_t>(window.ScrollRow);
        EXPECT_EQ(PlaceOfCard(state, card), window.Place) << "row " << window.ScrollRow;
    }
    Give(1, {20});
    EXPECT_EQ(PlaceOfCard(state, 20), -1) << "a card of another hand";
    EXPECT_EQ(PlaceOfCard(state, 0), -1);
    Hold(8, 2);
    EXPECT_EQ(CardAtPlace(state, 5), 0) << "place 5 shows no ninth card";
}

TEST_F(HandFocusTest, AClickTakesTheFrameAlongOnlyToACard) {
    Hold(8, 2);
    FocusClickedPlace(state, controls, 1);
    EXPECT_EQ(controls.FocusedCard, 5);
    FocusClickedPlace(state, controls, 5);
    EXPECT_EQ(controls.FocusedCard, 5) << "place 5 shows no ninth card";
}

}  // namespace
}  // namespace bsz
