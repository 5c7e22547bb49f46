// A whole hand through the main window: the menu starts the game, the player answers its
// dialogs and plays by double-clicks alone until the score sheet comes up; a click on the
// sheet deals the next hand.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <tuple>
#include <vector>

#include "cards/catalog.h"
#include "shell/card_table.h"
#include "shell/table_driver.h"
#include "table/table_widget.h"

namespace bsz {
namespace {

// A hand of a few opponents ends long before this; more means the game has stalled.
constexpr int kMaxMoves = 400;

// What every move of the human changes: a play or a draw moves a card (or, with nothing
// left to draw, marks that he has drawn); a pass lets the others take turns.
auto Progress(const TableState& state) {
    std::vector<int> owners;
    for (int n = 1; n <= kCardCount; ++n) {
        owners.push_back(state.Cards[n].Owner);
    }
    return std::make_tuple(owners, state.TurnsThisHand, state.HumanHasDrawn);
}

TEST(EndToEndTest, AHandPlayedByDoubleClicksEndsOnTheScoreSheetAndTheNextIsDealt) {
    test::StoreQuickOptions();
    CardTable window([] { ADD_FAILURE() << "the game ended the program"; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A fixed deal, so that a failure can be replayed; this one asks for a colour and a
    // victim on the way.
    window.Context().Rnd.Seed(14);
    test::AnswerEveryModal answers(QStringLiteral("Tester"));

    window.Action("StartGame")->trigger();
    ASSERT_TRUE(window.State().GameInProgress) << "the name was not taken";
    ASSERT_TRUE(answers.Answered().contains("Name"));
    EXPECT_EQ(window.Controls().PlayerName[0].Caption, "Tester");
    EXPECT_EQ(window.State().HandNumber, 1);

    const TableState& state = window.State();
    const ControlsModel& controls = window.Controls();
    for (int moves = 0; !controls.Scores.Visible; ++moves) {
        ASSERT_LT(moves, kMaxMoves) << "the hand did not end";
        ASSERT_EQ(state.CurrentPlayer, 0) << "the table came back with no move for the human";
        const auto before = Progress(state);
        test::MakeHumanMove(window);
        if (!controls.Scores.Visible) {
            ASSERT_NE(Progress(state), before) << "the game did not answer move " << moves;
        }
    }

    EXPECT_TRUE(state.HandOver);
    ASSERT_FALSE(controls.Scores.Lines.empty());
    const QImage table = window.Table()->grab().toImage();
    const QPoint middle = test::PixelOf(layout::kScores) * table.devicePixelRatio();
    EXPECT_NE(table.pixelColor(middle), QColor(0, 128, 0)) << "the sheet is not painted";

    QTest::mouseClick(window.Table(), Qt::LeftButton, {}, test::PixelOf(layout::kScores));
    EXPECT_FALSE(controls.Scores.Visible);
    EXPECT_TRUE(state.GameInProgress);
    EXPECT_EQ(state.HandNumber, 2);
    EXPECT_TRUE(controls.Scores.Visible || state.CurrentPlayer == 0)
        << "the next hand did not reach the human";
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
}

}  // namespace
}  // namespace bsz
