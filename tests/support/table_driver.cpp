/*
 * Drives the real table window with simulated mouse or keyboard input. PlayHandOut makes one human
 * move per pass until the scores are visible, and expects the turn to be back with the human after
 * each. A move plays the first card the rules accept, or draws when there is none. Dialogs that
 * open during a move would block it, so an AnswerEveryModal has to be alive at the time; it
 * answers them from a timer and logs what it answered.
 */
#include "support/table_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <tuple>
#include <vector>

#include "cards/catalog.h"
#include "geometry/hand_window.h"
#include "rules/legality.h"
#include "shell/app/card_table.h"
#include "shell/dialogs/deal_how_many_dialog.h"
#include "shell/dialogs/get_em_dialog.h"
#include "shell/dialogs/new_color_dialog.h"
#include "shell/dialogs/pick_number_dialog.h"
#include "shell/table_view/table_widget.h"

namespace bsz::test {
namespace {

constexpr int kPollMilliseconds = 5;
// A hand of a few opponents ends long before this; more means the game has stalled.
constexpr int kMaxMoves = 400;

// Finds the button by object name. A missing one is a non-fatal failure and leaves the dialog
// open.
void Click(QWidget& dialog, const QString& name) {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    if (button == nullptr) {
        ADD_FAILURE() << "no button " << name.toStdString() << " in the dialog";
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

// The hand position of the first card the human may play now, or 0.
int PlayablePosition(const TableState& state) {
    for (int pos = 1; pos <= state.Players[0].CardCount; ++pos) {
        if (JudgeHumanPlay(state, state.Hands.At(0, pos)) != HumanPlay::Refused) {
            return pos;
        }
    }
    return 0;
}

// What every move of the human changes: a play or a draw moves a card (or, with nothing
// left to draw, marks that he has drawn); a pass lets the others take turns.
auto Progress(const TableState& state) {
    std::vector<int> owners;
    for (int n = 1; n <= kCardCount; ++n) {
        owners.push_back(state.Cards[n].Owner);
    }
    return std::make_tuple(owners, state.TurnsThisHand, state.HumanHasDrawn);
}

// The text box of Select Deal, beside the name box.
bool IsDealBox(const QWidget& modal) {
    return modal.windowTitle() == QStringLiteral("Select Deal");
}

}  // namespace

// Takes the centre of a rectangle in twips and converts it to whole pixels. With Left 300 and
// Width 100 the centre is 350 twips, which is then divided by kTwipsPerPixel, dropping any
// remainder.
QPoint PixelOf(const layout::Rect& r) {
    return {(r.Left + r.Width / 2) / layout::kTwipsPerPixel,
            (r.Top + r.Height / 2) / layout::kTwipsPerPixel};
}

QWidget* StandingBalloon() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("SquawkBox") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

AnswerEveryModal::AnswerEveryModal(QString name, Input input)
    : name_(std::move(name)), input_(input) {
    poll_.setInterval(kPollMilliseconds);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
}

void AnswerEveryModal::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A window already answered may still be on its way out.
    if (modal == nullptr || !modal->isVisible() || modal == last_) {
        return;
    }
    // Set before answering, so a window that stays up is not answered on every tick. Only the
    // latest window is remembered: one that becomes active again after another was answered gets a
    // new answer.
    last_ = modal;
    if (input_ == Input::Keyboard) {
        AnswerByKeys(*modal);
    } else {
        Answer(*modal);
    }
}

// Answers with mouse clicks, choosing by dialog type. The test for a text field comes after the
// named dialogs because it would match any window that contains one. The ASSERT macros return from
// this function only, not from the test.
void AnswerEveryModal::Answer(QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        answered_ << box->windowTitle();
        QAbstractButton* button = box->defaultButton();
        if (button == nullptr) {
            button = box->button(QMessageBox::Ok);
        }
        ASSERT_NE(button, nullptr)
            << "a message box without a default: " << box->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (qobject_cast<DealHowManyDialog*>(&modal) != nullptr) {
        answered_ << QStringLiteral("DealHowMany");
        Click(modal, QStringLiteral("IHaveChosen"));
    } else if (qobject_cast<NewColorDialog*>(&modal) != nullptr) {
        answered_ << QStringLiteral("NewColor");
        // Cycles through four buttons so that successive dialogs get different colours: with
        // colorTurn_ at 5, the button is PickColor1.
        Click(modal, QStringLiteral("PickColor%1").arg(colorTurn_++ % 4));
    } else if (qobject_cast<GetEmDialog*>(&modal) != nullptr) {
        answered_ << QStringLiteral("GetEm");
        auto* victims = modal.findChild<QListWidget*>(QStringLiteral("PossibleVictims"));
        ASSERT_NE(victims, nullptr);
        // Picks the last victim. Rows count from 0, so three victims give row 2.
        victims->setCurrentRow(victims->count() - 1);
        Click(modal, QStringLiteral("DoomButton"));
    } else if (qobject_cast<PickNumberDialog*>(&modal) != nullptr) {
        answered_ << QStringLiteral("PickNumber");
        Click(modal, QStringLiteral("Okay"));
    } else if (auto* field = modal.findChild<QLineEdit*>()) {
        const bool deal = IsDealBox(modal);
        answered_ << (deal ? QStringLiteral("Deal") : QStringLiteral("Name"));
        // Typed keys are inserted into the text already there, so the default has to go first.
        field->clear();
        QTest::keyClicks(field, deal ? deal_ : name_);
        auto* buttons = modal.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    } else {
        // An unknown window fails the test, and a dialog is also rejected so that the code waiting
        // on it can return.
        ADD_FAILURE() << "an unexpected modal window: " << modal.metaObject()->className() << " \""
                      << modal.windowTitle().toStdString() << "\"";
        if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
            dialog->reject();
        }
    }
}

// Answers the same dialogs by keyboard. Most branches only prepare the choice and share the Return
// at the end; the colour dialog is answered by its initial alone, and unknown windows go to
// Answer, so both return early.
void AnswerEveryModal::AnswerByKeys(QWidget& modal) {
    // The keys go where the player's keys go: to the widget in focus.
    const auto press = [&modal](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = modal.focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &modal, key, modifiers);
    };
    if (qobject_cast<QMessageBox*>(&modal) != nullptr) {
        answered_ << modal.windowTitle();
    } else if (qobject_cast<DealHowManyDialog*>(&modal) != nullptr) {
        answered_ << QStringLiteral("DealHowMany");
    } else if (qobject_cast<NewColorDialog*>(&modal) != nullptr) {
        answered_ << QStringLiteral("NewColor");
        static constexpr Qt::Key kInitials[] = {Qt::Key_R, Qt::Key_G, Qt::Key_B, Qt::Key_Y};
        press(kInitials[colorTurn_++ % 4]);
        return;
    } else if (auto* dialog = qobject_cast<GetEmDialog*>(&modal)) {
        answered_ << QStringLiteral("GetEm");
        const auto* victims = dialog->findChild<QListWidget*>(QStringLiteral("PossibleVictims"));
        ASSERT_NE(victims, nullptr);
        // One press per line is enough to reach the last victim wherever the selection starts, as
        // Down on the last line stays there. With three victims and the first one current, two
        // presses arrive and the third changes nothing.
        for (int line = 0; line < victims->count(); ++line) {
            press(Qt::Key_Down);
        }
    } else if (qobject_cast<PickNumberDialog*>(&modal) != nullptr) {
        answered_ << QStringLiteral("PickNumber");
    } else if (modal.findChild<QLineEdit*>() != nullptr) {
        const bool deal = IsDealBox(modal);
        answered_ << (deal ? QStringLiteral("Deal") : QStringLiteral("Name"));
        // Selects the existing text so that the typing replaces it.
        press(Qt::Key_A, Qt::ControlModifier);
        QWidget* field = modal.focusWidget();
        ASSERT_NE(qobject_cast<QLineEdit*>(field), nullptr) << "the text box's field has no focus";
        QTest::keyClicks(field, deal ? deal_ : name_);
    } else {
        Answer(modal);
        return;
    }
    press(Qt::Key_Return);
}

void StoreQuickOptions() {
    QSettings stored(QStringLiteral("BSZ"), QStringLiteral("BSZ"));
    // Empties the whole store, so no option saved by an earlier run carries over into the test.
    stored.clear();
    stored.setValue(QStringLiteral("Settings/GameSpeed"), QStringLiteral("2"));
    stored.setValue(QStringLiteral("Settings/Talk"), QStringLiteral("False"));
    // Writes the values out now, so that settings objects opened later can read them.
    stored.sync();
}

void MakeHumanMove(CardTable& window) {
    const TableState& state = window.State();
    TableWidget* table = window.Table();
    const int pos = PlayablePosition(state);
    if (pos == 0) {
        QTest::mouseDClick(table, Qt::LeftButton, {}, PixelOf(layout::kDrawPile));
        return;
    }
    QScrollBar* scroller = table->CardScroller(0);
    if (scroller->isVisible()) {
        // The row holding the card, or the last row when the card is in the last one.
        scroller->setValue(HandRow(pos));
    }
    // Read after scrolling, because the card's place on screen depends on the row in force, and
    // the scroller limits the requested value to its own range.
    const int scrollRow = state.Players[0].ScrollRow;
    ASSERT_TRUE(IsShown(scrollRow, pos)) << "the card at " << pos << " is not in view";
    const int k = WindowPlace(scrollRow, pos);
    QTest::mouseDClick(table, Qt::LeftButton, {}, PixelOf(layout::CardBoxRect(0, k)));
}

// Key input depends on the window being active, which it may no longer be once another window has
// been up. Does nothing when it is active already.
void Reactivate(QWidget& window) {
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

void MakeHumanMoveByKeys(CardTable& window) {
    TableWidget* table = window.Table();
    Reactivate(window);
    ASSERT_EQ(QApplication::focusWidget(), table) << "the table does not have the focus";
    const int pos = PlayablePosition(window.State());
    if (pos == 0) {
        QTest::keyClick(table, Qt::Key_D);
        return;
    }
    // Home gives a known starting point, and pos - 1 steps to the right lead to the card: position
    // 4 takes three. The check before Return makes sure that no other card is played.
    QTest::keyClick(table, Qt::Key_Home);
    for (int i = 1; i < pos; ++i) {
        QTest::keyClick(table, Qt::Key_Right);
    }
    ASSERT_EQ(FocusedCard(window.State(), window.Controls()), pos);
    QTest::keyClick(table, Qt::Key_Return);
}

void PlayHandOut(CardTable& window, Input input) {
    const TableState& state = window.State();
    const ControlsModel& controls = window.Controls();
    for (int moves = 0; !controls.Scores.Visible; ++moves) {
        ASSERT_LT(moves, kMaxMoves) << "the hand did not end";
        ASSERT_EQ(state.CurrentPlayer, 0) << "the table came back with no move for the human";
        // Progress returns copies, so this snapshot stays as it was while state, a live reference,
        // changes with the move.
        const auto before = Progress(state);
        // A failed ASSERT inside a move helper returns only from the helper. The card has not been
        // played by then, so the unchanged progress below ends the loop.
        if (input == Input::Keyboard) {
            MakeHumanMoveByKeys(window);
        } else {
            MakeHumanMove(window);
        }
        // Once the scores are visible the move has plainly taken effect, so there is nothing left
        // to compare.
        if (!controls.Scores.Visible) {
            ASSERT_NE(Progress(state), before) << "the game did not answer move " << moves;
        }
    }
}

}  // namespace bsz::test
