/*
 * Shows the game's message box and its text input box and checks what they display and what they
 * answer. Each test first makes a ModalAnswerer with the actions to run on the box, then calls
 * ShowGameMessage or AskText, which return once the box is closed. The actions copy the texts they
 * need into variables outside, and the test compares those after the call. Acted() confirms in
 * places that the actions really ran.
 */
#include "shell/dialogs/message_boxes.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "support/modal_answerer.h"

namespace bsz {
namespace {

TEST(GameMessageTest, YesNoBoxesAnswerByKeyAndClick) {
    struct Case {
        // The index of the button that Enter presses: 0 for Yes, 1 for No.
        int defaultButton;
        std::function<void(QMessageBox*)> act;
        BoxAnswer expected;
    };
    // Enter follows the default button, and a click on Yes overrides a default of No. Escape
    // answers No even where Yes is the default, so leaving the box never counts as consent.
    const Case cases[] = {
        {1, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, BoxAnswer::No},
        {1,
         [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); },
         BoxAnswer::Yes},
        {0, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, BoxAnswer::Yes},
        {0, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, BoxAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultButton);
        // The answerer has to exist before the box is shown, since the call that shows it does not
        // return until the box is answered.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            c.act(box);
        });
        const BoxAnswer answer =
            ShowGameMessage(nullptr, {"New Game", "Abandon this game and start a new one?",
                                      BoxButtons::YesNo, BoxIcon::Question, c.defaultButton});
        EXPECT_TRUE(answerer.Acted());
        EXPECT_EQ(answer, c.expected);
    }
}

TEST(GameMessageTest, ShowsTextAsGivenWithCarriageReturnsAsLineBreaks) {
    // The label belongs to the box, so its contents are copied out here before the Enter key
    // closes the box.
    QString shown;
    int shownHeight = 0;
    int lineSpacing = 0;
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    ModalAnswerer answerer([&](QWidget* modal) {
        // This is the object name Qt itself gives the text label of a QMessageBox.
        auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shown = label->text();
        format = label->textFormat();
        shownHeight = label->height();
        lineSpacing = label->fontMetrics().lineSpacing();
        title = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    const BoxAnswer answer =
        ShowGameMessage(nullptr, {"How to Play", "One\r\rTwo\r\nThree <b>x</b> & y", BoxButtons::Ok,
                                  BoxIcon::Information, 0});
    EXPECT_EQ(answer, BoxAnswer::Ok);
    EXPECT_EQ(title, "How to Play");
    // A lone carriage return becomes one line break and a carriage return with line feed also
    // becomes just one. The text thus has four lines: One, an empty one, Two, and Three with its
    // markup.
    EXPECT_EQ(shown, "One\n\nTwo\nThree <b>x</b> & y");
    EXPECT_EQ(format, Qt::PlainText) << "markup shows as the characters given";
    // The right characters alone do not prove the layout, so the label must also be tall enough
    // for the four lines.
    EXPECT_GE(shownHeight, 4 * lineSpacing) << "every carriage return starts a line on screen";
}

// Types any text, one character at a time, as a keyboard with the right layout would.
void Type(QWidget* field, const QString& text) {
    // Going by whole code points keeps a character such as 😈, which takes two QChar units, in a
    // single key event instead of two broken halves.
    for (const char32_t c : text.toUcs4()) {
        // The event carries the character as its text and no real key code, so characters found on
        // no common layout can be typed as well.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
    }
}

class AskTextTest : public ::testing::Test {
protected:
    // Shows the input box, lets the test fill it in, and returns the box's answer.
    std::string Ask(const std::function<void(QLineEdit*, QDialogButtonBox*)>& fill) {
        ModalAnswerer answerer([&](QWidget* modal) {
            // The offered text, prompt and title are read before fill runs, because fill changes
            // the field and closes the box. Whatever fill does must end in an answer, or AskText
            // does not return.
            offered = modal->findChild<QLineEdit*>()->text();
            prompt = modal->findChild<QLabel*>()->text();
            title = modal->windowTitle();
            fill(modal->findChild<QLineEdit*>(), modal->findChild<QDialogButtonBox*>());
        });
        std::string answer = AskText(nullptr, "Please enter your name:", "New Game", "Zoë");
        EXPECT_TRUE(answerer.Acted());
        return answer;
    }
    static void Ok(QDialogButtonBox* buttons) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    QString offered;
    QString prompt;
    QString title;
};

TEST_F(AskTextTest, ReturnsTheTextExactlyAsTyped) {
    const std::string typed = Ask([](QLineEdit* field, QDialogButtonBox* buttons) {
        // The field opens with the offered name in it, which has to go before the typing starts.
        // The new text has spaces at both ends, markup and an emoji, none of which may be trimmed
        // or changed.
        field->clear();
        Type(field, QStringLiteral("  Zoë <b>x</b> & 😈  "));
        Ok(buttons);
    });
    EXPECT_EQ(typed, "  Zoë <b>x</b> & 😈  ");
    EXPECT_EQ(offered, "Zoë");
    EXPECT_EQ(prompt, "Please enter your name:");
    EXPECT_EQ(title, "New Game");

    // 40,000 characters are more than the 32,767 a QLineEdit takes by default, so this passes only
    // where the limit was raised.
    const QString longText(40000, QLatin1Char('n'));
    const std::string pasted = Ask([&](QLineEdit* field, QDialogButtonBox* buttons) {
        field->setText(longText);
        Ok(buttons);
    });
    EXPECT_EQ(pasted, longText.toStdString()) << "a very long text is not cut";

    const std::string accepted =
        Ask([](QLineEdit* field, QDialogButtonBox*) { QTest::keyClick(field, Qt::Key_Return); });
    EXPECT_EQ(accepted, "Zoë") << "Enter accepts the offered text";
}

TEST_F(AskTextTest, CancelAnswersEmpty) {
    // Typing first shows that the Cancel button throws away what was entered as well as the
    // offered name. Escape must answer the same way.
    EXPECT_EQ(Ask([](QLineEdit* field, QDialogButtonBox* buttons) {
                  QTest::keyClicks(field, QStringLiteral("Bob"));
                  QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
              }),
              "");
    EXPECT_EQ(
        Ask([](QLineEdit* field, QDialogButtonBox*) { QTest::keyClick(field, Qt::Key_Escape); }),
        "");
}

}  // namespace
}  // namespace bsz
