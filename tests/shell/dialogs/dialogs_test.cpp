/*
 * Opens the game's small modal dialogs over a plain main window, works them by mouse and keyboard,
 * and checks the value each one returns. A test first hands WhenModalOpens the actions to run on
 * the dialog and then calls the Show function, which comes back once the dialog is answered.
 * Inside the actions, controls are found by object name, so those names are part of what the tests
 * depend on. Other checks read the painted pixels, the accessible names, and the place, size and
 * window flags.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "shell/dialogs/deal_how_many_dialog.h"
#include "shell/dialogs/get_em_dialog.h"
#include "shell/dialogs/new_color_dialog.h"
#include "shell/dialogs/pick_number_dialog.h"
#include "support/modal_answerer.h"

namespace bsz {
namespace {

using test::WhenModalOpens;

// A missing control is recorded as a failure under its name, but the test runs on and gets a null
// pointer back.
template <typename T>
T* Control(QDialog& dialog, const char* name) {
    T* control = dialog.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Looking the control up as QAbstractButton lets one helper press both push buttons and radio
// buttons. Nothing is clicked when the name is not found.
void Click(QDialog& dialog, const char* name) {
    if (auto* button = Control<QAbstractButton>(dialog, name)) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Neither Escape nor the window manager's close may take away a dialog that must answer.
void ExpectNoWayOutButItsButtons(QDialog& dialog) {
    // Both ways out are tried before the one check, so either of them closing the dialog fails it.
    // Call this before the click that answers, while the dialog should still be open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
}

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        // The main window has to be on screen with a known size, since the dialogs take it as
        // parent and one test measures their place from its frame.
        main.resize(640, 442);
        main.show();
    }
    QWidget main;
};

TEST_F(DialogTest, PickNumberOpensAtTheCurrentNumberAndCancelKeepsIt) {
    struct Case {
        const char* close;  // a button, or nullptr for Escape
        int expected;
    };
    // The number in force is 5. Okay takes the newly clicked choice, while ForgetIt and Escape
    // both give back 5 although another button was clicked before.
    for (const Case& c : {Case{"Okay", 3}, Case{"ForgetIt", 5}, Case{nullptr, 5}}) {
        SCOPED_TRACE(c.close ? c.close : "Escape");
        WhenModalOpens([&](QDialog& dialog) {
            // The buttons are numbered from 0 and the numbers from 2, so 5 is ChooseHowMany3, and
            // the click on ChooseHowMany1 chooses 3.
            EXPECT_TRUE(Control<QRadioButton>(dialog, "ChooseHowMany3")->isChecked());
            Click(dialog, "ChooseHowMany1");
            if (c.close != nullptr) {
                Click(dialog, c.close);
            } else {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(ShowPickNumber(&main, 5), c.expected);
    }
}

TEST_F(DialogTest, DealHowManyAlwaysOpensAtSevenAndTheFigureFollowsTheBar) {
    // The first showing is answered with 12 so that the second can prove the count is not
    // remembered: it must open at 7 again.
    WhenModalOpens([](QDialog& dialog) {
        Control<QScrollBar>(dialog, "DealScroller")->setValue(12);
        Click(dialog, "IHaveChosen");
    });
    ASSERT_EQ(ShowDealHowMany(&main), 12);

    WhenModalOpens([](QDialog& dialog) {
        auto* bar = Control<QScrollBar>(dialog, "DealScroller");
        auto* figure = Control<QLabel>(dialog, "DealIndicator");
        EXPECT_EQ(bar->value(), 7);
        EXPECT_EQ(figure->text(), "7");
        ExpectNoWayOutButItsButtons(dialog);
        // The label has to follow the bar while the dialog is open, not just when it is answered.
        // The top of the range is 15.
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(figure->text(), "15");
        // The key goes to the bar and not to a button, so Enter must work from there and answer
        // with the bar's value.
        QTest::keyClick(bar, Qt::Key_Return);
    });
    EXPECT_EQ(ShowDealHowMany(&main), 15);
}

TEST_F(DialogTest, DealHowManyKeysMoveTheCountTheWayTheBarsArrowsDo) {
    struct Case {
        Qt::Key key;
        int expected;
    };
    // Each case starts from 7 in a newly opened dialog. Up and Right add one, Down and Left take
    // one away, and the page keys also move by a single card: Page Up gives 8.
    for (const Case& c :
         {Case{Qt::Key_Right, 8}, Case{Qt::Key_Up, 8}, Case{Qt::Key_Left, 6}, Case{Qt::Key_Down, 6},
          Case{Qt::Key_PageUp, 8}, Case{Qt::Key_PageDown, 6}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        WhenModalOpens([&](QDialog& dialog) {
            auto* bar = Control<QScrollBar>(dialog, "DealScroller");
            QTest::keyClick(bar, c.key);
            QTest::keyClick(bar, Qt::Key_Return);
        });
        EXPECT_EQ(ShowDealHowMany(&main), c.expected);
    }
}

TEST_F(DialogTest, NewColorPreselectsTheColourInForceOnly) {
    struct Case {
        char topColor;
        const char* preselected;
    };
    // A top card of 'W' has no colour in force, so no button may be preselected. The four others
    // map to the buttons in the order red, green, blue, yellow.
    for (const Case& c : {Case{'W', nullptr}, Case{'R', "PickColor0"}, Case{'G', "PickColor1"},
                          Case{'B', "PickColor2"}, Case{'Y', "PickColor3"}}) {
        SCOPED_TRACE(c.topColor);
        WhenModalOpens([&](QDialog& dialog) {
            // All push buttons are checked, not just the expected one, so a second default or a
            // stray focus fails too. Default and focus must agree, because Enter and Space would
            // otherwise answer with different colours.
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                const bool expected =
                    c.preselected != nullptr && button->objectName() == c.preselected;
                EXPECT_EQ(button->isDefault(), expected) << button->text().toStdString();
                EXPECT_EQ(dialog.focusWidget() == button, expected) << button->text().toStdString();
            }
            ExpectNoWayOutButItsButtons(dialog);
            Click(dialog, "PickColor3");
        });
        // Yellow is clicked in each case, so the answer must come from the button pressed and not
        // from the colour preselected.
        EXPECT_EQ(ShowNewColor(&main, c.topColor), 'Y');
    }
}

// How many pixels of the colour lie in a row from the start, stepping away from it.
int RunOf(const QImage& image, QPoint start, QPoint step, const QColor& colour) {
    int run = 0;
    // The walk ends at the first pixel of another colour or at the edge of the image. If the start
    // itself has another colour, the run is 0.
    for (QPoint p = start; image.rect().contains(p) && image.pixelColor(p) == colour; p += step) {
        ++run;
    }
    return run;
}

TEST_F(DialogTest, NewColorButtonsLieOnSwatchesOfTheirColoursInsideAFrame) {
    WhenModalOpens([](QDialog& dialog) {
        EXPECT_EQ(Control<QPushButton>(dialog, "PickColor3")->text(), "&Yellow");
        // The grabbed image is in device pixels while widget geometry is in logical ones, so each
        // point is multiplied by the ratio before a pixel is read.
        const QImage image = dialog.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // Pixels are counted from 0, so the last column and row are one less than the width and
        // the height.
        const int right = dialog.width() - 1;
        const int bottom = dialog.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_EQ(image.pixelColor(corner * ratio), QColor(Qt::black))
                << "a frame sets the window off the table";
        }
        // Red and Blue above, Yellow and Green below; each colour shows the same width
        // on every side of its button.
        const QColor colours[4] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255),
                                   QColor(255, 255, 0)};
        // Indexed like the colours, by button number: red top left, green bottom right, blue top
        // right, yellow bottom left. Each point lies one step in from its corner, just past the
        // black frame.
        const QPoint corners[4] = {
            {1, 1}, {right - 1, bottom - 1}, {right - 1, 1}, {1, bottom - 1}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(image.pixelColor(corners[i] * ratio), colours[i]);
            const QRect button =
                Control<QPushButton>(dialog,
                                     QStringLiteral("PickColor%1").arg(i).toLatin1().constData())
                    ->geometry();
            const QPoint middle = button.center();
            // The walk starts one pixel outside the button and moves away from it. The width on
            // the left is the measure for the other three sides; it must be above 0, or four
            // missing margins would pass as equal.
            const int left =
                RunOf(image, QPoint(button.left() - 1, middle.y()) * ratio, {-1, 0}, colours[i]);
            EXPECT_GT(left, 0);
            EXPECT_EQ(
                RunOf(image, QPoint(button.right() + 1, middle.y()) * ratio, {1, 0}, colours[i]),
                left);
            EXPECT_EQ(
                RunOf(image, QPoint(middle.x(), button.top() - 1) * ratio, {0, -1}, colours[i]),
                left);
            EXPECT_EQ(
                RunOf(image, QPoint(middle.x(), button.bottom() + 1) * ratio, {0, 1}, colours[i]),
                left);
        }
        Click(dialog, "PickColor1");
    });
    EXPECT_EQ(ShowNewColor(&main, 'W'), 'G');
}

// The colour in focus stands in a broad rim of its caption's ink; the others keep their
// thin black line, their own colour just inside it. Each caption underlines its key.
TEST_F(DialogTest, NewColorShowsTheFocusAndEachColoursKey) {
    WhenModalOpens([](QDialog& dialog) {
        // The focus shows once the window is active, as it is when the player types.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        const QImage image = dialog.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const auto justInside = [&](const char* name) {
            const QRect button = Control<QPushButton>(dialog, name)->geometry();
            // Two pixels in from the left edge, at half height, lies beyond a thin line but within
            // the broad rim. There the focused button shows its rim and any other button its own
            // colour.
            return image.pixelColor(QPoint(button.left() + 2, button.center().y()) * ratio);
        };
        EXPECT_NE(justInside("PickColor0"), QColor(255, 0, 0)) << "Red has the focus";
        EXPECT_EQ(justInside("PickColor2"), QColor(0, 0, 255)) << "Blue has not";
        // The ampersand marks the letter that is underlined and works as the key, here the initial
        // of each colour.
        const char* captions[] = {"&Red", "&Green", "&Blue", "&Yellow"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Control<QPushButton>(
                          dialog, QStringLiteral("PickColor%1").arg(i).toLatin1().constData())
                          ->text(),
                      captions[i]);
        }
        Click(dialog, "PickColor0");
    });
    EXPECT_EQ(ShowNewColor(&main, 'R'), 'R');
}

// Dialogs without a title bar are named for assistive technology, and so is the deal's bar.
TEST_F(DialogTest, TheUntitledDialogsAndTheDealCountAreNamed) {
    WhenModalOpens([](QDialog& dialog) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name),
                  "Deal how many cards");
        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(Control<QScrollBar>(dialog, "DealScroller"));
        EXPECT_EQ(bar->text(QAccessible::Name), "Cards to deal");
        // A screen reader gets the count through the value interface, so it must report the 7 the
        // dialog opens with.
        EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 7);
        Click(dialog, "IHaveChosen");
    });
    // The answers are dropped here, as only the names matter. The click in each callback is still
    // needed to let the call return.
    ShowDealHowMany(&main);
    WhenModalOpens([](QDialog& dialog) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name),
                  "Number of Opponents");
        Click(dialog, "Okay");
    });
    ShowPickNumber(&main, 3);
}

TEST_F(DialogTest, GetEmListsTheOpponentsInSeatOrderWithNoneChosen) {
    // Seat 3 is out of the hand and not offered: the lines after it answer their own seats.
    const std::vector<VictimLine> victims = {
        {1, "Death"}, {2, "Auntie"}, {4, "<b>x</b>"}, {5, "Ned"}};
    struct Case {
        int line;  // the line clicked, or -1 for none
        int expected;
    };
    for (const Case& c : {Case{2, 4}, Case{3, 5}, Case{-1, 0}}) {
        SCOPED_TRACE(c.line);
        WhenModalOpens([&](QDialog& dialog) {
            auto* list = Control<QListWidget>(dialog, "PossibleVictims");
            ASSERT_EQ(list->count(), 4);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(list->item(k)->text().toStdString(),
                          victims[static_cast<size_t>(k)].Name);
            }
            EXPECT_TRUE(list->selectedItems().isEmpty());
            // An item view keeps its current item apart from its selection, so an empty selection
            // alone would not show that no line is marked.
            EXPECT_EQ(list->currentItem(), nullptr) << "no line looks chosen";
            ExpectNoWayOutButItsButtons(dialog);
            if (c.line >= 0) {
                // An item view takes its mouse events on the viewport, and visualItemRect gives
                // the line's place in the viewport's coordinates.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(c.line)).center());
                Click(dialog, "DoomButton");
            } else {
                // Enter in the list reaches the default button.
                QTest::keyClick(list, Qt::Key_Return);
            }
        });
        EXPECT_EQ(ShowGetEm(&main, victims), c.expected);
    }
}

// Every dialog answers from the keyboard alone, the keys going where the player's go: to
// the widget in focus.
TEST_F(DialogTest, EveryDialogAnswersFromTheKeyboardAlone) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        std::function<int()> show;
        int expected;
    };
    // The less obvious cases, traced. Digit 2 chooses 2, Down moves to 3, and 9 changes nothing,
    // so Enter answers 3. G answers green at once, without Enter. From red at the top left, Right
    // goes to blue, Down to green and Left to yellow, which Space presses. In the victim list no
    // line is current at first, so the first Down reaches seat 1 and the second seat 2.
    const Case cases[] = {
        {"the number from the one chosen",
         {Qt::Key_Down, Qt::Key_Return},
         [this] { return ShowPickNumber(&main, 5); },
         6},
        {"the deal count",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
         [this] { return ShowDealHowMany(&main); },
         10},
        {"the number by its digit",
         {Qt::Key_7, Qt::Key_Return},
         [this] { return ShowPickNumber(&main, 5); },
         7},
        {"the number by its digit, then the arrows",
         {Qt::Key_2, Qt::Key_Down, Qt::Key_9, Qt::Key_Return},
         [this] { return ShowPickNumber(&main, 5); },
         3},
        {"a colour by its initial", {Qt::Key_G}, [this] { return ShowNewColor(&main, 'W'); }, 'G'},
        {"a colour by the arrows from none",
         {Qt::Key_Down, Qt::Key_Return},
         [this] { return ShowNewColor(&main, 'W'); },
         'R'},
        {"a colour by the arrows round the window",
         {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Space},
         [this] { return ShowNewColor(&main, 'R'); },
         'Y'},
        {"a victim",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         [this] {
             return ShowGetEm(&main, {{1, "Death"}, {2, "Auntie"}, {3, "Ned"}});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WhenModalOpens([&](QDialog& dialog) {
            for (const int key : c.keys) {
                // The focus is looked up again for every key, because the key before may have
                // moved it. With no widget in focus, the dialog itself gets the key.
                QWidget* focused = dialog.focusWidget();
                QTest::keyClick(focused != nullptr ? focused : &dialog, static_cast<Qt::Key>(key));
            }
        });
        EXPECT_EQ(c.show(), c.expected);
    }
}

// These wrappers drop the answers and fix the other arguments, so that dialogs with different
// signatures fit the one function pointer in the table of cases below.
void OpenPickNumber(QWidget* mainWindow) { ShowPickNumber(mainWindow, 3); }
void OpenDealHowMany(QWidget* mainWindow) { ShowDealHowMany(mainWindow); }
void OpenNewColor(QWidget* mainWindow) { ShowNewColor(mainWindow, 'R'); }
void OpenGetEm(QWidget* mainWindow) { ShowGetEm(mainWindow, {{1, "Ned"}, {2, "Auntie"}}); }

TEST_F(DialogTest, EachDialogOpensAtItsOffsetFromTheMainWindowWithoutACloseButton) {
    struct Case {
        const char* answer;  // the button that closes it
        QPoint offset;
        QSize size;
        const char* caption;
        bool arrow;
        void (*show)(QWidget* mainWindow);
    };
    const Case cases[] = {
        {"Okay", {238, 173}, {177, 161}, "", false, OpenPickNumber},
        {"IHaveChosen", {227, 338}, {185, 121}, "", false, OpenDealHowMany},
        {"PickColor0", {258, 189}, {114, 82}, "Pick Color", true, OpenNewColor},
        {"DoomButton", {187, 329}, {265, 132}, "", true, OpenGetEm},
    };
    // The main window gets an unusual cursor so that the dialogs marked with an arrow have to set
    // their own. WA_SetCursor tells a cursor that was set from one merely reported by default.
    main.setCursor(Qt::ForbiddenCursor);
    const Qt::WindowFlags buttons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint;
    for (const Case& c : cases) {
        // Two places show that the offset is taken from the main window and not from the screen:
        // with the window at (10, 20) the first dialog belongs at (248, 193), at (150, 90) it
        // belongs at (388, 263).
        for (const QPoint at : {QPoint(10, 20), QPoint(150, 90)}) {
            SCOPED_TRACE(c.answer);
            main.move(at);
            WhenModalOpens([&](QDialog& dialog) {
                EXPECT_EQ(dialog.frameGeometry().topLeft() - main.frameGeometry().topLeft(),
                          c.offset);
                // Equal minimum and maximum sizes are what keep the player from resizing the
                // dialog.
                EXPECT_EQ(dialog.minimumSize(), c.size);
                EXPECT_EQ(dialog.maximumSize(), c.size);
                EXPECT_EQ(dialog.windowTitle(), c.caption);
                // A title bar goes with a caption: the flag must be set exactly when the caption
                // is not empty.
                EXPECT_EQ(dialog.windowFlags().testFlag(Qt::WindowTitleHint), c.caption[0] != 0);
                // The test fails if any one of the four hints is set, not just when all of them
                // are.
                EXPECT_FALSE(dialog.windowFlags() & buttons);
                if (c.arrow) {
                    EXPECT_TRUE(dialog.testAttribute(Qt::WA_SetCursor));
                    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
                }
                Click(dialog, c.answer);
            });
            c.show(&main);
        }
    }
}

}  // namespace
}  // namespace bsz
