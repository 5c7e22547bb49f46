// The log's sentences: the human is "you" with the verb to match, a computer seat goes by
// its name, and counts and scores read as the table shows them.
#include "shell/words/event_words.h"

#include <gtest/gtest.h>

#include "cards/card_kinds.h"
#include "cards/catalog.h"
#include "cards/player_name.h"
#include "support/cards.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventWords(state, c.Event).toStdString(), c.Words);
    }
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
        state.SissyGame = c.Sissy;
        state.WinningScore = static_cast<int16_t>(c.Sissy ? 500 : 1000);
        state.HandNumber = static_cast<int16_t>(c.HandNumber);
        EXPECT_EQ(EventWords(state, c.Event).toStdString(), c.Words);
    }
}

}  // namespace
}  // namespace bsz
