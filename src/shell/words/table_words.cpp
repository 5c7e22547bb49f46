/*
 * Builds each phrase from the table state, the controls model or both, and changes neither.
 * Functions that take the state read cards, hands and seats. Those that take the controls read
 * captions, pictures and visibility, so their words follow what was last put on show. Small
 * phrases serve larger ones: PictureName and ColorLabelWords make up PlayPileWords, while CardName
 * and DrawPileAction supply HintWords.
 */
#include "shell/words/table_words.h"

#include <QStringList>
#include <algorithm>

#include "cards/colours.h"
#include "cards/letters.h"
#include "geometry/hand_window.h"
#include "play/hint.h"
#include "resources/picture_library.h"
#include "scoring/score_sheet.h"

namespace bsz {

QString CardName(const TableState& state, int card) {
    // Picture counts from 1 and CardNames from 0, so picture 1 reads entry 0. Nothing is checked
    // here: card must be a valid index into Cards.
    return QString::fromStdString(state.CardNames[state.Cards[card].Picture - 1]);
}

QString PictureName(const TableState& state, PictureId picture) {
    // The range is tested before the subtraction, since an id outside it would index outside
    // CardNames.
    if (picture < kFirstCardFacePicture || picture > kLastCardFacePicture) {
        return {};
    }
    return QString::fromStdString(state.CardNames[picture - kFirstCardFacePicture]);
}

QString HandPlace(const TableState& state, int handPos) {
    // handPos counts from 1 and is printed as given; the total is the size of seat 0's hand.
    return QStringLiteral("%1 of %2").arg(handPos).arg(state.Hands.InOrder(0).size());
}

QString PlayPileWords(const TableState& state, const ControlsModel& controls) {
    QString words = QStringLiteral("Play pile: ") + PictureName(state, controls.PlayPile.Picture);
    // A hidden label may still hold an earlier caption, so the caption is read only while the
    // label is visible.
    if (controls.ColorStatus.Visible) {
        words += QStringLiteral("; ") + ColorLabelWords(controls);
    }
    return words;
}

QString ColorLabelWords(const ControlsModel& controls) {
    // The label's caption is bracketed for the eye; the ear gets the colour's word.
    for (const CardColour& colour : kCardColours) {
        if (controls.ColorStatus.Caption == colour.Label) {
            // Word is passed with its length, so it needs no terminating zero.
            return QStringLiteral("Colour in force: ") +
                   QString::fromUtf8(colour.Word.data(),
                                     static_cast<qsizetype>(colour.Word.size()));
        }
    }
    // A caption that matches no colour's label is read as it stands.
    return QStringLiteral("Colour in force: ") +
           QString::fromStdString(controls.ColorStatus.Caption);
}

QString DrawPileWords(const ControlsModel& controls) {
    return controls.DrawPile.Look == DrawPileLook::EmptyOutline ? QStringLiteral("Draw pile, empty")
                                                                : QStringLiteral("Draw pile");
}

QString DrawPileAction(const TableState& state) {
    // The wild draw is asked about first, so its count is named even when HumanHasDrawn is set.
    if (state.TopPower == power::kWildDraw) {
        return QStringLiteral("Take the %1 cards").arg(PendingCount(state.TopDraw));
    }
    return state.HumanHasDrawn ? QStringLiteral("Pass") : QStringLiteral("Draw a card");
}

QString CountOnHumanWords(int count) {
    return QStringLiteral("%1 cards wait: answer or draw.").arg(count);
}

QString DirectionWords(const ControlsModel& controls) {
    return controls.CCWVisible ? QStringLiteral("Play goes counter-clockwise")
                               : QStringLiteral("Play goes clockwise");
}

QString SeatWords(const TableState& state, const ControlsModel& controls, int seat) {
    // The state is indexed by seat but the controls by slot, so the seat's slot has to be looked
    // up first.
    const int slot = state.Players[seat].Slot;
    const QString count = QString::fromStdString(controls.HowMany[slot].Caption);
    QString words =
        QString::fromStdString(controls.PlayerName[slot].Caption) + QStringLiteral(": ") + count +
        (count == QStringLiteral("1") ? QStringLiteral(" card") : QStringLiteral(" cards"));
    // Out is tested first, so a seat that has left the hand is not also called the one playing.
    // CurrentPlayer alone does not show that play is going on, hence the two tests beside it.
    if (state.Players[seat].Out) {
        words += QStringLiteral(", out of the hand");
    } else if (state.GameInProgress && !state.HandOver && state.CurrentPlayer == seat) {
        words += QStringLiteral(", playing now");
    }
    return words;
}

QString SheetLineWords(const SheetLine& line) {
    QString name;
    QStringList numbers;
    QStringList texts;
    // One pass gathers both readings: texts holds every column for the heading, name and numbers
    // hold the parts of a player's line. simplified() strips the padding around a printed text.
    for (const SheetText& text : line) {
        const QString printed = QString::fromStdString(text.Text).simplified();
        texts << printed;
        if (text.Column == kSheetNameColumn) {
            name = printed;
        } else if (text.Column == kSheetHandColumn) {
            numbers << QStringLiteral("this hand ") + printed;
        } else if (text.Column == kSheetScoreColumn) {
            numbers << QStringLiteral("total ") + printed;
        }
    }
    // The heading is read as printed: it names the columns itself.
    if (line.empty() || line.front().Text == "Player") {
        return texts.join(QLatin1Char(' ')).simplified();
    }
    // A line without figures is read as the name alone, with no colon after it.
    return numbers.isEmpty() ? name
                             : name + QStringLiteral(": ") + numbers.join(QStringLiteral(", "));
}

QString HintWords(const TableState& state, const ControlsModel& controls) {
    const HintMark& hint = controls.Hint;
    switch (hint.Place) {
        case HintPlace::Card: {
            const int row = std::max<int>(state.Players[0].ScrollRow, 1);
            // Display counts from 0 within the window: with row 2 on top the first place is 4, so
            // Display 2 means hand position 6.
            const int handPos = FirstPlaceShown(row) + hint.Display;
            return QStringLiteral("Hint: play the ") + CardName(state, state.Hands.At(0, handPos));
        }
        case HintPlace::CardScroller:
            // The card to scroll to is not in view, so it is worked out again from the present
            // state.
            return QStringLiteral("Hint: scroll your hand to the ") +
                   CardName(state, ChooseHint(state).Card);
        case HintPlace::DrawPile: {
            QString action = DrawPileAction(state);
            // The action now stands inside a sentence, so "Draw a card" becomes "draw a card".
            // DrawPileAction returns some text on every path, so there is a first letter to
            // change.
            action[0] = action[0].toLower();
            return QStringLiteral("Hint: ") + action;
        }
        case HintPlace::None:
            break;
    }
    return {};
}

}  // namespace bsz
