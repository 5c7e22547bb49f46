// The menu commands through their shortcuts, as the user presses them on the main window,
// and the items that follow the game from its start to its end.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>

#include "cards/catalog.h"
#include "shell/app/card_table.h"
#include "shell/help/about_box.h"
#include "shell/help/help_window.h"
#include "shell/log/game_log.h"
#include "shell/table_view/table_widget.h"
#include "support/modal_answerer.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

using test::WhenModalOpens;

void ClearSettings() { QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear(); }

void ShowActive(CardTable& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A dialog that has just closed leaves no window active on the offscreen platform, where
// no window manager hands the activation back; the user's key goes to the main window.
void Press(CardTable& window, const QKeySequence& keys) {
    ShowActive(window);
    const QKeyCombination combination = keys[0];
    QTest::keyClick(&window, combination.key(), combination.keyboardModifiers());
}

// Where the human's cards stand in his hand, in the order of the sorted hand: by colour,
// and within a colour by its run, a card of the first deck before its twin of the second.
bool HandIsSorted(const TableState& state) {
    int last = 0;
    for (int i = 1; i <= kFirstDeckSize; ++i) {
        for (int n : {i, i + kFirstDeckSize}) {
            if (Holds(state, 0, n)) {
                if (state.Cards[n].HandPos != last + 1) {
                    return false;
                }
                last = state.Cards[n].HandPos;
            }
        }
    }
    return true;
}

struct MenuStates {
    bool ViewScores;
    bool SortCards;
    bool SortCardsButton;
    bool ChangeNumOppos;
    bool GameMode;
};

void ExpectMenuStates(const CardTable& window, const MenuStates& expected, const char* when) {
    EXPECT_EQ(window.Action("ViewScores")->isEnabled(), expected.ViewScores) << when;
    EXPECT_EQ(window.Action("SortCards")->isEnabled(), expected.SortCards) << when;
    EXPECT_EQ(window.Table()->SortCardsButton()->isVisible(), expected.SortCardsButton) << when;
    EXPECT_EQ(window.Action("ChangeNumOppos")->isEnabled(), expected.ChangeNumOppos) << when;
    EXPECT_EQ(window.Action("GameMode")->isEnabled(), expected.GameMode) << when;
}

constexpr MenuStates kBetweenGames{false, false, false, true, true};
constexpr MenuStates kInGame{true, true, true, false, false};

TEST(MenuCommandsTest, TheOptionShortcutsSetTheirCheckMarks) {
    ClearSettings();
    CardTable window([] {});
    ShowActive(window);
    struct Case {
        QKeySequence Keys;
        // The items checked after the key, of Talk, ShowCards, Slow, Normal, Fast.
        std::array<bool, 5> Checked;
    };
    const char* items[] = {"Talk", "ShowCards", "Slow", "Normal", "Fast"};
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_T), {false, true, false, true, false}},
        {QKeySequence(Qt::CTRL | Qt::Key_C), {false, false, false, true, false}},
        {QKeySequence(Qt::Key_F1), {false, false, true, false, false}},
        {QKeySequence(Qt::Key_F3), {false, false, false, false, true}},
        {QKeySequence(Qt::Key_F2), {false, false, false, true, false}},
        {QKeySequence(Qt::CTRL | Qt::Key_T), {true, false, false, true, false}},
        {QKeySequence(Qt::CTRL | Qt::Key_C), {true, true, false, true, false}},
    };
    for (const Case& c : cases) {
        Press(window, c.Keys);
        for (size_t i = 0; i < std::size(items); ++i) {
            EXPECT_EQ(window.Action(items[i])->isChecked(), c.Checked[i])
                << items[i] << " after " << c.Keys.toString().toStdString();
        }
    }
    EXPECT_EQ(window.State().GameSpeed, 1);
    EXPECT_TRUE(window.Controls().Talk.Checked);
}

TEST(MenuCommandsTest, TheHelpShortcutsOpenTheirWindows) {
    ClearSettings();
    CardTable window([] {});
    ShowActive(window);

    Press(window, QKeySequence(Qt::SHIFT | Qt::Key_F1));
    EXPECT_TRUE(CardHelpOpen());
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<HelpWindow*>(top)) {
            help->close();
        }
    }
    EXPECT_FALSE(CardHelpOpen());

    QString title;
    WhenModalOpens([&](QDialog& box) {
        title = box.windowTitle();
        if (auto* message = qobject_cast<QMessageBox*>(&box)) {
            QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
    Press(window, QKeySequence(Qt::SHIFT | Qt::Key_F2));
    EXPECT_EQ(title, "How to Play Brimstone ZAP");

    bool about = false;
    WhenModalOpens([&](QDialog& box) {
        about = qobject_cast<AboutBox*>(&box) != nullptr;
        for (QPushButton* button : box.findChildren<QPushButton*>()) {
            if (button->text().remove('&') == "OK") {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    Press(window, QKeySequence(Qt::SHIFT | Qt::Key_F3));
    EXPECT_TRUE(about);
}

TEST(MenuCommandsTest, ShiftF8Quits) {
    ClearSettings();
    bool ended = false;
    CardTable window([&] { ended = true; });
    ShowActive(window);
    Press(window, QKeySequence(Qt::SHIFT | Qt::Key_F8));
    EXPECT_TRUE(ended);
    ClearSettings();
}

// One game from New Game to its end: the items follow it, and the game's shortcuts work
// on the human's turn.
TEST(MenuCommandsTest, TheGameItemsFollowTheGameAndTheirShortcutsWork) {
    test::StoreQuickOptions();
    CardTable window([] {});
    ShowActive(window);
    // A deal whose hand comes unsorted to the human.
    window.PickDealsWith([] { return 14u; });
    ExpectMenuStates(window, kBetweenGames, "at start-up");

    test::AnswerEveryModal answers;
    window.Action("StartGame")->trigger();
    ASSERT_TRUE(window.State().GameInProgress);
    ExpectMenuStates(window, kInGame, "during the game");

    ASSERT_FALSE(HandIsSorted(window.State()));
    Press(window, QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(HandIsSorted(window.State()));
    EXPECT_EQ(window.State().Players[0].ScrollRow, 1);

    Press(window, QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(window.Controls().Scores.Visible);
    EXPECT_FALSE(window.Controls().Scores.EndOfHand);
    const int turns = window.State().TurnsThisHand;
    QTest::mouseClick(window.Table(), Qt::LeftButton, {}, test::PixelOf(layout::kScores));
    EXPECT_FALSE(window.Controls().Scores.Visible);
    EXPECT_EQ(window.State().TurnsThisHand, turns) << "looking at the scores plays no turn";

    // A seat already far past the winning score: this hand is the game's last.
    window.Context().State.Players[1].Score = 5000;
    test::PlayHandOut(window);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    QTest::mouseClick(window.Table(), Qt::LeftButton, {}, test::PixelOf(layout::kScores));
    EXPECT_TRUE(answers.Answered().contains("GAME OVER"));
    EXPECT_FALSE(window.State().GameInProgress);
    ExpectMenuStates(window, kBetweenGames, "after the game");
    ClearSettings();
}

TEST(MenuCommandsTest, SlowIsStoredAtQuitAndRestoredAtStartUp) {
    ClearSettings();
    {
        CardTable window([] {});
        ShowActive(window);
        Press(window, QKeySequence(Qt::Key_F1));
        window.Action("QuitGame")->trigger();
    }
    EXPECT_EQ(QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ"))
                  .value(QStringLiteral("Settings/GameSpeed"))
                  .toString(),
              "0");
    CardTable again([] {});
    EXPECT_EQ(again.State().GameSpeed, 0);
    EXPECT_TRUE(again.Action("Slow")->isChecked());
    EXPECT_FALSE(again.Action("Normal")->isChecked());
    EXPECT_FALSE(again.Action("Fast")->isChecked());
    ClearSettings();
}

// The log stands beside the table, never over it: hiding it gives its width back.
TEST(MenuCommandsTest, CtrlLShowsAndHidesTheLogBesideTheTableAndQuitKeepsTheChoice) {
    ClearSettings();
    {
        CardTable window([] {});
        ShowActive(window);
        ASSERT_TRUE(window.Log()->isVisible()) << "shown on a first start";
        EXPECT_GE(window.Log()->x(), window.Table()->geometry().right());
        const int withLog = window.width();

        Press(window, QKeySequence(Qt::CTRL | Qt::Key_L));
        EXPECT_FALSE(window.Log()->isVisible());
        EXPECT_FALSE(window.Action("ShowLog")->isChecked());
        EXPECT_EQ(window.width(), window.Table()->width()) << "the window gives the width back";
        EXPECT_EQ(window.Table()->size(), window.Table()->sizeHint()) << "the table keeps its size";

        Press(window, QKeySequence(Qt::CTRL | Qt::Key_L));
        EXPECT_TRUE(window.Log()->isVisible());
        EXPECT_EQ(window.width(), withLog);
        Press(window, QKeySequence(Qt::CTRL | Qt::Key_L));
        window.Action("QuitGame")->trigger();
    }
    EXPECT_EQ(QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ"))
                  .value(QStringLiteral("Settings/ShowLog"))
                  .toString(),
              "False");
    CardTable again([] {});
    ShowActive(again);
    EXPECT_FALSE(again.Log()->isVisible());
    EXPECT_FALSE(again.Action("ShowLog")->isChecked());
    EXPECT_EQ(again.width(), again.Table()->width()) << "no room kept for the hidden log";
    ClearSettings();
}

}  // namespace
}  // namespace bsz
