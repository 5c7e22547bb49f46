// A whole hand through the main window: the menu starts the game, the player answers its
// dialogs and plays by double-clicks alone until the score sheet comes up; a click on the
// sheet deals the next hand.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "shell/app/card_table.h"
#include "shell/log/game_log.h"
#include "shell/table_view/table_widget.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

TEST(EndToEndTest, AHandPlayedByDoubleClicksEndsOnTheScoreSheetAndTheNextIsDealt) {
    test::StoreQuickOptions();
    CardTable window([] { ADD_FAILURE() << "the game ended the program"; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A fixed deal, so that a failure can be replayed; this one asks for a colour and a
    // victim on the way.
    window.PickDealsWith([] { return 19u; });
    test::AnswerEveryModal answers(QStringLiteral("Tester"));

    window.Action("StartGame")->trigger();
    ASSERT_TRUE(window.State().GameInProgress) << "the name was not taken";
    ASSERT_TRUE(answers.Answered().contains("Name"));
    EXPECT_EQ(window.Controls().PlayerName[0].Caption, "Tester");
    EXPECT_EQ(window.State().HandNumber, 1);
    EXPECT_EQ(window.windowTitle(), "Brimstone ZAP! - Deal 19");

    test::PlayHandOut(window);
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    const TableState& state = window.State();
    const ControlsModel& controls = window.Controls();
    EXPECT_TRUE(state.HandOver);
    bool namesTheHuman = false;
    for (const SheetLine& line : controls.Scores.Lines) {
        for (const SheetText& text : line) {
            namesTheHuman = namesTheHuman || text.Text.find("Tester") != std::string::npos;
        }
    }
    EXPECT_TRUE(namesTheHuman) << "the sheet has no line for the human";
    const QImage table = window.Table()->grab().toImage();
    const QPoint middle = test::PixelOf(layout::kScores) * table.devicePixelRatio();
    EXPECT_NE(table.pixelColor(middle), QColor(0, 128, 0)) << "the sheet is not painted";

    // The log told the hand from its deal to its totals, and its newest line is in view.
    const QPlainTextEdit* log = window.Log()->Lines();
    const QStringList lines = log->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.front(), "Deal 19 starts a new game.");
    EXPECT_TRUE(lines[1].startsWith("Hand 1 of a new Brimstone game, to 1000 points: "))
        << lines[1].toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("The first card is ")).size(), 1);
    EXPECT_FALSE(lines.filter(QStringLiteral("You play the ")).isEmpty());
    EXPECT_TRUE(lines.back().endsWith(" in all.")) << lines.back().toStdString();
    EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());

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
