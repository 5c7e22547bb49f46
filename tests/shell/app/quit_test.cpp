// The real Quit: it stores the options and the window's place and ends the process at
// once, wherever the game stands. Each case runs in a child process of the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "shell/app/card_table.h"
#include "shell/table_view/table_widget.h"
#include "support/table_driver.h"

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
    // The balloon takes no keys: the player types into the main window beneath it.
    QTimer::singleShot(kIntoTheHandMilliseconds, [&window] {
        if (test::StandingBalloon() != nullptr) {
            QTest::keyClick(window.windowHandle(), Qt::Key_F8, Qt::ShiftModifier);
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
    for (const Case& c :
         {Case{"in the middle of a hand", InTheMiddleOfAHand},
          Case{"during a balloon", DuringABalloon}, Case{"during a box", DuringABox},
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

// The seven keys that Quit writes.
const char* const kStoredKeys[] = {"Settings/NumOppos",  "Settings/GameSpeed", "Settings/Talk",
                                   "Settings/ShowCards", "Settings/SissyGame", "Window/Top",
                                   "Window/Left"};
// How often the game is looked at for a moment to quit in.
constexpr int kLookMilliseconds = 1;
// Quits asked for at each kind of moment in each game.
constexpr int kQuitsPerMoment = 3;
// Human moves after which the moments still missing fail the test.
constexpr int kMaxHumanMoves = 80;

enum class Moment { Deal, Flight, Pause, Balloon, Box };
constexpr int kMomentCount = 5;
const char* const kMomentNames[] = {"a card of the deal", "a flight", "a pause", "a balloon",
                                    "a box or a dialog"};

// What the game is doing now, if it is a moment to quit in.
std::optional<Moment> MomentNow(const CardTable& window) {
    const TableState& state = window.State();
    const ControlsModel& controls = window.Controls();
    const bool flying = controls.FlyingCard[0].Visible || controls.FlyingCard[1].Visible;
    if (QApplication::activeModalWidget() != nullptr) {
        return Moment::Box;
    }
    if (test::StandingBalloon() != nullptr) {
        return Moment::Balloon;
    }
    if (state.Dealing) {
        return Moment::Deal;
    }
    if (state.TurnsRunning) {
        return flying ? Moment::Flight : Moment::Pause;
    }
    return std::nullopt;
}

// The three ways to quit, taken in turn. Over a box or a dialog the main window's menu and
// close button are out of reach, and only the key is left.
enum class Way { Key, MenuItem, CloseButton };

void QuitBy(Way way, CardTable& window) {
    QWindow* focus = QGuiApplication::focusWindow();
    const QWidget* modal = QApplication::activeModalWidget();
    switch (way) {
        case Way::Key:
            // Into the window the player types into: the modal one that is up, once it is;
            // a balloon takes no keys, and they stay where they were.
            QTest::keyClick(modal != nullptr ? modal->windowHandle()
                                             : (focus != nullptr ? focus : window.windowHandle()),
                            Qt::Key_F8, Qt::ShiftModifier);
            return;
        case Way::MenuItem:
            window.Action("QuitGame")->trigger();
            return;
        case Way::CloseButton:
            window.windowHandle()->close();
            return;
    }
}

class QuitAtAnyMoment : public testing::TestWithParam<const char*> {};

// A seeded game with the table talk on at the given speed, quit at many moments of it.
// Here the program is not ended, so that one game serves them all: each quit must have
// stored the seven keys and reached the end before the press, menu item or close returns,
// so that the game takes not one more step. That the end ends the process, the test
// above shows.
TEST_P(QuitAtAnyMoment, EndsTheGameBeforeItTakesAnotherStep) {
    const QString speed = QString::fromLatin1(GetParam());
    int ends = 0;
    CardTable window([&ends] { ++ends; });
    window.show();
    window.Action(GetParam())->trigger();
    if (!window.Controls().Talk.Checked) {
        window.Action("Talk")->trigger();
    }
    window.PickDealsWith([] { return 20240612u; });
    test::AnswerEveryModal answers;

    std::array<int, kMomentCount> quits{};
    int asked = 0;
    std::optional<Moment> before;
    int heldBefore = 0;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const std::optional<Moment> now = MomentNow(window);
        // Each new stretch of a moment is quitted in once; in the deal, each card.
        int held = 0;
        for (int seat = 0; seat <= window.State().NumOppos; ++seat) {
            held += window.State().Players[seat].CardCount;
        }
        const bool fresh = now && (now != before || (*now == Moment::Deal && held != heldBefore));
        before = now;
        heldBefore = held;
        if (!fresh || quits[static_cast<size_t>(*now)] == kQuitsPerMoment) {
            return;
        }
        ++quits[static_cast<size_t>(*now)];
        const Way way = *now == Moment::Box ? Way::Key : static_cast<Way>(asked % 3);
        ++asked;
        Stored().clear();
        const int endsBefore = ends;
        QuitBy(way, window);
        const char* where = kMomentNames[static_cast<size_t>(*now)];
        EXPECT_GT(ends, endsBefore) << "not ended at once during " << where << " at " << GetParam()
                                    << " by way " << static_cast<int>(way);
        const QSettings stored = Stored();
        for (const char* key : kStoredKeys) {
            EXPECT_TRUE(stored.contains(QString::fromLatin1(key))) << key << " during " << where;
        }
        EXPECT_EQ(stored.value("Settings/Talk").toString(), "True") << where;
        EXPECT_EQ(stored.value("Settings/GameSpeed").toString(),
                  QString::number(QStringList{"Slow", "Normal", "Fast"}.indexOf(speed)))
            << where;
    });
    look.start(kLookMilliseconds);
    window.Action("StartGame")->trigger();

    const auto allSeen = [&quits] {
        // Boxes and dialogs come when the game has one to show; the test above asks for
        // them itself.
        for (int m = 0; m < kMomentCount - 1; ++m) {
            if (quits[static_cast<size_t>(m)] < kQuitsPerMoment) {
                return false;
            }
        }
        return true;
    };
    for (int moves = 0; moves < kMaxHumanMoves && !allSeen(); ++moves) {
        if (window.Controls().Scores.Visible) {
            QTest::mouseClick(window.Table(), Qt::LeftButton, Qt::NoModifier,
                              test::PixelOf(layout::kScores));
        } else {
            test::MakeHumanMove(window);
        }
    }
    look.stop();
    for (int m = 0; m < kMomentCount - 1; ++m) {
        EXPECT_EQ(quits[static_cast<size_t>(m)], kQuitsPerMoment)
            << "too few quits during " << kMomentNames[m] << " at " << GetParam();
    }
    Stored().clear();
}

INSTANTIATE_TEST_SUITE_P(EachSpeed, QuitAtAnyMoment, testing::Values("Slow", "Normal", "Fast"),
                         [](const testing::TestParamInfo<const char*>& speed) {
                             return std::string(speed.param);
                         });

}  // namespace
}  // namespace bsz
