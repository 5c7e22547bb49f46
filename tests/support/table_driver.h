// Plays the main window as a player does: answers whatever modal window the game puts up,
// and makes the human's moves by double-clicks on the table. Shared by the tests that run
// a real game through the window.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <utility>

#include "geometry/layout.h"

class QWidget;

namespace bsz {

class CardTable;

namespace test {

// The centre of a control's place on the table, in the table widget's pixels.
QPoint PixelOf(const layout::Rect& twips);

// The speech balloon standing now, or null.
QWidget* StandingBalloon();

// How a test answers the game: with the mouse, or with keys sent to the focused widget.
enum class Input { Mouse, Keyboard };

// For as long as it lives, answers every modal window that comes up, from that window's
// own event loop: a message box with its default button, the name box with the name, the
// Select Deal box with the text given to TypeDeal, the deal count with OK, the colour
// with one of its buttons, the victim with the last line and OK. Speech balloons are left
// to close by their own timer. A window it does not know fails the test and is rejected,
// so the game goes on. The keyboard gives the same answers as the mouse.
class AnswerEveryModal {
public:
    explicit AnswerEveryModal(QString name = QStringLiteral("Tester"), Input input = Input::Mouse);

    // What was answered, in order: the message boxes by title, the dialogs by kind
    // ("Name", "Deal", "DealHowMany", "NewColor", "GetEm", "PickNumber").
    const QStringList& Answered() const { return answered_; }
    // The text typed into the Select Deal box from now on, as into the name box.
    void TypeDeal(QString typed) { deal_ = std::move(typed); }

private:
    void Poll();
    void Answer(QWidget& modal);
    void AnswerByKeys(QWidget& modal);

    QString name_;
    QString deal_;
    Input input_;
    QStringList answered_;
    QPointer<QWidget> last_;
    int colorTurn_ = 0;
    QTimer poll_;
};

// Fast, no table talk, the cards shown at the end of the hand: set in the stored options
// before a window reads them, so a game through the window runs at its quickest.
void StoreQuickOptions();

// Gives the main window the activation back, as a window manager does when a dialog or a
// balloon closes; the offscreen platform leaves no window active then.
void Reactivate(QWidget& window);

// One move of the human by double-clicks, as a player makes it: the first card of his hand
// that the rules accept, scrolled into view with his scroll bar; otherwise the draw pile
// (to draw, or to pass after drawing). Returns when the game hands the table back.
void MakeHumanMove(CardTable& window);
// The same move by keys sent to the table, which must hold the focus: Home, Right to the
// card and Enter, or D for the draw pile.
void MakeHumanMoveByKeys(CardTable& window);

// Makes the human's moves until the score sheet comes up. Fails the test when a move
// changes nothing or the hand goes on past any hand's length.
void PlayHandOut(CardTable& window, Input input = Input::Mouse);

}  // namespace test
}  // namespace bsz
