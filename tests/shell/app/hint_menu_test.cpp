// The hint through the main window: greyed out until the table waits for the human, its
// shortcut marks a move on the table, and the mark goes two seconds after the coach's
// figures have settled, or at the next move.
#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <QTest>

#include "shell/app/card_table.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

TEST(HintMenuTest, TheHintMarksAMoveUntilTheNextMoveOrForTwoSecondsOnceSettled) {
    test::StoreQuickOptions();
    CardTable window([] { ADD_FAILURE() << "the game ended the program"; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAction* hint = window.Action("Hint");
    EXPECT_FALSE(hint->isEnabled()) << "no game yet";
    EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));

    window.PickDealsWith([] { return 14u; });
    test::AnswerEveryModal answers(QStringLiteral("Tester"));
    window.Action("StartGame")->trigger();
    ASSERT_TRUE(window.State().GameInProgress);
    ASSERT_EQ(window.State().CurrentPlayer, 0) << "the deal reaches the human";
    ASSERT_TRUE(hint->isEnabled());

    hint->trigger();
    EXPECT_NE(window.Controls().Hint.Place, HintPlace::None);
    // Far longer than the coach's playouts and the two seconds after them take.
    EXPECT_TRUE(QTest::qWaitFor(
        [&window] { return window.Controls().Hint.Place == HintPlace::None; }, 30'000));

    hint->trigger();
    EXPECT_NE(window.Controls().Hint.Place, HintPlace::None);
    test::MakeHumanMove(window);
    EXPECT_EQ(window.Controls().Hint.Place, HintPlace::None) << "the move took it away";
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
}

}  // namespace
}  // namespace bsz
