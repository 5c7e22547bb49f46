// The dealt table as assistive technology reads it: the parts it shows with their names,
// roles, states and actions, the events that tell of changes, and a card played through
// its accessible press.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <vector>

#include "cards/catalog.h"
#include "game/hands.h"
#include "rules/legality.h"
#include "shell/app/card_table.h"
#include "shell/log/game_log.h"
#include "shell/table_view/table_widget.h"
#include "shell/words/table_words.h"
#include "support/cards.h"
#include "support/modal_answerer.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

TEST(TableWordsTest, CardsAreNamedAsTheCardHelpNamesThem) {
    TableState state;
    BuildCatalog(state);
    const std::pair<int, const char*> cases[] = {
        {cards::Red(7), "Red 7"},
        {cards::Red(9, Copy::Second), "Red 9"},
        {cards::Yellow(0), "Yellow 0"},
        {cards::Wild(), "Wild"},
        {cards::WildDraw4(), "Wild Draw 4"},
        {cards::HolyDefender, "Holy Defender"},
        {cards::Brimstone, "Brimstone"},
        {cards::LuckOfTheIrish, "Luck o' the Irish"},
    };
    for (const auto& [card, name] : cases) {
        EXPECT_EQ(CardName(state, card), name) << card;
    }
}

class AccessibleTableTest : public ::testing::Test {
protected:
    AccessibleTableTest() : window([] { ADD_FAILURE() << "the game ended the program"; }) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.PickDealsWith([] { return 14u; });
        window.Action("StartGame")->trigger();
        test::Reactivate(window);
        window.Table()->setFocus();
        table = QAccessible::queryAccessibleInterface(window.Table());
    }
    ~AccessibleTableTest() override {
        QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear();
    }
    AccessibleTableTest(const AccessibleTableTest&) = delete;
    AccessibleTableTest& operator=(const AccessibleTableTest&) = delete;

    // The part of the table of that role whose name begins so.
    QAccessibleInterface* Part(QAccessible::Role role, const QString& name) const {
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* part = table->child(i);
            if (part->role() == role && part->text(QAccessible::Name).startsWith(name)) {
                return part;
            }
        }
        ADD_FAILURE() << "no part named " << name.toStdString();
        return nullptr;
    }

    // Stored before the window reads them.
    bool quick = (test::StoreQuickOptions(), true);
    test::AnswerEveryModal answers;
    CardTable window;
    QAccessibleInterface* table = nullptr;
};

TEST_F(AccessibleTableTest, TheDealtTableReadsAsItIsShown) {
    const TableState& state = window.State();
    ASSERT_EQ(state.CurrentPlayer, 0) << "the deal did not reach the human";
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Card table");

    QAccessibleInterface* hand = table->child(0);
    ASSERT_EQ(hand->role(), QAccessible::List);
    EXPECT_EQ(hand->text(QAccessible::Name), "Your hand");
    const int count = state.Players[0].CardCount;
    ASSERT_EQ(hand->childCount(), count);
    for (int pos = 1; pos <= count; ++pos) {
        SCOPED_TRACE(pos);
        QAccessibleInterface* card = hand->child(pos - 1);
        EXPECT_EQ(card->role(), QAccessible::ListItem);
        EXPECT_EQ(card->text(QAccessible::Name),
                  QString::fromStdString(
                      state.CardNames[state.Cards[state.Hands.At(0, pos)].Picture - 1]));
        EXPECT_EQ(card->text(QAccessible::Description),
                  QStringLiteral("%1 of %2").arg(pos).arg(count));
        EXPECT_EQ(card->parent(), hand);
        EXPECT_EQ(hand->indexOfChild(card), pos - 1);
        EXPECT_TRUE(card->state().focusable);
        EXPECT_EQ(card->state().focused, pos == FocusedCard(window.State(), window.Controls()));
        // Only the six cards in the hand's window are on the screen.
        EXPECT_EQ(card->state().offscreen, ShownPlace(window.State(), pos) < 0);
        ASSERT_NE(card->actionInterface(), nullptr);
        EXPECT_EQ(card->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    QAccessibleInterface* focused = hand->child(FocusedCard(window.State(), window.Controls()) - 1);
    EXPECT_EQ(table->focusChild(), focused);
    EXPECT_TRUE(window.Table()->hasFocus());
    const QPoint middle = focused->rect().center();
    EXPECT_EQ(table->childAt(middle.x(), middle.y()), focused);
    QTest::keyClick(window.Table(), Qt::Key_Home);
    EXPECT_EQ(table->focusChild(), hand->child(0)) << "the focus follows the keys";

    const QString colour =
        QString::fromStdString(window.Controls().ColorStatus.Caption).mid(1).chopped(1);
    QAccessibleInterface* label = Part(QAccessible::StaticText, QStringLiteral("Colour in force"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), "Colour in force: " + colour);
    QAccessibleInterface* playPile = Part(QAccessible::StaticText, QStringLiteral("Play pile: "));
    ASSERT_NE(playPile, nullptr);
    EXPECT_TRUE(playPile->text(QAccessible::Name).endsWith("; Colour in force: " + colour));
    EXPECT_EQ(playPile->actionInterface(), nullptr) << "the play pile only beeps";

    QAccessibleInterface* drawPile = Part(QAccessible::Button, QStringLiteral("Draw pile"));
    ASSERT_NE(drawPile, nullptr);
    ASSERT_NE(drawPile->actionInterface(), nullptr);
    EXPECT_EQ(drawPile->text(QAccessible::Description),
              state.HumanHasDrawn ? "Pass" : "Draw a card");
    EXPECT_EQ(drawPile->actionInterface()->keyBindingsForAction(
                  QAccessibleActionInterface::pressAction()),
              QStringList{"D"});

    int seats = 0;
    for (int i = 0; i < table->childCount(); ++i) {
        const QString name = table->child(i)->text(QAccessible::Name);
        if (name.contains(QStringLiteral(" card")) &&
            table->child(i)->role() == QAccessible::StaticText &&
            !name.startsWith(QStringLiteral("Play pile"))) {
            ++seats;
            EXPECT_EQ(name.endsWith(", playing now"), name.startsWith("Tester: "))
                << name.toStdString();
        }
    }
    EXPECT_EQ(seats, state.NumOppos + 1);
    EXPECT_NE(Part(QAccessible::StaticText, QStringLiteral("Tester: %1 cards").arg(count)),
              nullptr);
    EXPECT_NE(Part(QAccessible::Button, QStringLiteral("Sort Cards")), nullptr)
        << "the real widgets stay in the tree";

    // The log's part holds its newest lines, the last one newest.
    auto* log = window.findChild<GameLog*>();
    ASSERT_NE(log, nullptr);
    const QString newest = log->Lines()->document()->lastBlock().text();
    ASSERT_FALSE(newest.isEmpty()) << "the deal wrote nothing in the log";
    QAccessibleInterface* logPart = Part(QAccessible::List, QStringLiteral("Game log"));
    ASSERT_NE(logPart, nullptr);
    ASSERT_GT(logPart->childCount(), 0);
    QAccessibleInterface* last = logPart->child(logPart->childCount() - 1);
    EXPECT_EQ(last->role(), QAccessible::Notification);
    EXPECT_EQ(last->text(QAccessible::Name), newest);
    EXPECT_EQ(last->text(QAccessible::Description), "Game log");
    EXPECT_EQ(last->parent(), logPart);
}

TEST_F(AccessibleTableTest, EveryLineOfTheLogIsAPartOfItsOwnThatKeepsItsWords) {
    auto* log = window.findChild<GameLog*>();
    ASSERT_NE(log, nullptr);
    QAccessibleInterface* logPart = Part(QAccessible::List, QStringLiteral("Game log"));
    ASSERT_NE(logPart, nullptr);
    const int before = logPart->childCount();
    // A burst of turns, two of which read the same. A screen reader comes to each line's
    // notice after the burst, and must still read that line there.
    const QStringList lines = {
        QStringLiteral("Big Zed plays the Green Double-Skip."),
        QStringLiteral("Rumbler is skipped."),
        QStringLiteral("Rumbler is skipped."),
        QStringLiteral("Big Zed plays the Green 4."),
    };
    log->Add(lines.front());
    QAccessibleInterface* first = logPart->child(before);
    ASSERT_NE(first, nullptr);
    for (const QString& line : lines.mid(1)) {
        log->Add(line);
    }
    EXPECT_EQ(first->text(QAccessible::Name), lines.front());
    QStringList read;
    for (int i = before; i < logPart->childCount(); ++i) {
        EXPECT_EQ(logPart->child(i)->role(), QAccessible::Notification);
        read << logPart->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(read, lines);
    EXPECT_NE(logPart->child(before + 1), logPart->child(before + 2))
        << "a repeated line is told as a notice of its own";
}

// A long game writes thousands of lines: the log's part keeps the newest hundred.
TEST_F(AccessibleTableTest, TheLogsPartKeepsItsNewestLines) {
    auto* log = window.findChild<GameLog*>();
    ASSERT_NE(log, nullptr);
    for (int i = 1; i <= 250; ++i) {
        log->Add(QStringLiteral("Line %1.").arg(i));
    }
    QAccessibleInterface* logPart = Part(QAccessible::List, QStringLiteral("Game log"));
    ASSERT_NE(logPart, nullptr);
    ASSERT_EQ(logPart->childCount(), 100);
    EXPECT_EQ(logPart->child(0)->text(QAccessible::Name), "Line 151.");
    EXPECT_EQ(logPart->child(99)->text(QAccessible::Name), "Line 250.");
    EXPECT_EQ(logPart->indexOfChild(logPart->child(42)), 42);
}

TEST_F(AccessibleTableTest, TheHintIsANoticeOfWhatItFrames) {
    ASSERT_TRUE(window.Action("Hint")->isEnabled()) << "the deal did not wait for the human";
    window.Action("Hint")->trigger();
    const QString words = HintWords(window.State(), window.Controls());
    ASSERT_TRUE(words.startsWith(QStringLiteral("Hint: "))) << words.toStdString();
    QAccessibleInterface* hint = Part(QAccessible::Notification, words);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(QAccessible::Name), words);
    EXPECT_FALSE(hint->rect().isEmpty()) << "the notice stands where the frame does";
}

TEST(HintWordsTest, TheHintIsReadAsWhatItFrames) {
    TableState state;
    BuildCatalog(state);
    state.NumOppos = 2;
    state.Players[0].ScrollRow = 2;
    for (int n = 1; n <= 9; ++n) {
        AddToHand(state, 0, cards::Red(n));
    }
    ControlsModel controls;
    EXPECT_EQ(HintWords(state, controls), "");
    // The second row shows hand places 4 to 9: the first box holds the Red 4.
    controls.Hint = {HintPlace::Card, 0};
    EXPECT_EQ(HintWords(state, controls), "Hint: play the Red 4");
    controls.Hint = {HintPlace::DrawPile, 0};
    EXPECT_EQ(HintWords(state, controls), "Hint: draw a card");
    state.HumanHasDrawn = true;
    EXPECT_EQ(HintWords(state, controls), "Hint: pass");
}

TEST_F(AccessibleTableTest, APressOnACardPlaysItWhereAClickWould) {
    const TableState& state = window.State();
    ASSERT_EQ(state.CurrentPlayer, 0);
    int pos = 1;
    while (pos <= state.Players[0].CardCount &&
           JudgeHumanPlay(state, state.Hands.At(0, pos)) == HumanPlay::Refused) {
        ++pos;
    }
    ASSERT_LE(pos, state.Players[0].CardCount) << "this deal gives the human nothing to play";
    const int card = state.Hands.At(0, pos);
    QAccessibleActionInterface* press = table->child(0)->child(pos - 1)->actionInterface();

    // A modal window takes the press away from the table, as it takes a click.
    test::WhenModalOpens([press](QDialog& box) {
        press->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(50);
        box.done(QDialog::Accepted);
    });
    window.Context().Ui.ShowMessage({"SCORING", "Somebody won.", BoxButtons::Ok});
    QTest::qWait(50);
    EXPECT_EQ(state.Cards[card].Owner, 0) << "a press went past a modal window";

    // A wait, and a balloon, which holds the game as a wait does, hold it until they are
    // over.
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(state.Cards[card].Owner, 0) << "the move ran inside the call";
    window.Context().Ui.Wait(30000);
    EXPECT_EQ(state.Cards[card].Owner, 0) << "the move ran inside a wait";
    window.Context().Ui.ShowBalloon({1, 100, 100, 1, "Hold on...", 300});
    EXPECT_EQ(state.Cards[card].Owner, 0) << "the move ran inside a balloon";
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.Cards[card].Owner != 0; }));
}

TEST_F(AccessibleTableTest, TheScoreSheetReadsItsLinesAndAPressClosesIt) {
    test::PlayHandOut(window);
    ASSERT_TRUE(window.Controls().Scores.Visible);
    QAccessibleInterface* sheet = table->child(0);
    ASSERT_EQ(sheet->text(QAccessible::Name), "Score sheet");
    EXPECT_EQ(sheet->role(), QAccessible::List);
    // The printed lines, the blank ones at the top of the pad left out.
    QStringList printed;
    for (const SheetLine& line : window.Controls().Scores.Lines) {
        if (!line.empty()) {
            printed << SheetLineWords(line);
        }
    }
    QStringList read;
    for (int i = 0; i < sheet->childCount(); ++i) {
        EXPECT_EQ(sheet->child(i)->role(), QAccessible::ListItem);
        read << sheet->child(i)->text(QAccessible::Name);
    }
    ASSERT_EQ(read, printed);
    EXPECT_EQ(read.front(), "Player Total");
    // Each number is read with its column's meaning.
    const PlayerRecord& human = window.State().Players[0];
    EXPECT_EQ(
        read.filter(QStringLiteral("Tester")),
        QStringList(
            QStringLiteral("Tester: this hand %1, total %2").arg(human.Score).arg(human.Score)));
    sheet->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.State().HandNumber == 2; }));
}

}  // namespace
}  // namespace bsz
