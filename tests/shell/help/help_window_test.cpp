/*
 * Drives the card help window by clicks and keys and checks its layout, its entries, its single
 * arrow and its lifetime. The tests open it with ShowCardHelp, giving it a main window to stand
 * beside and a table state whose catalog is filled in. While a help window is open, asking again
 * returns the same one; after a close, a new one is made. Closing only schedules the deletion, so
 * tests that depend on the window being gone deliver the deferred deletes themselves.
 */
#include "shell/help/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "cards/catalog.h"
#include "resources/picture_library.h"
#include "shell/drawing/picture_widget.h"
#include "support/cards.h"

namespace bsz {
namespace {

namespace cards = test::cards;

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() {
        // Fills in the card names, which the table of entries below reads for titles left null.
        BuildCatalog(state);
        mainWindow.move(40, 30);
        mainWindow.show();
    }
    ~HelpWindowTest() override {
        // A window left open by one test would be handed to the next by ShowCardHelp, with its old
        // entry still showing.
        if (HelpWindow* open = OpenHelp()) {
            open->close();
        }
        // No event loop runs between tests, so the pending deletion is carried out here, while
        // mainWindow and state still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Finds the visible help window, or null. Hidden ones are passed over because a closed window
    // can stay in the list until its deferred deletion; two visible ones fail the test.
    static HelpWindow* OpenHelp() {
        HelpWindow* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible()) {
                EXPECT_EQ(found, nullptr) << "a second help window";
                found = help;
            }
        }
        return found;
    }

    TableState state;
    QWidget mainWindow;
};

TEST_F(HelpWindowTest, OpensBesideTheMainWindowWithTheArrowHidden) {
    HelpWindow* help = ShowCardHelp(&mainWindow, state);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_TRUE(CardHelpOpen());
    EXPECT_EQ(help->windowTitle(), "Brimstone ZAP Help");
    EXPECT_EQ(help->size(), QSize(455, 461));
    EXPECT_EQ(help->frameGeometry().topLeft(),
              mainWindow.frameGeometry().topLeft() + QPoint(186, 20));
    EXPECT_FALSE(help->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(help->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(help->Arrow()->isVisible());
    EXPECT_EQ(help->CardName()->text(), u"Brimstone ZAP \u2122 Help");
    EXPECT_TRUE(help->CardDesc()->text().isEmpty());
    const QImage image = help->grab().toImage();
    // The probe lies 5 pixels in from the right and bottom edges of the 455 by 461 window. The
    // grabbed image is in device pixels, so at a ratio of 2 the point becomes (900, 912).
    EXPECT_EQ(image.pixelColor(QPoint(450, 456) * image.devicePixelRatio()), QColor(0, 128, 0));
}

TEST_F(HelpWindowTest, AButtonMovesTheOneArrowAndPrintsItsEntryOnce) {
    HelpWindow* help = ShowCardHelp(&mainWindow, state);
    QTest::mouseClick(help->HelpButton(3), Qt::LeftButton);
    // The second click on the same button must replace the text, not append to it; the full
    // comparison below would show a doubled entry.
    QTest::mouseClick(help->HelpButton(3), Qt::LeftButton);
    EXPECT_TRUE(help->Arrow()->isVisible());
    EXPECT_EQ(help->Arrow()->geometry(), QRect(332, 32, 33, 33));
    EXPECT_EQ(help->CardName()->text(), u"\u201CSpreader\u201D Draw 2");
    EXPECT_EQ(help->CardDesc()->text(),
              "Spreaders are high-powered Draw 2 cards that force every player around\n"
              "the table to draw two cards. The player who laid the Spreader then plays\n"
              "another card. The Penn State card is a defense against Spreaders.\n"
              "In a two-player game, Spreaders are treated as normal Draw 2 cards.\n"
              "At the end of the hand, Spreaders are each worth 20 points times the total\n"
              "number of one's opponents.");

    QTest::mouseClick(help->HelpButton(14), Qt::LeftButton);
    EXPECT_EQ(help->Arrow()->geometry(), QRect(424, 160, 33, 33));
    EXPECT_EQ(help->CardName()->text(), u"Luck o\u2019 the Irish");
    EXPECT_TRUE(help->CardDesc()->text().startsWith(
        "The Luck o' the Irish card allows the player holding it to draw one card\n"));
    // Counts over all picture widgets instead of asking Arrow(), so that an arrow left behind at
    // button 3 would be found too.
    int arrows = 0;
    for (const PictureWidget* box : help->findChildren<PictureWidget*>()) {
        arrows += box->isVisible() && box->PictureId() == kHelpArrowPicture;
    }
    EXPECT_EQ(arrows, 1);
}

TEST_F(HelpWindowTest, EveryEntryShowsItsCardTitleAndLinesWithinTheTextArea) {
    // Titles left null are the card's name in the catalog.
    struct Case {
        // Counted from 1 in the catalog. The first entry has 0 because it stands for no card; it
        // carries its own title, so the 0 is not used to look up a name.
        int Picture;
        const char16_t* Title;
        int Lines;
    };
    // Row k belongs to button k and picture k, so the order here is the order of the entries in
    // the window.
    const Case cases[kHelpEntryCount] = {
        {0, u"ZAP \u2122", 8},
        {cards::PictureOf(cards::MagicRed5), nullptr, 5},
        {cards::PictureOf(cards::Quitter), nullptr, 7},
        {cards::PictureOf(cards::RedSpreader), u"\u201CSpreader\u201D Draw 2", 6},
        {cards::PictureOf(cards::PennState), nullptr, 8},
        {cards::PictureOf(cards::WildDraw4()), u"Stacking Draw 4 Cards", 8},
        {cards::PictureOf(cards::Mad), nullptr, 6},
        {cards::PictureOf(cards::Shitter), nullptr, 8},
        {cards::PictureOf(cards::RedDoubleSkip), u"Double-Skip", 3},
        {cards::PictureOf(cards::SixtyNine), u"Sixty-Nine", 8},
        {cards::PictureOf(cards::Brimstone), nullptr, 3},
        {cards::PictureOf(cards::Harvester), nullptr, 6},
        {cards::PictureOf(cards::Fucker), nullptr, 5},
        {cards::PictureOf(cards::RedReverseSkip), u"Reverse Skip", 4},
        {cards::PictureOf(cards::LuckOfTheIrish), u"Luck o\u2019 the Irish", 5},
        {cards::PictureOf(cards::DelayedBlast), nullptr, 5},
        {cards::PictureOf(cards::MysteryDraw), nullptr, 8},
        {cards::PictureOf(cards::HolyDefender), nullptr, 5},
        {cards::PictureOf(cards::Aids), nullptr, 8},
        {cards::PictureOf(cards::Glasnost), nullptr, 5},
    };
    HelpWindow* help = ShowCardHelp(&mainWindow, state);
    const QLabel* desc = help->CardDesc();
    const QFontMetrics metrics(desc->font());
    for (int k = 0; k < kHelpEntryCount; ++k) {
        SCOPED_TRACE(k);
        const Case& c = cases[k];
        EXPECT_EQ(help->CardPicture(k)->PictureId(), c.Picture + 100);
        QTest::mouseClick(help->HelpButton(k), Qt::LeftButton);
        // CardNames counts from 0: a row with picture 5 and a null title expects CardNames[4].
        const QString title = c.Title ? QString::fromUtf16(c.Title)
                                      : QString::fromStdString(state.CardNames[c.Picture - 1]);
        EXPECT_EQ(help->CardName()->text(), title);
        // Measured in the title label's own font, which need not be that of the description.
        EXPECT_LE(QFontMetrics(help->CardName()->font()).horizontalAdvance(title),
                  help->CardName()->width());

        // The entries carry their own line breaks, so a line wider than the label would be wrapped
        // or cut. Counting the lines, refusing blank ones and measuring their widths together keep
        // the printed layout as written.
        const QStringList lines = desc->text().split('\n');
        EXPECT_EQ(lines.size(), c.Lines);
        for (const QString& line : lines) {
            EXPECT_FALSE(line.trimmed().isEmpty());
            EXPECT_LE(metrics.horizontalAdvance(line), desc->width()) << line.toStdString();
        }
        // The height is checked for the whole entry: 8 lines spaced 15 pixels apart would need
        // 120.
        EXPECT_LE(metrics.lineSpacing() * lines.size(), desc->height());
    }
}

TEST_F(HelpWindowTest, EscapeAndExitHelpCloseIt) {
    // The second pass also shows that a new window can be opened once the first has been closed
    // and deleted.
    for (const bool escape : {true, false}) {
        HelpWindow* help = ShowCardHelp(&mainWindow, state);
        QSignalSpy closed(help, &HelpWindow::Closed);
        QSignalSpy destroyed(help, &QObject::destroyed);
        QTest::mouseClick(help->HelpButton(0), Qt::LeftButton);
        if (escape) {
            // The key goes to a button inside the window, as it would after a click, so Escape has
            // to work from a child widget and not just from the window itself.
            QTest::keyClick(help->HelpButton(0), Qt::Key_Escape);
        } else {
            QTest::mouseClick(help->ExitButton(), Qt::LeftButton);
        }
        EXPECT_EQ(closed.count(), 1) << escape;
        // The help counts as closed at once, before the window object is deleted.
        EXPECT_FALSE(CardHelpOpen());
        // Delivers the deletion that closing scheduled; until then the destroyed signal has not
        // been sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(destroyed.count(), 1);
    }
}

TEST_F(HelpWindowTest, AskingAgainBringsTheOpenWindowForward) {
    HelpWindow* first = ShowCardHelp(&mainWindow, state);
    QTest::mouseClick(first->HelpButton(9), Qt::LeftButton);
    // The main window takes the activation first; otherwise the help window would already be
    // active and the check below would prove nothing.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));

    EXPECT_EQ(ShowCardHelp(&mainWindow, state), first);
    EXPECT_EQ(OpenHelp(), first);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
    EXPECT_EQ(first->CardName()->text(), "Sixty-Nine") << "the open window keeps its entry";

    first->close();
    // No deferred delete has been delivered since the close, so the old window may still exist;
    // the new request must not bring it back with its entry.
    HelpWindow* second = ShowCardHelp(&mainWindow, state);
    EXPECT_TRUE(CardHelpOpen());
    EXPECT_FALSE(second->Arrow()->isVisible()) << "a new window starts afresh";
    EXPECT_TRUE(second->CardDesc()->text().isEmpty());
}

}  // namespace
}  // namespace bsz
