// The coach through the main window: Hint lists every move open to the human at once, the
// figures fill in while the table stays the player's, the best move takes the frame and is
// told in the log once they settle, a move at the table or quitting drops the work, and a
// screen reader reads each row as a sentence.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "coach/open_moves.h"
#include "geometry/hand_window.h"
#include "shell/app/card_table.h"
#include "shell/coach/coach_panel.h"
#include "shell/coach/coach_words.h"
#include "shell/log/game_log.h"
#include "shell/table_view/table_widget.h"
#include "support/modal_answerer.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

// Far longer than a hint's playouts take on any machine the tests run on.
constexpr int kSettleMilliseconds = 20'000;

class CoachPanelTest : public ::testing::Test {
protected:
    CoachPanelTest() : window([this] { ended = true; }) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.PickDealsWith([] { return 14u; });
        window.Action("StartGame")->trigger();
        EXPECT_EQ(window.State().CurrentPlayer, 0) << "the deal did not reach the human";
    }
    ~CoachPanelTest() override { QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear(); }
    CoachPanelTest(const CoachPanelTest&) = delete;
    CoachPanelTest& operator=(const CoachPanelTest&) = delete;

    QTreeWidget* Rows() const { return window.Coach()->Moves(); }
    QString NewestLogLine() const { return window.Log()->Lines()->document()->lastBlock().text(); }
    bool Settled() const { return NewestLogLine().startsWith(QStringLiteral("Coach: ")); }
    // The row shown in bold, the coach's best move; -1 for none.
    int BoldRow() const {
        for (int i = 0; i < Rows()->topLevelItemCount(); ++i) {
            if (Rows()->topLevelItem(i)->font(0).bold()) {
                return i;
            }
        }
        return -1;
    }

    bool quick = (test::StoreQuickOptions(), true);
    test::AnswerEveryModal answers;
    bool ended = false;
    CardTable window;
};

TEST_F(CoachPanelTest, TheMovesComeAtOnceAndTheBestTakesTheFrameOnceTheFiguresSettle) {
    const TableState& state = window.State();
    const std::vector<coach::CoachMove> moves = coach::OpenMoves(state);
    ASSERT_GE(moves.size(), 2U);

    window.Action("Hint")->trigger();
    EXPECT_TRUE(window.Coach()->isVisible());
    ASSERT_EQ(Rows()->topLevelItemCount(), static_cast<int>(moves.size()));
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(Rows()->topLevelItem(static_cast<int>(i))->text(0), MoveWords(state, moves[i]));
    }
    EXPECT_NE(window.Controls().Hint.Place, HintPlace::None) << "the quick hint frames at once";
    // The playouts run on the coach's threads: the window is back before they are done.
    EXPECT_TRUE(window.Coach()->Source()->text().startsWith(
        QStringLiteral("Look-ahead: playing the rest of the hand out")))
        << window.Coach()->Source()->text().toStdString();

    ASSERT_TRUE(QTest::qWaitFor([this] { return Settled(); }, kSettleMilliseconds));
    EXPECT_TRUE(window.Coach()->Source()->text().startsWith(QStringLiteral("Look-ahead")));
    const int best = BoldRow();
    ASSERT_GE(best, 0);
    const coach::CoachMove move = moves[static_cast<size_t>(best)];
    const HintMark& mark = window.Controls().Hint;
    if (move.Kind == coach::MoveKind::Card) {
        const int handPos = state.Cards[move.Card].HandPos;
        const int scrollRow = state.Players[0].ScrollRow;
        ASSERT_EQ(mark.Place,
                  IsShown(scrollRow, handPos) ? HintPlace::Card : HintPlace::CardScroller);
        if (mark.Place == HintPlace::Card) {
            EXPECT_EQ(mark.Display, WindowPlace(scrollRow, handPos));
        }
    } else {
        EXPECT_EQ(mark.Place, HintPlace::DrawPile);
    }
    // Every row has its figures, and the log tells the best one first.
    for (int i = 0; i < Rows()->topLevelItemCount(); ++i) {
        EXPECT_TRUE(Rows()->topLevelItem(i)->text(1).endsWith(QStringLiteral(" %"))) << i;
    }
    EXPECT_TRUE(NewestLogLine().startsWith(QStringLiteral("Coach: play ") + MoveWords(state, move) +
                                           QString::fromUtf8(" \u2014 ")))
        << NewestLogLine().toStdString();
    EXPECT_EQ(window.Table()->NewestLogLine(), NewestLogLine()) << "a screen reader hears it";
}

TEST_F(CoachPanelTest, EachRowReadsAsASentenceToAScreenReader) {
    window.Action("Hint")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Settled(); }, kSettleMilliseconds));
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(Rows());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->text(QAccessible::Name), "The coach's figures");
    QStringList heard;
    std::function<void(QAccessibleInterface*)> listen = [&](QAccessibleInterface* part) {
        for (int i = 0; i < part->childCount(); ++i) {
            heard << part->child(i)->text(QAccessible::Name);
            listen(part->child(i));
        }
    };
    listen(rows);
    for (int i = 0; i < Rows()->topLevelItemCount(); ++i) {
        const QString sentence =
            Rows()->topLevelItem(i)->data(0, Qt::AccessibleTextRole).toString();
        EXPECT_TRUE(sentence.contains(QStringLiteral("points left on average"))) << i;
        EXPECT_TRUE(heard.contains(sentence)) << sentence.toStdString();
        EXPECT_EQ(sentence.startsWith(QStringLiteral("Best: ")), i == BoldRow()) << i;
    }
    QAccessibleInterface* source = QAccessible::queryAccessibleInterface(window.Coach()->Source());
    EXPECT_EQ(source->text(QAccessible::Name), window.Coach()->Source()->text());
}

TEST_F(CoachPanelTest, AMoveAtTheTableOrQuittingDropsTheWork) {
    const std::vector<std::function<void()>> nextSteps = {
        [this] { test::MakeHumanMove(window); },
        [this] { window.Quit(); },
    };
    for (size_t step = 0; step < nextSteps.size(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(window.State().CurrentPlayer, 0);
        window.Action("Hint")->trigger();
        ASSERT_GT(Rows()->topLevelItemCount(), 0);
        const int linesBefore = window.Log()->Lines()->blockCount();
        nextSteps[step]();
        EXPECT_EQ(Rows()->topLevelItemCount(), 0) << "the old figures are gone";
        const int linesAfter = window.Log()->Lines()->blockCount();
        // Long enough for the dropped work to have told its figures, had it gone on.
        QTest::qWait(300);
        EXPECT_EQ(window.Log()->Lines()->blockCount(), linesAfter) << "nothing more is told";
        EXPECT_GE(linesAfter, linesBefore);
        if (window.State().CurrentPlayer != 0) {
            break;
        }
    }
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace bsz
