// The log's sentences: the human is "you" with the verb to match, a computer seat goes by
// its name, and counts and scores read as the table shows them.
#include "shell/words/event_words.h"

#include <gtest/gtest.h>

#include "cards/card_kinds.h"
#include "cards/catalog.h"
#include "cards/player_name.h"
#include "sim/auto_play.h"
#include "support/cards.h"
#include "support/play_ledger.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

// The catalog must be built first, because events carry only card numbers and the words take the
// card's name from the table. NumOppos leaves out seat 0, so 2 opponents means that seats 0 to 2
// need names.
TEST(EventWordsTest, EachEventReadsAsOnePlainSentence) {
    TableState state;
    BuildCatalog(state);
    state.NumOppos = 2;
    state.Players[0].Name = FixedName("Tester");
    state.Players[1].Name = FixedName("Alice");
    state.Players[2].Name = FixedName("Bob");
    struct Case {
        PlayEvent Event;
        const char* Words;
    };
    // Count changes its meaning with the kind: the cards left in hand after CardPlayed, where 3
    // adds nothing and 1 adds "one card left", but the cards taken in CardsDrawn. Before holds
    // what the same draw already gave, so Count 3 with Before 5 reads "3 cards more, 8 in all".
    // The deal number 4294967295 is the largest 32-bit unsigned value and would turn negative in a
    // signed 32-bit integer.
    const Case cases[] = {
        {{.Kind = PlayEventKind::GameStarted, .Deal = 4294967295},
         "Deal 4294967295 starts a new game."},
        {{.Kind = PlayEventKind::CardPlayed,
          .Seat = 0,
          .Card = cards::Red(5, Copy::Second),
          .Count = 3},
         "You play the Red 5."},
        {{.Kind = PlayEventKind::CardPlayed,
          .Seat = 1,
          .Card = cards::Red(5, Copy::Second),
          .Count = 1},
         "Alice plays the Red 5: one card left."},
        {{.Kind = PlayEventKind::ColorNamed, .Seat = 2, .Color = 'Y'}, "Bob names Yellow."},
        {{.Kind = PlayEventKind::CardsDrawn,
          .Seat = 1,
          .Other = 0,
          .Count = 4,
          .Draw = DrawCause::Attack},
         "Alice draws 4 cards, forced by you."},
        {{.Kind = PlayEventKind::CardsDrawn,
          .Seat = 0,
          .Count = 1,
          .Draw = DrawCause::NothingToPlay},
         "You have nothing to play and draw a card."},
        {{.Kind = PlayEventKind::StackPassed,
          .Seat = 0,
          .Other = 1,
          .Card = cards::HolyDefender,
          .Count = 12},
         "You pass the stack of 12 cards on to Alice."},
        {{.Kind = PlayEventKind::LuckSpared, .Seat = 0},
         "The Luck o' the Irish spares you a card."},
        {{.Kind = PlayEventKind::DroppedOut,
          .Seat = 2,
          .Other = 1,
          .Count = 3,
          .Drop = DropCause::Mad},
         "Bob is out of the hand (Alice's M.A.D.) with 3 cards to score."},
        {{.Kind = PlayEventKind::HandExposed, .Seat = 0}, "Your hand is laid open."},
        {{.Kind = PlayEventKind::HandScored, .Seat = 1, .Total = 12.5, .Score = 1084.5},
         "Alice: 12.5 this hand, 1084.5 in all."},
        // A name that ends in a full stop ends its sentence.
        {{.Kind = PlayEventKind::CardPlayed, .Seat = 2, .Card = cards::Mad, .Count = 4},
         "Bob plays the M.A.D."},
        {{.Kind = PlayEventKind::FirstCard, .Card = cards::Mad}, "The first card is the M.A.D."},
        // Nobody played the first card: it forces its draw itself.
        {{.Kind = PlayEventKind::CardsDrawn, .Seat = 0, .Count = 4, .Draw = DrawCause::FirstCard},
         "You draw 4 cards, forced by the first card."},
        // The rest of a draw that a reshuffle broke in two.
        {{.Kind = PlayEventKind::CardsDrawn,
          .Seat = 1,
          .Other = 0,
          .Count = 3,
          .Draw = DrawCause::Attack,
          .Before = 5},
         "Alice draws 3 cards more, 8 in all."},
        {{.Kind = PlayEventKind::Reversed, .Count = -1},
         "Play turns round and now runs clockwise."},
        {{.Kind = PlayEventKind::Reversed, .Count = 1},
         "Play turns round and now runs counter-clockwise."},
    };
    // Converting to std::string makes the comparison one of contents, not of pointers, and lets a
    // failure print both sentences.
    for (const Case& c : cases) {
        EXPECT_EQ(EventWords(state, c.Event).toStdString(), c.Words);
    }
}

// Words every event of a game as the log does, and checks that each line names the seats
// the ledger found behind it.
class WordingLedger : public test::LedgerPlatform {
public:
    // The table is held by reference, so it must outlive the ledger. Each event is worded from the
    // table as it stands at the moment of the report.
    WordingLedger(uint64_t seed, const TableState& state)
        : LedgerPlatform(seed, state), state_(state) {}

    void Report(const PlayEvent& e) override {
        // The base class gets the event first, so this override takes nothing away from what the
        // ledger does with it.
        LedgerPlatform::Report(e);
        const QString line = EventWords(state_, e);
        ++Lines;
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(line.isEmpty());
        // "Somebody" is the name of no seat, so no line of a played game may contain it. Two full
        // stops in a row would mean that a name such as "M.A.D." ended a sentence which then added
        // its own stop.
        EXPECT_FALSE(line.contains(QStringLiteral("Somebody")));
        EXPECT_FALSE(line.contains(QStringLiteral("..")));
        if (NamesItsSeatFirst(e)) {
            EXPECT_TRUE(line.startsWith(Name(e.Seat, true)));
        }
        // Only the first part of a draw states its cause. The rest of a broken draw has Before
        // above 0 and reads like "Alice draws 3 cards more, 8 in all.", so looking for ", forced
        // by" there would fail.
        if (e.Kind == PlayEventKind::CardsDrawn && e.Before == 0) {
            if (e.Draw == DrawCause::Attack) {
                // The whole ending is compared, full stop included, so the attacker in Other must
                // be the last thing named: ", forced by you." when it is seat 0.
                EXPECT_TRUE(line.endsWith(QStringLiteral(", forced by ") + Name(e.Other, false) +
                                          QStringLiteral(".")));
            } else if (e.Draw == DrawCause::FirstCard) {
                EXPECT_TRUE(line.endsWith(QStringLiteral(", forced by the first card.")));
            }
        }
    }

    // The checks in Report pass unnoticed if no event ever arrives; this count lets the test prove
    // that they ran.
    int Lines = 0;

private:
    // Lists the kinds whose sentence must open with the seat. Others may open differently, as "The
    // Luck o' the Irish spares you a card." or "Hand 1 of a new Brimstone game" do. A kind added
    // later falls to the default and its opening goes unchecked until it is listed here.
    static bool NamesItsSeatFirst(const PlayEvent& e) {
        switch (e.Kind) {
            case PlayEventKind::CardPlayed:
            case PlayEventKind::ColorNamed:
            case PlayEventKind::StackPassed:
            case PlayEventKind::StackCancelled:
            case PlayEventKind::Passed:
            case PlayEventKind::Skipped:
            case PlayEventKind::DroppedOut:
            case PlayEventKind::LastSeatIn:
            case PlayEventKind::HandWon:
            case PlayEventKind::HandScored:
                return true;
            case PlayEventKind::CardsDrawn:
                // A draw with the cause PennState is exempt from the opening rule; every other
                // draw must begin with the seat that draws.
                return e.Draw != DrawCause::PennState;
            default:
                return false;
        }
    }

    // Builds the expected name apart from EventWords, so the two can disagree. Seat 0 is "You" at
    // the start of a sentence and "you" inside it, while a computer seat reads the same in both
    // places. Names are stored as FixedName makes them, hence the trimming before the comparison.
    QString Name(int seat, bool first) const {
        if (seat == 0) {
            return first ? QStringLiteral("You") : QStringLiteral("you");
        }
        return QString::fromStdString(TrimmedName(state_.Players[seat].Name));
    }

    const TableState& state_;
};

// The settings that make one game repeatable; the same seed goes to the ledger and to the random
// numbers of the play.
struct DigestGame {
    int NumOppos;
    bool Sissy;
    uint64_t Seed;
};

// The checks on the words run inside WordingLedger::Report while the game is played. What remains
// here is to show that the game reached its end and gave more than 100 lines. Table, controls and
// random numbers are new for each game, so neither game depends on the other.
TEST(EventWordsTest, TheLogOfEachDigestGameNamesTheRightSeats) {
    for (const DigestGame& game : {DigestGame{3, false, 20261222}, DigestGame{7, true, 42}}) {
        TableState state;
        ControlsModel controls;
        WordingLedger ui(game.Seed, state);
        Random rnd(game.Seed);
        GameContext ctx{state, controls, ui, rnd};
        sim::PrepareTable(state, game.NumOppos, game.Sissy, 1);
        const sim::GameReport report = sim::PlayWholeGame(ctx, ui, 100000, [] {});
        EXPECT_TRUE(report.Ended);
        EXPECT_GT(ui.Lines, 100);
    }
}

// A refused card names itself and what it was laid on: the card in force, with the colour
// named for a wild card, or the stack it did not answer.
TEST(EventWordsTest, ARefusedCardSaysWhichCardOnWhat) {
    TableState state;
    BuildCatalog(state);
    state.NumOppos = 2;
    struct Case {
        int Top;
        char Color;
        int Count;
        const char* Words;
    };
    // A Count above 0 selects the stack wording, which names neither the top card nor the colour:
    // 8 gives "on a stack of 8 cards". With Count 0 the colour is mentioned for the Wild, but not
    // for the Blue 9, whose own colour is the one in force.
    const Case cases[] = {
        {cards::Blue(9), 'B', 0, "You cannot play the Red 7 on the Blue 9."},
        {cards::Wild(), 'G', 0, "You cannot play the Red 7 on the Wild with Green in force."},
        {cards::WildDraw4(), 'B', 8, "You cannot play the Red 7 on a stack of 8 cards."},
    };
    for (const Case& c : cases) {
        // The event carries the refused card, the colour and the stack, but not the card it was
        // laid on. That one is read from the table, so TopCard must be set before the wording.
        state.TopCard = static_cast<int16_t>(c.Top);
        const PlayEvent refused{.Kind = PlayEventKind::CardRefused,
                                .Seat = 0,
                                .Card = cards::Red(7),
                                .Count = c.Count,
                                .Color = c.Color};
        EXPECT_EQ(EventWords(state, refused).toStdString(), c.Words);
    }
    // A card whose name ends in a full stop ends the sentence with it.
    state.TopCard = static_cast<int16_t>(cards::Mad);
    // The colour is the M.A.D.'s own, so no "in force" phrase follows the name and its full stop
    // stays at the end.
    const PlayEvent onMad{.Kind = PlayEventKind::CardRefused,
                          .Seat = 0,
                          .Card = cards::Red(7),
                          .Color = state.Cards[cards::Mad].Color};
    EXPECT_EQ(EventWords(state, onMad).toStdString(), "You cannot play the Red 7 on the M.A.D.");
}

// The first line of each hand says which game it belongs to, and the end of a game who
// won it.
TEST(EventWordsTest, HandsNameTheirGameAndTheGameItsWinners) {
    TableState state;
    BuildCatalog(state);
    state.NumOppos = 2;
    state.Players[0].Name = FixedName("Tester");
    state.Players[1].Name = FixedName("Alice");
    struct Case {
        bool Sissy;
        int HandNumber;
        PlayEvent Event;
        const char* Words;
    };
    // Hand 1 is called new and states the points to reach; hands 4 and 9 do neither. For GameWon,
    // Count is the number of winners: 1 gives "wins", 2 gives "share the win". A score shows its
    // fraction only when it has one, as 12.5 against 340.
    const Case cases[] = {
        {false,
         1,
         {.Kind = PlayEventKind::HandDealt, .Seat = 1, .Count = 7},
         "Hand 1 of a new Brimstone game, to 1000 points: Alice deals 7 cards to each player."},
        {true,
         1,
         {.Kind = PlayEventKind::HandDealt, .Seat = 0, .Count = 7},
         "Hand 1 of a new Sissy game, to 500 points: You deal 7 cards to each player."},
        {true,
         4,
         {.Kind = PlayEventKind::HandDealt, .Seat = 1, .Count = 7},
         "Hand 4 of the Sissy game: Alice deals 7 cards to each player."},
        {false,
         9,
         {.Kind = PlayEventKind::HandDealt, .Seat = 1, .Count = 12},
         "Hand 9 of the Brimstone game: Alice deals 12 cards to each player."},
        {false,
         9,
         {.Kind = PlayEventKind::GameWon, .Seat = 1, .Count = 1, .Score = 340},
         "Alice wins the game with 340 points."},
        {false,
         9,
         {.Kind = PlayEventKind::GameWon, .Seat = 0, .Count = 2, .Score = 12.5},
         "You share the win of the game with 12.5 points."},
    };
    for (const Case& c : cases) {
        // The kind of game, the points to reach and the hand's number are not in the event, so
        // they must stand in the table before EventWords is called.
        state.SissyGame = c.Sissy;
        state.WinningScore = static_cast<int16_t>(c.Sissy ? 500 : 1000);
        state.HandNumber = static_cast<int16_t>(c.HandNumber);
        EXPECT_EQ(EventWords(state, c.Event).toStdString(), c.Words);
    }
}

}  // namespace
}  // namespace bsz
