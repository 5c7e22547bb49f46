// The numbered deals through the main window: their items beside New Game, the game's
// number in the title bar and in the log, a typed text that is no number, and a deal
// played again once its game is over.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <vector>

#include "shell/app/card_table.h"
#include "shell/log/game_log.h"
#include "shell/table_view/table_widget.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

QStringList LogLines(const CardTable& window) {
    return window.Log()->Lines()->toPlainText().split(QLatin1Char('\n'));
}

std::vector<int> HumanHand(const TableState& state) {
    std::vector<int> hand;
    for (int pos = 1; pos <= state.Players[0].CardCount; ++pos) {
        hand.push_back(state.Hands.At(0, pos));
    }
    return hand;
}

TEST(DealMenuTest, TheDealItemsFollowNewGameAndAScreenReaderNamesThem) {
    CardTable window([] {});
    QMenu* game = window.menuBar()->actions().front()->menu();
    ASSERT_NE(game, nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(game);
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->childCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names << menu->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{"New Game...", "Select Deal...", "Replay Deal"}));

    // Each item of the menu answers to a letter of its own.
    QStringList keys;
    for (QAction* item : game->actions()) {
        const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
        if (amp >= 0) {
            const QString key = item->text().mid(amp + 1, 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << "two items answer to " << key.toStdString();
            keys << key;
        }
    }
}

TEST(DealMenuTest, ATextThatIsNoNumberIsRefusedAndStartsNothing) {
    test::StoreQuickOptions();
    CardTable window([] {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    test::AnswerEveryModal answers;
    answers.TypeDeal(QStringLiteral("12 x"));
    window.Action("SelectDeal")->trigger();
    EXPECT_EQ(answers.Answered(), (QStringList{"Deal", "Select Deal"}));
    EXPECT_FALSE(window.State().GameInProgress);
    EXPECT_EQ(window.windowTitle(), "Brimstone ZAP!");
    EXPECT_FALSE(window.Action("ReplayDeal")->isEnabled());
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
}

TEST(DealMenuTest, ASelectedDealShowsItsNumberAndReplaysTheSameAfterItsGame) {
    test::StoreQuickOptions();
    CardTable window([] { ADD_FAILURE() << "the game ended the program"; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    test::AnswerEveryModal answers;
    answers.TypeDeal(QStringLiteral("123456"));
    window.Action("SelectDeal")->trigger();
    ASSERT_TRUE(window.State().GameInProgress);
    EXPECT_EQ(answers.Answered().mid(0, 2), (QStringList{"Deal", "Name"}));
    EXPECT_EQ(window.windowTitle(), "Brimstone ZAP! - Deal 123456");
    EXPECT_TRUE(window.Action("ReplayDeal")->isEnabled());
    const QStringList dealt = LogLines(window);
    EXPECT_EQ(dealt.front(), "Deal 123456 starts a new game.");
    const std::vector<int> hand = HumanHand(window.State());

    // In the game it asks first; the default answer keeps the game as it stands.
    window.Action("ReplayDeal")->trigger();
    EXPECT_EQ(answers.Answered().back(), "New Game");
    EXPECT_EQ(LogLines(window), dealt);

    // A seat already far past the winning score: this hand ends the game.
    window.Context().State.Players[1].Score = 5000;
    test::PlayHandOut(window);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    QTest::mouseClick(window.Table(), Qt::LeftButton, {}, test::PixelOf(layout::kScores));
    ASSERT_FALSE(window.State().GameInProgress);
    const qsizetype before = LogLines(window).size();
    window.Action("ReplayDeal")->trigger();
    ASSERT_TRUE(window.State().GameInProgress);
    EXPECT_EQ(LogLines(window).mid(before), dealt) << "the same seats, deal and first turns";
    EXPECT_EQ(HumanHand(window.State()), hand);
    EXPECT_EQ(window.windowTitle(), "Brimstone ZAP! - Deal 123456");
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
}

}  // namespace
}  // namespace bsz
