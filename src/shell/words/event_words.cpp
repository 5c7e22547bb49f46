/*
 * Turns one event of play into one English sentence, ready to be shown or spoken. EventWords picks
 * the sentence by the event's kind and fills it from small helpers that word seats, verbs, cards
 * and points, so that seat 0 is addressed as "you" and the other seats are named. The event's
 * Count, Other and Color mean different things from kind to kind: Count may be a number of cards,
 * the sign of a direction or a number of winners. Names, card numbers, the top card and the hand
 * number are read from the table state, so that state must still match the event when the words
 * are made. Nothing here changes the state or keeps anything between calls.
 */
#include "shell/words/event_words.h"

#include "cards/colours.h"
#include "cards/player_name.h"
#include "scoring/score_sheet.h"
#include "shell/words/table_words.h"

namespace bsz {
namespace {

// Seats run from 0, the human, up to and including NumOppos: with 3 opponents, 0 to 3 are seats
// and -1 and 4 are not. Who relies on this before it indexes Players.
bool IsSeat(const TableState& state, int seat) { return seat >= 0 && seat <= state.NumOppos; }

// The seat as the subject of a sentence: "You" for the human.
QString Who(const TableState& state, int seat) {
    if (seat == 0) {
        return QStringLiteral("You");
    }
    return IsSeat(state, seat) ? QString::fromStdString(TrimmedName(state.Players[seat].Name))
                               : QStringLiteral("Somebody");
}

// The seat inside a sentence: "you" for the human.
QString WhoWithin(const TableState& state, int seat) {
    return seat == 0 ? QStringLiteral("you") : Who(state, seat);
}

// The possessive for use inside a sentence; a caller that opens a sentence with it passes it
// through Capitalised.
QString Whose(const TableState& state, int seat) {
    return seat == 0 ? QStringLiteral("your") : Who(state, seat) + QStringLiteral("'s");
}

// The verb after Who: "you draw", "Alice draws".
QString Does(int seat, const char* plain, const char* third) {
    // Every seat but 0 takes the third person, which also fits the "Somebody" that Who gives for a
    // number that is no seat.
    return QString::fromLatin1(seat == 0 ? plain : third);
}

// A sentence ending in a name that ends in its own full stop ("the M.A.D.") takes no
// second one.
QString Ended(const QString& text) {
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) {
        // The text is a copy, so the caller's string stays as it was. The check for empty text
        // comes first because there is no character 0 to replace then.
        text[0] = text[0].toUpper();
    }
    return text;
}

// The card inside a sentence: "the Red 7".
QString TheCard(const TableState& state, int card) {
    // Cards are numbered from 1, so 0 and numbers past kCardCount get a neutral wording and never
    // reach CardName.
    if (card < 1 || card > kCardCount) {
        return QStringLiteral("a card");
    }
    return QStringLiteral("the ") + CardName(state, card);
}

// Fits after a verb or "of": 1 gives "a card", 4 gives "4 cards", and 0 gives "0 cards".
QString Cards(int count) {
    return count == 1 ? QStringLiteral("a card") : QStringLiteral("%1 cards").arg(count);
}

// As the score sheet prints them, without the sheet's padding.
QString Points(double value) { return QString::fromStdString(SheetNumber(value)).trimmed(); }
// With both overloads a float reaches SheetNumber without being widened first. An integer argument
// would be ambiguous between the two, so it must be cast by the caller.
QString Points(float value) { return QString::fromStdString(SheetNumber(value)).trimmed(); }

QString Drawn(const TableState& state, const PlayEvent& e) {
    const QString who = Who(state, e.Seat);
    const QString draws = Does(e.Seat, "draw", "draws");
    const QString cards = Cards(e.Count);
    // The rest of a draw that a reshuffle broke: its cause was told with its first part.
    if (e.Before > 0) {
        // The total is what came before plus this part: Before 2 and Count 3 for the human read
        // "You draw 3 cards more, 5 in all."
        return QStringLiteral("%1 %2 %3 more, %4 in all.")
            .arg(who, draws, cards)
            .arg(e.Before + e.Count);
    }
    switch (e.Draw) {
        case DrawCause::NothingToPlay:
            return QStringLiteral("%1 %2 nothing to play and %3 %4.")
                .arg(who, Does(e.Seat, "have", "has"), draws, cards);
        case DrawCause::Attack:
            // This sentence ends in a seat's name, which may bring its own full stop, hence Ended.
            // The causes below end in fixed words and carry theirs in the text.
            return Ended(QStringLiteral("%1 %2 %3, forced by %4")
                             .arg(who, draws, cards, WhoWithin(state, e.Other)));
        case DrawCause::Spreader:
            // A negative Other means that no seat stands behind the Spreader: it was turned up.
            // Otherwise Other is the seat whose Spreader it is.
            return e.Other < 0 ? QStringLiteral("%1 %2 %3 for the Spreader turned up.")
                                     .arg(who, draws, cards)
                               : QStringLiteral("%1 %2 %3 from %4 Spreader.")
                                     .arg(who, draws, cards, Whose(state, e.Other));
        case DrawCause::PennState:
            // The owner of the Penn State opens the sentence and the drawing seat comes later, so
            // the usual subject is not used. With Other 0 and Alice drawing 5: "Your Penn State
            // sends the Spreader back: Alice draws 5 cards."
            return QStringLiteral("%1 Penn State sends the Spreader back: %2 %3 %4.")
                .arg(Capitalised(Whose(state, e.Other)), WhoWithin(state, e.Seat), draws, cards);
        case DrawCause::StackSplit:
            return QStringLiteral("%1 %2 %3, half of the stack AIDS split.").arg(who, draws, cards);
        case DrawCause::FirstCard:
            return QStringLiteral("%1 %2 %3, forced by the first card.").arg(who, draws, cards);
        // These causes add nothing to tell and leave the switch for the plain sentence at the end.
        case DrawCause::Chosen:
        case DrawCause::None:
            break;
    }
    return QStringLiteral("%1 %2 %3.").arg(who, draws, cards);
}

// Gives a phrase without a closing stop, since DroppedOut sets it in brackets in mid-sentence.
QString DropReason(const TableState& state, const PlayEvent& e) {
    switch (e.Drop) {
        case DropCause::Quitter:
            return Whose(state, e.Other) + QStringLiteral(" Quitter");
        case DropCause::Mad:
            // When Other is the dropped seat itself, the card was its own: both 0 gives "your own
            // M.A.D.", while Other 2 gives that seat's name with "'s M.A.D."
            return e.Other == e.Seat ? Whose(state, e.Seat) + QStringLiteral(" own M.A.D.")
                                     : Whose(state, e.Other) + QStringLiteral(" M.A.D.");
        case DropCause::AidsOnQuitter:
            return QStringLiteral("AIDS against the Quitter");
        case DropCause::FirstCard:
            return QStringLiteral("the card turned up");
        case DropCause::None:
            break;
    }
    // Keeps the brackets in DroppedOut from standing empty when no cause was recorded.
    return QStringLiteral("dropped");
}

// Which of the two games the hand belongs to: "the Sissy game", and for the first hand
// "a new Brimstone game, to 1000 points".
QString GameKind(const TableState& state) {
    const QString game =
        state.SissyGame ? QStringLiteral("Sissy game") : QStringLiteral("Brimstone game");
    if (state.HandNumber == 1) {
        return QStringLiteral("a new %1, to %2 points").arg(game).arg(state.WinningScore);
    }
    return QStringLiteral("the ") + game;
}

QString DroppedOut(const TableState& state, const PlayEvent& e) {
    return QStringLiteral("%1 %2 out of the hand (%3) with %4 to score.")
        .arg(Who(state, e.Seat), Does(e.Seat, "are", "is"), DropReason(state, e), Cards(e.Count));
}

// What the refused card was laid on: the stack it did not answer, or the card in force
// with the colour named for it when that is not its own.
QString RefusedOn(const TableState& state, const PlayEvent& e) {
    if (e.Count > 0) {
        return QStringLiteral("a stack of ") + Cards(e.Count);
    }
    // The top card comes from the state and not from the event, so the answer is right only while
    // the card that caused the refusal still lies on top.
    const int top = state.TopCard;
    // TheCard has the same check, but here it also guards the index into Cards below.
    if (top < 1 || top > kCardCount) {
        return QStringLiteral("the pile");
    }
    QString card = TheCard(state, top);
    const CardColour* colour = ColourOf(e.Color);
    // The colour is added only when it tells something new: not when Color stands for no known
    // colour, nor when it is the card's own.
    if (colour == nullptr || state.Cards[top].Color == e.Color) {
        return card;
    }
    return QStringLiteral("%1 with %2 in force")
        .arg(card,
             QString::fromUtf8(colour->Word.data(), static_cast<qsizetype>(colour->Word.size())));
}

}  // namespace

// Each kind returns from its own case. A seat number out of range is harmless here, as the subject
// then reads "Somebody".
QString EventWords(const TableState& state, const PlayEvent& e) {
    const QString who = Who(state, e.Seat);
    switch (e.Kind) {
        case PlayEventKind::GameStarted:
            // Deal 0 stands for a game without a deal number to tell.
            return e.Deal == 0 ? QStringLiteral("A new game starts.")
                               : QStringLiteral("Deal %1 starts a new game.").arg(e.Deal);
        // The hand number is filled in first and the text after it in one call, so a percent sign
        // in a player's name is not taken for a place marker.
        case PlayEventKind::HandDealt:
            // Every hand says which game it belongs to; the first one also that a new game
            // has begun below the last one's lines, and how far it goes.
            return QStringLiteral("Hand %1 of %2: %3 %4 %5 to each player.")
                .arg(state.HandNumber)
                .arg(GameKind(state), who, Does(e.Seat, "deal", "deals"), Cards(e.Count));
        case PlayEventKind::FirstCard:
            return Ended(QStringLiteral("The first card is %1").arg(TheCard(state, e.Card)));
        case PlayEventKind::CardPlayed: {
            const QString played =
                QStringLiteral("%1 %2 %3")
                    .arg(who, Does(e.Seat, "play", "plays"), TheCard(state, e.Card));
            // Here Count is what the player still holds after the card. Ended is needed only for
            // the other ending, where the card's name comes last.
            return e.Count == 1 ? played + QStringLiteral(": one card left.") : Ended(played);
        }
        case PlayEventKind::ColorNamed: {
            const CardColour* colour = ColourOf(e.Color);
            const QString word =
                colour != nullptr ? QString::fromUtf8(colour->Word.data(),
                                                      static_cast<qsizetype>(colour->Word.size()))
                                  : QStringLiteral("a colour");
            return QStringLiteral("%1 %2 %3.").arg(who, Does(e.Seat, "name", "names"), word);
        }
        case PlayEventKind::StackRaised:
            return QStringLiteral("The stack grows to %1.").arg(Cards(e.Count));
        case PlayEventKind::StackPassed:
            // A Count above 0 is the size of the stack handed on; with 0 there is no stack and it
            // is the Quitter that moves. Count 4 from Alice to the human reads "Alice passes the
            // stack of 4 cards on to you."
            return e.Count > 0 ? Ended(QStringLiteral("%1 %2 the stack of %3 on to %4")
                                           .arg(who, Does(e.Seat, "pass", "passes"), Cards(e.Count),
                                                WhoWithin(state, e.Other)))
                               : Ended(QStringLiteral("%1 %2 the Quitter on to %3")
                                           .arg(who, Does(e.Seat, "pass", "passes"),
                                                WhoWithin(state, e.Other)));
        case PlayEventKind::StackCancelled:
            return QStringLiteral("%1 %2 the stack of %3.")
                .arg(who, Does(e.Seat, "cancel", "cancels"), Cards(e.Count));
        case PlayEventKind::CardsDrawn:
            return Drawn(state, e);
        case PlayEventKind::LuckSpared:
            return QStringLiteral("The Luck o' the Irish spares %1 a card.")
                .arg(WhoWithin(state, e.Seat));
        case PlayEventKind::Passed:
            return QStringLiteral("%1 %2.").arg(who, Does(e.Seat, "pass", "passes"));
        case PlayEventKind::Skipped:
            return QStringLiteral("%1 %2 skipped.").arg(who, Does(e.Seat, "are", "is"));
        // Only the sign of Count matters: negative is clockwise, anything else counter-clockwise.
        case PlayEventKind::Reversed:
            // As the arrows on the table show it: seat numbers rise counter-clockwise.
            return e.Count < 0 ? QStringLiteral("Play turns round and now runs clockwise.")
                               : QStringLiteral("Play turns round and now runs counter-clockwise.");
        case PlayEventKind::DroppedOut:
            return DroppedOut(state, e);
        case PlayEventKind::HandExposed:
            return Capitalised(Whose(state, e.Seat)) + QStringLiteral(" hand is laid open.");
        case PlayEventKind::Reshuffled:
            return QStringLiteral("The played cards are shuffled into a new draw pile of %1.")
                .arg(Cards(e.Count));
        case PlayEventKind::DrawPileEmpty:
            return QStringLiteral("No cards are left to draw.");
        case PlayEventKind::HandBlocked:
            return QStringLiteral("Nobody can play and nothing is left to draw: the hand ends.");
        case PlayEventKind::TurnLimit:
            return QStringLiteral("The hand has gone on too long and ends here.");
        case PlayEventKind::BastardCards:
            return QStringLiteral("%1 %2 all four Bastard Cards.")
                .arg(who, Does(e.Seat, "hold", "holds"));
        case PlayEventKind::LastSeatIn:
            return QStringLiteral("%1 %2 the last one left in the hand.")
                .arg(who, Does(e.Seat, "are", "is"));
        case PlayEventKind::HandWon:
            return QStringLiteral("%1 %2 the hand.").arg(who, Does(e.Seat, "win", "wins"));
        case PlayEventKind::HandScored:
            // Total is this hand's result and Score the sum so far. The cast selects the float
            // overload of Points whatever type Score has.
            return QStringLiteral("%1: %2 this hand, %3 in all.")
                .arg(who, Points(e.Total), Points(static_cast<float>(e.Score)));
        case PlayEventKind::CardRefused:
            return Ended(QStringLiteral("%1 cannot play %2 on %3")
                             .arg(who, TheCard(state, e.Card), RefusedOn(state, e)));
        case PlayEventKind::GameWon:
            // Count is the number of winners: above 1 the win is told as shared, and this sentence
            // still names just the one seat.
            return QStringLiteral("%1 %2 with %3 points.")
                .arg(who,
                     e.Count > 1
                         ? Does(e.Seat, "share the win of the game", "shares the win of the game")
                         : Does(e.Seat, "win the game", "wins the game"),
                     Points(static_cast<float>(e.Score)));
    }
    // Reached only by a kind that has no case above; the caller then gets an empty string.
    return {};
}

}  // namespace bsz
