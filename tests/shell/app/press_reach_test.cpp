// Where the player's presses on his hand land: after GAME OVER, when the hand is gone from
// the table but still held, and when a press is kept through a wait while the window moves.
// A key, a click or the accessible press never reaches a place the window does not show.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "game/hands.h"
#include "geometry/hand_window.h"
#include "geometry/layout.h"
#include "rules/legality.h"
#include "scoring/score_hand.h"
#include "shell/app/card_table.h"
#include "shell/platform/game_file.h"
#include "shell/table_view/table_widget.h"
#include "support/modal_answerer.h"
#include "support/table_driver.h"
#include "table/hand_view.h"

namespace bsz {
namespace {

// How long a wait of the game lasts, in its iterations: a tenth of a second.
constexpr long kTenthOfASecond = 33334;

// Quick options and no game left by an earlier test.
void StartClean() {
    test::StoreQuickOptions();
    GameFile(GameFile::DefaultPath()).Remove();
}

void ShowActive(CardTable& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void DoubleClickDrawPile(CardTable& window) {
    QTest::mouseDClick(window.Table(), Qt::LeftButton, {}, test::PixelOf(layout::kDrawPile));
}

TEST(PressReachTest, AfterGameOverNoKeyClickOrPressReachesTheHandStillHeld) {
    StartClean();
    CardTable window([] {});
    // Deals of their own, one after another, so that the case runs the same every time.
    window.PickDealsWith([deal = 100u]() mutable { return deal++; });
    ShowActive(window);
    test::AnswerEveryModal answers;
    window.Action("StartGame")->trigger();
    ASSERT_TRUE(window.State().GameInProgress);
    // The human draws until his window scrolls down; the hand then ends there, over a seat
    // far past the winning score.
    for (int moves = 0; window.State().Players[0].CardCount < 10; ++moves) {
        ASSERT_LT(moves, 100) << "the human's hand did not grow";
        ASSERT_TRUE(window.State().GameInProgress && !window.State().HandOver);
        DoubleClickDrawPile(window);
    }
    const int held = window.State().Players[0].CardCount;
    ASSERT_GT(window.State().Players[0].ScrollRow, 1);
    TableState& state = window.Context().State;
    state.Players[1].Score = 5000;
    state.HandOver = true;
    ScoreHand(window.Context());
    window.Table()->Refresh();
    QTest::mouseClick(window.Table(), Qt::LeftButton, {}, test::PixelOf(layout::kScores));
    ASSERT_TRUE(answers.Answered().contains("GAME OVER"));
    ASSERT_FALSE(window.State().GameInProgress);

    TableWidget* table = window.Table();
    const QScrollBar* bar = table->CardScroller(0);
    const int row = window.State().Players[0].ScrollRow;
    EXPECT_GE(row, bar->minimum());
    EXPECT_LE(row, bar->maximum()) << "the window stands within its bar";

    QSignalSpy presses(table, &TableWidget::DisplayDoubleClicked);
    table->setFocus();
    for (const Qt::Key key :
         {Qt::Key_End, Qt::Key_Return, Qt::Key_Home, Qt::Key_Space, Qt::Key_Down, Qt::Key_Enter}) {
        QTest::keyClick(table, key);
    }
    for (int k = 0; k < kPlacesShown; ++k) {
        QTest::mouseDClick(table, Qt::LeftButton, {}, test::PixelOf(layout::CardBoxRect(0, k)));
    }
    // The accessible press of a card goes through the table's own press of it.
    for (int pos = 1; pos <= held; ++pos) {
        table->PlayCard(pos);
    }
    EXPECT_EQ(presses.count(), 0);
    EXPECT_FALSE(window.State().GameInProgress);
}

// The human's hand reordered so that a card the rules accept stands at hand position 4,
// shown in the first row's window at place 3 and in the second's at place 0.
int PutAPlayableCardFourth(CardTable& window) {
    TableState& state = window.Context().State;
    std::vector<int16_t> order(state.Hands.InOrder(0).begin(), state.Hands.InOrder(0).end());
    const auto playable = std::find_if(order.begin(), order.end(), [&state](int16_t card) {
        return JudgeHumanPlay(state, card) != HumanPlay::Refused;
    });
    if (playable == order.end() || order.size() < 7) {
        return 0;
    }
    std::iter_swap(playable, order.begin() + 3);
    ReorderHand(state, 0, order);
    state.Players[0].ScrollRow = 1;
    ShowHand(window.Context(), 0);
    window.Table()->Refresh();
    return order[3];
}

// A press on hand position 4 while the window shows it at place 3, as each input makes it.
struct KeptPress {
    const char* Name;
    void (*Press)(TableWidget& table);
};

class KeptPressTest : public ::testing::TestWithParam<KeptPress> {};

TEST_P(KeptPressTest, APressKeptThroughAWaitGoesToTheCardItWasMadeOn) {
    StartClean();
    CardTable window([] {});
    // Deals of their own, one after another, so that the case runs the same every time.
    window.PickDealsWith([deal = 100u]() mutable { return deal++; });
    ShowActive(window);
    test::AnswerEveryModal answers;
    // The human leads with seven cards or more, and one of them may be played.
    int card = 0;
    for (int tries = 0; card == 0; ++tries) {
        ASSERT_LT(tries, 200) << "no hand to try";
        if (!window.State().GameInProgress || window.State().HandOver ||
            window.State().HumanHasDrawn) {
            window.Action("StartGame")->trigger();
        } else {
            card = PutAPlayableCardFourth(window);
            if (card == 0) {
                DoubleClickDrawPile(window);
            }
        }
    }
    ASSERT_EQ(window.State().CurrentPlayer, 0);
    window.Table()->setFocus();
    window.Table()->FocusCard(4);

    // In the middle of a wait the player presses the card; a card landing before the wait
    // is over scrolls his window a row down.
    QTimer::singleShot(20, &window, [&window] {
        GetParam().Press(*window.Table());
        window.Context().State.Players[0].ScrollRow = 2;
        ShowHand(window.Context(), 0);
    });
    window.Context().Ui.Wait(kTenthOfASecond);
    window.Context().Ui.YieldToEvents();
    QTest::qWait(50);
    EXPECT_NE(window.State().Cards[card].Owner, 0) << "the card pressed is the card played";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, KeptPressTest,
    ::testing::Values(
        KeptPress{"DoubleClick",
                  [](TableWidget& table) {
                      QTest::mouseDClick(&table, Qt::LeftButton, {},
                                         test::PixelOf(layout::CardBoxRect(0, 3)));
                  }},
        KeptPress{"Enter", [](TableWidget& table) { QTest::keyClick(&table, Qt::Key_Return); }},
        KeptPress{"AccessiblePress",
                  [](TableWidget& table) {
                      QAccessible::queryAccessibleInterface(&table)
                          ->child(0)
                          ->child(3)
                          ->actionInterface()
                          ->doAction(QAccessibleActionInterface::pressAction());
                  }}),
    [](const auto& named) { return std::string(named.param.Name); });

}  // namespace
}  // namespace bsz
