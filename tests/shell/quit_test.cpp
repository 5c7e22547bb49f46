// The real Quit: it stores the options and the window's place and ends the process at
// once, wherever the game stands. Each case runs in a child process of the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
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

// Shift+F8 typed into the modal window that is up, once it is.
void PressQuitInTheModalSoon() {
    QTimer::singleShot(kIntoTheHandMilliseconds, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QTest::keyClick(modal->windowHandle(), Qt::Key_F8, Qt::ShiftModifier);
        }
    });
}

void DuringABox(CardTable& window) {
    PressQuitInTheModalSoon();
    window.Context().Ui.ShowMessage({"SCORING", "Somebody won.", BoxButtons::Ok});
}

void DuringADialog(CardTable& window) {
    PressQuitInTheModalSoon();
    window.Context().Ui.NewColor('R');
}

TEST(QuitTest, QuitEndsTheProcessAtOnceAndStoresTheOptions) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* Where;
        void (*GetThere)(CardTable&);
    };
    for (const Case& c : {Case{"in the middle of a hand", InTheMiddleOfAHand},
                          Case{"during a balloon", DuringABalloon},
                          Case{"during a box", DuringABox},
                          Case{"during a dialog", DuringADialog}}) {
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

// The longest a press may take to end the game.
constexpr qint64 kQuitWithinMilliseconds = 200;
// How often the game is looked at for the moment to press in.
constexpr int kLookMilliseconds = 1;
// Human moves after which a moment that never came fails the case.
constexpr int kMaxHumanMoves = 60;

enum class Moment { Deal, Flight, Pause, Balloon };

bool IsBalloon(const QWidget* modal) {
    return modal != nullptr && modal->objectName() == QStringLiteral("SquawkBox");
}

bool IsNow(Moment moment, const CardTable& window) {
    const TableState& state = window.State();
    const ControlsModel& controls = window.Controls();
    const bool flying = controls.FlyingCard[0].Visible || controls.FlyingCard[1].Visible;
    QWidget* modal = QApplication::activeModalWidget();
    switch (moment) {
        case Moment::Deal:
            return state.Dealing && flying && modal == nullptr;
        case Moment::Flight:
            return state.TurnsRunning && !state.Dealing && flying && modal == nullptr;
        case Moment::Pause:
            return state.TurnsRunning && !state.Dealing && !flying && modal == nullptr;
        case Moment::Balloon:
            return IsBalloon(modal);
    }
    return false;
}

// In the child: a seeded game at the given speed with the table talk on; when the moment
// comes, Shift+F8 goes to the window the player types into, through the window system's
// way in, as a real key press does. A balloon's moment presses it in the main window,
// which the balloon blocks: its key is then dropped unless Quit catches it first.
void PressQuitAt(Moment moment, const char* speed, int momentNumber) {
    QElapsedTimer sincePress;
    CardTable window([&sincePress] {
        const bool inTime =
            sincePress.isValid() && sincePress.elapsed() <= kQuitWithinMilliseconds;
        std::_Exit(inTime ? 0 : 4);
    });
    window.show();
    window.Action(speed)->trigger();
    if (!window.Controls().Talk.Checked) {
        window.Action("Talk")->trigger();
    }
    window.Context().Rnd.Seed(20240612);
    test::AnswerEveryModal answers;
    int seen = 0;
    bool wasNow = false;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const bool now = IsNow(moment, window);
        // Each new stretch of the moment counts once: the chosen one gets the press.
        if (now && !wasNow && ++seen == momentNumber) {
            look.stop();
            QWindow* target = moment == Moment::Balloon || QGuiApplication::focusWindow() == nullptr
                                  ? window.windowHandle()
                                  : QGuiApplication::focusWindow();
            sincePress.start();
            QTest::keyClick(target, Qt::Key_F8, Qt::ShiftModifier);
            QTimer::singleShot(kQuitWithinMilliseconds * 5, [] { std::_Exit(5); });
        }
        wasNow = now;
    });
    look.start(kLookMilliseconds);
    window.Action("StartGame")->trigger();
    for (int moves = 0; moves < kMaxHumanMoves; ++moves) {
        test::MakeHumanMove(window);
    }
    std::_Exit(3);
}

// Exit codes of a case that fails: 3 the moment never came, 4 the quit came too late, 5
// the press was lost.
TEST(QuitTest, ShiftF8EndsTheGameAtOnceAtEveryMomentAndSpeed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* Where;
        Moment When;
        int Number;
    };
    const Case cases[] = {{"the deal's first card", Moment::Deal, 1},
                          {"a later card of the deal", Moment::Deal, 9},
                          {"the first flight of play", Moment::Flight, 1},
                          {"a later flight", Moment::Flight, 4},
                          {"the first pause", Moment::Pause, 1},
                          {"a later pause", Moment::Pause, 3},
                          {"the first balloon", Moment::Balloon, 1},
                          {"a later balloon", Moment::Balloon, 3}};
    for (const char* speed : {"Slow", "Normal", "Fast"}) {
        for (const Case& c : cases) {
            Stored().clear();
            EXPECT_EXIT(PressQuitAt(c.When, speed, c.Number), testing::ExitedWithCode(0), "")
                << c.Where << " at " << speed;
            const QSettings stored = Stored();
            EXPECT_EQ(stored.value("Settings/Talk").toString(), "True") << c.Where;
            EXPECT_EQ(stored.value("Settings/GameSpeed").toString(),
                      QString::number(QStringList{"Slow", "Normal", "Fast"}.indexOf(speed)))
                << c.Where << " at " << speed;
        }
    }
    Stored().clear();
}

}  // namespace
}  // namespace bsz
