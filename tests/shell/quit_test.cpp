// The real Quit: it stores the options and the window's place and ends the process at
// once, wherever the game stands. Each case runs in a child process of the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/card_table.h"
#include "shell/table_driver.h"

namespace bsz {
namespace {

// Long enough for the deal to be under way, short of the human's first turn.
constexpr int kIntoTheHandMilliseconds = 300;

QSettings Stored() { return QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")); }

// In the child: a window with Slow speed and the Sissy game chosen, so that the stored
// values are known to come from this run, then the case's way to its quit.
void QuitFrom(const std::function<void(CardTable&)>& getThere) {
    CardTable window;
    window.show();
    window.Action("Slow")->trigger();
    window.Action("GameMode")->trigger();
    getThere(window);
    // The quit must have ended the process before this.
    std::_Exit(3);
}

void InTheMiddleOfAHand(CardTable& window) {
    test::AnswerEveryModal answers;
    QTimer::singleShot(kIntoTheHandMilliseconds, &window,
                       [&window] { window.Action("QuitGame")->trigger(); });
    window.Action("StartGame")->trigger();
    // The hand reached the human before the quit: he quits on his turn.
    window.Action("QuitGame")->trigger();
}

void DuringABalloon(CardTable& window) {
    QTimer::singleShot(kIntoTheHandMilliseconds, [] {
        if (QWidget* balloon = QApplication::activeModalWidget()) {
            QTest::keyClick(balloon, Qt::Key_F8, Qt::ShiftModifier);
        }
    });
    window.Context().Ui.ShowBalloon({1, 100, 100, 3, "Just a moment, I am thinking...", 5000});
}

TEST(QuitTest, QuitEndsTheProcessAtOnceAndStoresTheOptions) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* Where;
        void (*GetThere)(CardTable&);
    };
    for (const Case& c : {Case{"in the middle of a hand", InTheMiddleOfAHand},
                          Case{"during a balloon", DuringABalloon}}) {
        Stored().clear();
        EXPECT_EXIT(QuitFrom(c.GetThere), testing::ExitedWithCode(0), "") << c.Where;
        const QSettings stored = Stored();
        EXPECT_EQ(stored.value("Settings/GameSpeed").toString(), "0") << c.Where;
        EXPECT_EQ(stored.value("Settings/SissyGame").toString(), "True") << c.Where;
        EXPECT_EQ(stored.value("Settings/NumOppos").toString(), "3") << c.Where;
        for (const char* key :
             {"Settings/Talk", "Settings/ShowCards", "Window/Top", "Window/Left"}) {
            EXPECT_TRUE(stored.contains(key)) << key << " " << c.Where;
        }
    }
    Stored().clear();
}

}  // namespace
}  // namespace bsz
