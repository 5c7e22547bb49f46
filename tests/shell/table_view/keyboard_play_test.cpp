// The table from the keyboard: the focus walks the human's hand and the hand's window
// follows it, a ring shows where it is, and the keys reach the same signals as the
// double-clicks. A whole hand played by keys alone ends as the same hand by the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <tuple>
#include <utility>
#include <vector>

#include "cards/catalog.h"
#include "game/draw_pile.h"
#include "game/hands.h"
#include "geometry/hand_window.h"
#include "resources/picture_library.h"
#include "shell/app/card_table.h"
#include "shell/table_view/table_widget.h"
#include "support/cards.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

const QColor kGreen(0, 128, 0);

// A human hand of eleven cards in a table widget alone; the scroll bar moves the window
// as the game's handler would.
class HandKeysTest : public ::testing::Test {
protected:
    HandKeysTest() : table(controls, state) {
        BuildCatalog(state);
        ResetDeck(state);
        for (int n = cards::Red(0); n <= cards::Red(5, Copy::Second); ++n) {
            AddToHand(state, 0, n);
        }
        state.Players[0].ScrollRow = 1;
        QObject::connect(&table, &TableWidget::CardScrollerMoved, [this](int slot) {
            state.Players[0].ScrollRow = controls.CardScroller[slot].Value;
            table.Refresh();
        });
        controls.CardScroller[0] = {true, 1, LastScrollRow(11), 1};
        for (int k = 0; k < kPlacesShown; ++k) {
            controls.Display(k) = {kCardBackPicture, true, false};
        }
        controls.DrawPile.Visible = true;
        table.resize(table.sizeHint());
        table.show();
        table.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&table));
        table.Refresh();
        table.setFocus();
    }

    void Press(Qt::Key key) { QTest::keyClick(&table, key); }

    // The colour in the middle of the ring's white band, off the top left corner of a card
    // place of the human, at the table's present scale.
    QColor RingAt(int k) {
        const QImage image = table.grab().toImage();
        const QPointF corner = table.ControlRect(layout::CardBoxRect(0, k)).topLeft();
        const QPointF band = corner - QPointF(2.5, 2.5) * table.Scale().Factor();
        return image.pixelColor((band * image.devicePixelRatio()).toPoint());
    }

    ControlsModel controls;
    TableState state;
    TableWidget table;
};

TEST_F(HandKeysTest, TheFocusWalksTheHandAndTheWindowKeepsItInView) {
    struct Step {
        Qt::Key key;
        int focused;
        int scrollRow;
    };
    // Eleven cards make rows 1..4; the window shows two of them, the last two at row 3.
    const Step steps[] = {
        {Qt::Key_Right, 2, 1}, {Qt::Key_Left, 1, 1}, {Qt::Key_Left, 1, 1},   {Qt::Key_Down, 4, 1},
        {Qt::Key_Down, 7, 2},  {Qt::Key_End, 11, 3}, {Qt::Key_Right, 11, 3}, {Qt::Key_Up, 8, 3},
        {Qt::Key_Up, 5, 2},    {Qt::Key_Home, 1, 1},
    };
    for (const Step& step : steps) {
        Press(step.key);
        EXPECT_EQ(FocusedCard(state, controls), step.focused) << QTest::toString(step.key);
        EXPECT_EQ(state.Players[0].ScrollRow, step.scrollRow) << QTest::toString(step.key);
    }

    // The window moved by the scroll bar takes the focus along, so the ring stays in view.
    table.CardScroller(0)->setValue(3);
    EXPECT_EQ(FocusedCard(state, controls), 7);
    // The hand shrinking under the focus leaves it on the last card.
    for (int pos = 11; pos >= 9; --pos) {
        TakeFromHand(state, state.Hands.At(0, pos));
    }
    state.Players[0].ScrollRow = 2;
    table.Refresh();
    EXPECT_EQ(FocusedCard(state, controls), 7);
    Press(Qt::Key_End);
    EXPECT_EQ(FocusedCard(state, controls), 8);
}

TEST_F(HandKeysTest, TheKeysReachTheSignalsOfTheDoubleClicks) {
    QSignalSpy cards(&table, &TableWidget::DisplayDoubleClicked);
    QSignalSpy drawPile(&table, &TableWidget::DrawPileDoubleClicked);
    QSignalSpy sheet(&table, &TableWidget::ScoresClicked);

    Press(Qt::Key_End);
    Press(Qt::Key_Return);
    Press(Qt::Key_Home);
    Press(Qt::Key_Space);
    ASSERT_EQ(cards.count(), 2);
    EXPECT_EQ(cards.at(0).at(0).toInt(), 4)
        << "the eleventh card, at row 3, is in the lower middle place";
    EXPECT_EQ(cards.at(1).at(0).toInt(), 0);

    Press(Qt::Key_D);
    EXPECT_EQ(drawPile.count(), 1);
    // A held key makes one move, not one after each answer of the table.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&table, &held);
    EXPECT_EQ(cards.count(), 2);
    // Keys with modifiers belong to the menus' shortcuts.
    QTest::keyClick(&table, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(drawPile.count(), 1);

    // The sheet lies over the hand and the piles: Enter and Escape close it, D does nothing.
    controls.Scores.Visible = true;
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    Press(Qt::Key_D);
    EXPECT_EQ(sheet.count(), 2);
    EXPECT_EQ(drawPile.count(), 1);
    EXPECT_EQ(cards.count(), 2);
}

TEST_F(HandKeysTest, ARingShowsTheFocusedCardWhileTheTableOrThePlayersBarHasTheFocus) {
    Press(Qt::Key_Right);
    EXPECT_EQ(RingAt(1), QColor(Qt::white));
    EXPECT_EQ(RingAt(0), kGreen);
    Press(Qt::Key_Down);
    EXPECT_EQ(RingAt(4), QColor(Qt::white));
    EXPECT_EQ(RingAt(1), kGreen);
    // The ring grows with the table.
    table.resize(table.sizeHint() * 2);
    EXPECT_EQ(RingAt(4), QColor(Qt::white));
    table.CardScroller(0)->setFocus();
    EXPECT_EQ(RingAt(4), QColor(Qt::white)) << "the player's bar moves the same ring";
    table.CardScroller(0)->clearFocus();
    EXPECT_EQ(RingAt(4), kGreen);
}

// Tabbed onto a scroll bar, the player sees where the focus went; on his own bar the
// arrows go on moving the frame over his cards, the hand scrolling after it, while an
// opponent's bar scrolls that hand.
TEST_F(HandKeysTest, AFocusedBarShowsItAndThePlayersBarMovesTheFrame) {
    controls.CardScroller[1] = {true, 1, 3, 1};
    table.Refresh();
    QScrollBar* own = table.CardScroller(0);
    QScrollBar* theirs = table.CardScroller(1);
    const auto edges = [](QScrollBar* bar) {
        const QImage image = bar->grab().toImage();
        const int middle = image.height() / 2;
        return std::pair{image.pixelColor(0, middle), image.pixelColor(2, middle)};
    };
    const auto framed = std::pair{QColor(Qt::black), QColor(Qt::white)};
    EXPECT_NE(edges(own), framed);
    own->setFocus();
    EXPECT_EQ(edges(own), framed);

    QTest::keyClick(own, Qt::Key_Right);
    EXPECT_EQ(FocusedCard(state, controls), 2);
    QTest::keyClick(own, Qt::Key_Down);
    QTest::keyClick(own, Qt::Key_Down);
    EXPECT_EQ(FocusedCard(state, controls), 8);
    EXPECT_EQ(state.Players[0].ScrollRow, 2) << "the hand scrolls after the frame";
    EXPECT_EQ(own->value(), 2);

    theirs->setFocus();
    EXPECT_EQ(edges(theirs), framed);
    EXPECT_NE(edges(own), framed);
    QTest::keyClick(theirs, Qt::Key_Down);
    EXPECT_EQ(theirs->value(), 2);
    EXPECT_EQ(FocusedCard(state, controls), 8);
}

// Tab goes from the table to the scroll bars, the human's first, then to Sort Cards.
TEST_F(HandKeysTest, TabGoesOnToTheScrollBarsAndSortCards) {
    controls.CardScroller[3] = {true, 1, 2, 1};
    controls.SortCardsButtonVisible = true;
    table.Refresh();
    std::vector<QWidget*> reached;
    for (int i = 0; i < 4; ++i) {
        reached.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const std::vector<QWidget*> expected = {&table, table.CardScroller(0), table.CardScroller(3),
                                            table.SortCardsButton()};
    EXPECT_EQ(reached, expected);
}

// What a played hand leaves behind: who holds every card where, and the scores.
auto Outcome(const TableState& state) {
    std::vector<std::tuple<int, int>> cards;
    for (int n = 1; n <= kCardCount; ++n) {
        cards.emplace_back(state.Cards[n].Owner, state.Cards[n].HandPos);
    }
    std::vector<float> scores;
    for (int s = 0; s <= state.NumOppos; ++s) {
        scores.push_back(state.Players[s].Score);
    }
    return std::make_tuple(cards, scores, state.TurnsThisHand);
}

TEST(KeyboardGameTest, AHandPlayedByKeysAloneEndsAsTheSameHandByTheMouse) {
    test::StoreQuickOptions();
    const auto playHand = [](test::Input input) {
        CardTable window([] { ADD_FAILURE() << "the game ended the program"; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The deal of the end-to-end test, which asks for a colour and a victim.
        window.PickDealsWith([] { return 19u; });
        test::AnswerEveryModal answers(QStringLiteral("Tester"), input);
        if (input == test::Input::Keyboard) {
            EXPECT_EQ(QApplication::focusWidget(), window.Table());
            // The Game menu by its access key, then New Game by its own.
            QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
            QWidget* menu = QApplication::activePopupWidget();
            EXPECT_NE(menu, nullptr) << "Alt+G opened no menu";
            if (menu != nullptr) {
                QTest::keyClick(menu, Qt::Key_N);
            }
        } else {
            window.Action("StartGame")->trigger();
        }
        EXPECT_TRUE(window.State().GameInProgress);
        test::PlayHandOut(window, input);
        EXPECT_TRUE(window.Controls().Scores.Visible);
        const auto outcome = Outcome(window.State());
        if (input == test::Input::Keyboard) {
            EXPECT_TRUE(answers.Answered().contains("NewColor"));
            EXPECT_TRUE(answers.Answered().contains("GetEm"));
            // Enter on the sheet deals the next hand.
            test::Reactivate(window);
            EXPECT_EQ(QApplication::focusWidget(), window.Table());
            QTest::keyClick(window.Table(), Qt::Key_Return);
            EXPECT_EQ(window.State().HandNumber, 2);
        }
        return outcome;
    };
    const auto byMouse = playHand(test::Input::Mouse);
    ASSERT_FALSE(testing::Test::HasFailure());
    // The second hand starts on a table with no game left to continue.
    QFile::remove(GameFile::DefaultPath());
    const auto byKeys = playHand(test::Input::Keyboard);
    EXPECT_TRUE(byKeys == byMouse) << "the keyboard changed the game";
    QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
}

}  // namespace
}  // namespace bsz
