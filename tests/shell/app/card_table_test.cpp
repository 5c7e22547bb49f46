/*
 * Drives the main window and its table widget through the events a player would cause, then checks
 * the outcome in the window's actions, its game state and its controls model. The window tests
 * build a CardTable with a callback that stands for the end of the program, so quitting can be
 * observed without leaving the test run. The widget tests do without the window: they change a
 * controls model directly and look at what the table shows and signals. Windows share the stored
 * BSZ settings, read when a window is built and written by Quit, so tests that depend on them
 * clear them first and most clear them again at the end.
 */
#include "shell/app/card_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "geometry/display_index.h"
#include "geometry/layout.h"
#include "shell/table_view/table_widget.h"
#include "support/cards.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

namespace cards = test::cards;

// The centre is worked out in twips and only then turned into pixels, because the layout is kept
// in twips while QTest aims its mouse events in widget pixels.
QPoint PixelOf(const layout::Rect& r) {
    return {(r.Left + r.Width / 2) / layout::kTwipsPerPixel,
            (r.Top + r.Height / 2) / layout::kTwipsPerPixel};
}

TEST(CardTableTest, StartsAsAnEmptyGreenTable) {
    CardTable window([] {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Brimstone ZAP!");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << "it may grow";
    EXPECT_EQ(window.Table()->size(), QSize(640, 442));

    const QImage table = window.Table()->grab().toImage();
    // The points lie five pixels in from two opposite corners of the 640 by 442 table, and at its
    // middle.
    for (const QPoint p : {QPoint(5, 5), QPoint(320, 221), QPoint(635, 437)}) {
        // A grabbed image is measured in device pixels, so the point is scaled first: at a ratio
        // of 2, (5, 5) is read at (10, 10).
        EXPECT_EQ(table.pixelColor(p * table.devicePixelRatio()), QColor(0, 128, 0));
    }
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        EXPECT_FALSE(window.Table()->CardScroller(slot)->isVisible());
    }
    EXPECT_FALSE(window.Table()->SortCardsButton()->isVisible());
    EXPECT_EQ(window.State().Cards[cards::Brimstone].DrawValue, '8')
        << "the catalog is built at start-up";
}

// One expected menu item. Name is the key given to Action(), Caption includes the ampersand of the
// access key, and an empty Shortcut means the item has none. Checked is also false for an item
// that can't be checked, since QAction reports it so.
struct MenuCase {
    const char* Name;
    const char* Caption;
    QKeySequence Shortcut;
    bool Enabled;
    bool Checked;
};

TEST(CardTableTest, TheMenusReadAsTheGameNamesThem) {
    // This must come before the window is built, as the defaults below hold only when no stored
    // options are read.
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
    CardTable window([] {});
    const MenuCase cases[] = {
        {"StartGame", "&New Game...", QKeySequence(), true, false},
        {"SelectDeal", "Select &Deal...", QKeySequence(), true, false},
        {"ReplayDeal", "Re&play Deal", QKeySequence(), false, false},
        {"ViewScores", "View &Scores", QKeySequence(Qt::CTRL | Qt::Key_S), false, false},
        {"SortCards", "So&rt Cards", QKeySequence(Qt::CTRL | Qt::Key_R), false, false},
        {"QuitGame", "&Quit", QKeySequence(Qt::SHIFT | Qt::Key_F8), true, false},
        {"ChangeNumOppos", "Number of &Opponents...", QKeySequence(), true, false},
        {"Slow", "&Slow", QKeySequence(Qt::Key_F1), true, false},
        {"Normal", "&Normal", QKeySequence(Qt::Key_F2), true, true},
        {"Fast", "&Fast", QKeySequence(Qt::Key_F3), true, false},
        {"Talk", "Computer Players &Talk", QKeySequence(Qt::CTRL | Qt::Key_T), true, true},
        {"ShowCards", "Show &Cards at End of Hand", QKeySequence(Qt::CTRL | Qt::Key_C), true, true},
        {"ShowLog", "Show Game &Log", QKeySequence(Qt::CTRL | Qt::Key_L), true, true},
        {"MarkPlayable", "&Mark Playable Cards", QKeySequence(), true, true},
        {"GameMode", "Play Sissy &Game", QKeySequence(), true, false},
        {"ViewHelp", "Help with &Cards", QKeySequence(Qt::SHIFT | Qt::Key_F1), true, false},
        {"GameHelp", "Help with &Game", QKeySequence(Qt::SHIFT | Qt::Key_F2), true, false},
        {"AboutScrn", "&About Brimstone ZAP...", QKeySequence(Qt::SHIFT | Qt::Key_F3), true, false},
    };
    for (const MenuCase& c : cases) {
        QAction* action = window.Action(c.Name);
        // The assertion ends the test here, since the lines below use the pointer.
        ASSERT_NE(action, nullptr) << c.Name;
        EXPECT_EQ(action->text(), c.Caption);
        EXPECT_EQ(action->shortcut(), c.Shortcut) << c.Name;
        EXPECT_EQ(action->isEnabled(), c.Enabled) << c.Name;
        EXPECT_EQ(action->isChecked(), c.Checked) << c.Name;
    }
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions()) {
        menus << menu->text();
    }
    EXPECT_EQ(menus, (QStringList{"&Game", "&Options", "&Help"}));

    // Every item of every menu has an access key of its own in its menu.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        SCOPED_TRACE(menu->title().toStdString());
        // The taken keys start afresh for each menu, so the N of New Game and the N of Normal
        // don't clash.
        QString keys;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) {
                continue;
            }
            const QString text = item->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            // The second condition rejects an ampersand at the very end, which would put the read
            // below past the text. In "Re&play Deal" the ampersand is at 2, so the key is the P at
            // 3.
            ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << text.toStdString();
            // Upper case makes two items clash even when their key letters differ in case.
            const QChar key = text.at(amp + 1).toUpper();
            EXPECT_FALSE(keys.contains(key)) << text.toStdString() << " takes a key already taken";
            keys += key;
        }
    }
}

TEST(CardTableTest, OptionsToggleAndQuitStoresThemAndEnds) {
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
    bool ended = false;
    {
        // The inner block destroys this window before the settings are read back and a second
        // window is built from them.
        CardTable window([&] { ended = true; });
        window.Action("Fast")->trigger();
        window.Action("Talk")->trigger();
        window.Action("GameMode")->trigger();
        EXPECT_TRUE(window.Action("Fast")->isChecked());
        EXPECT_FALSE(window.Action("Normal")->isChecked());
        EXPECT_FALSE(window.Action("Talk")->isChecked());
        // The caption offers the mode to switch to, not the one in force: once the sissy game is
        // on, it offers the Brimstone game and the winning score is 500.
        EXPECT_EQ(window.Action("GameMode")->text(), "Play Brimstone &Game");
        EXPECT_EQ(window.State().WinningScore, 500);
        window.Action("QuitGame")->trigger();
        EXPECT_TRUE(ended);
    }
    QSettings stored(QStringLiteral("BSZ"), QStringLiteral("BSZ"));
    EXPECT_EQ(stored.value("Settings/GameSpeed").toString(), "2");
    EXPECT_EQ(stored.value("Settings/Talk").toString(), "False");
    EXPECT_EQ(stored.value("Settings/SissyGame").toString(), "True");
    // The number of opponents was not changed above, so Quit writes options left at their defaults
    // too.
    EXPECT_EQ(stored.value("Settings/NumOppos").toString(), "3");

    // A fresh window must take up the stored options, in its check marks as well as in its
    // captions.
    CardTable again([] {});
    EXPECT_TRUE(again.Action("Fast")->isChecked());
    EXPECT_EQ(again.Action("GameMode")->text(), "Play Brimstone &Game");
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
}

// The table is declared last because it is built from the two models: members are constructed in
// order of declaration and destroyed in reverse, so the models exist before it and outlive it.
class TableWidgetTest : public ::testing::Test {
protected:
    TableWidgetTest() : table(controls, state) {
        table.resize(table.sizeHint());
        table.show();
    }
    ControlsModel controls;
    TableState state;
    TableWidget table;
};

TEST_F(TableWidgetTest, DoubleClicksReachTheControlUnderThePointer) {
    QSignalSpy boxes(&table, &TableWidget::DisplayDoubleClicked);
    QSignalSpy drawPile(&table, &TableWidget::DrawPileDoubleClicked);
    QSignalSpy playPile(&table, &TableWidget::PlayPileDoubleClicked);

    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::CardBoxRect(3, 4)));
    EXPECT_EQ(boxes.count(), 0) << "a hidden box takes no clicks";

    // No Refresh is needed here: the widget consults the model's visibility when the click
    // arrives. The box at seat 3, position 4 is Display(34), and 34 is also what the signal
    // carries.
    controls.Display(34).Visible = true;
    controls.DrawPile.Visible = true;
    controls.PlayPile.Visible = true;
    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::CardBoxRect(3, 4)));
    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::kDrawPile));
    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::kPlayPile));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.at(0).at(0).toInt(), 34);
    EXPECT_EQ(drawPile.count(), 1);
    EXPECT_EQ(playPile.count(), 1);
}

TEST_F(TableWidgetTest, TheScoreSheetLiesOverThePilesAndTakesTheClick) {
    QSignalSpy scores(&table, &TableWidget::ScoresClicked);
    QSignalSpy playPile(&table, &TableWidget::PlayPileDoubleClicked);
    controls.PlayPile.Visible = true;
    controls.Scores.Visible = true;
    QTest::mouseClick(&table, Qt::LeftButton, {}, PixelOf(layout::kScores));
    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::kPlayPile));
    // The single click gives one signal and the double-click, aimed at the pile beneath the sheet,
    // at least one more. The bound is a minimum because a double-click is made of several mouse
    // events.
    EXPECT_GE(scores.count(), 2);
    EXPECT_EQ(playPile.count(), 0);
}

TEST_F(TableWidgetTest, ScrollBarsFollowTheModelAndReportTheUser) {
    controls.CardScroller[2] = {true, 1, 3, 2};
    // Scroll bars are child widgets, so a change in the model reaches them through Refresh.
    table.Refresh();
    QScrollBar* bar = table.CardScroller(2);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(bar->geometry(), QRect(464 + 144, 160 + 24, 18, 97));

    QSignalSpy moved(&table, &TableWidget::CardScrollerMoved);
    // Setting the bar itself stands in for the user's drag. The value has to differ from the
    // current 2, as QScrollBar signals only a real change.
    bar->setValue(3);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 2);
    EXPECT_EQ(controls.CardScroller[2].Value, 3);

    // Now the change goes the other way, from 3 to 1 in the model, and Refresh must move the bar
    // without a signal.
    controls.CardScroller[2].Value = 1;
    table.Refresh();
    EXPECT_EQ(moved.count(), 1) << "the model's own change is not reported back";
}

TEST_F(TableWidgetTest, EachScrollBarIsNamedForTheHandItScrolls) {
    controls.PlayerName[2].Caption = "Big Zed";
    table.Refresh();
    EXPECT_EQ(table.CardScroller(0)->accessibleName(), "Your cards");
    EXPECT_EQ(table.CardScroller(2)->accessibleName(), "Big Zed's cards");
    EXPECT_EQ(table.CardScroller(3)->accessibleName(), "Cards of an empty place");
}

TEST(CardTableTest, ShiftF8QuitsEvenWhileABalloonStands) {
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
    bool ended = false;
    CardTable window([&] { ended = true; });
    window.show();
    // The timer is set beforehand because ShowBalloon returns only when the balloon is done with;
    // the key press has to arrive from the event loop running meanwhile. It goes to the balloon,
    // not to the main window.
    QTimer::singleShot(50, [&] {
        QWidget* balloon = test::StandingBalloon();
        ASSERT_NE(balloon, nullptr);
        QTest::keyClick(balloon, Qt::Key_F8, Qt::ShiftModifier);
    });
    window.Context().Ui.ShowBalloon({1, 100, 100, 3, "Hold on...", 400});
    EXPECT_TRUE(ended);
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
}

// The player's input is taken during a wait, so that menus open and Quit ends the game,
// but a command must not run in the middle of the game's own step, nor be lost.
TEST(CardTableTest, ACommandGivenDuringAWaitRunsAtTheNextYield) {
    CardTable window([] {});
    window.show();
    // The starting value is read, not assumed, because stored settings are not cleared before this
    // window is built.
    const bool talk = window.Controls().Talk.Checked;
    bool ranInside = false;
    bool quitInside = false;
    QTimer::singleShot(20, [&] {
        window.Action("Talk")->trigger();
        // Read straight after the trigger, still inside the wait, this tells whether the command
        // ran at once.
        ranInside = window.Controls().Talk.Checked != talk;
    });
    // About a tenth of a second.
    window.Context().Ui.Wait(33000);
    EXPECT_FALSE(ranInside);
    EXPECT_EQ(window.Controls().Talk.Checked, talk) << "the command ran before the yield";
    // The held command runs here, so the checks that nothing has changed must stand before this
    // call.
    window.Context().Ui.YieldToEvents();
    EXPECT_NE(window.Controls().Talk.Checked, talk) << "the command was lost";
    EXPECT_EQ(window.Action("Talk")->isChecked(), !talk) << "the menu was not brought up to date";

    // Quitting, though, is not a command of the game: it ends it in the wait.
    CardTable quitting([&quitInside] { quitInside = true; });
    quitting.show();
    QTimer::singleShot(20, [&quitting] { quitting.Action("QuitGame")->trigger(); });
    quitting.Context().Ui.Wait(33000);
    // No yield follows the wait, so the callback must have run before Wait returned.
    EXPECT_TRUE(quitInside);
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
}

}  // namespace
}  // namespace bsz
