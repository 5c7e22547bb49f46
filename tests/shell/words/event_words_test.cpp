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
    const Case cases[] = {
        {cards::Blue(9), 'B', 0, "You cannot play the Red 7 on the Blue 9."},
        {cards::Wild(), 'G', 0, "You cannot play the Red 7 on the Wild with Green in force."},
        {cards::WildDraw4(), 'B', 8, "You cannot play the Red 7 on a stack of 8 cards."},
    };
    for (const Case& c : cases) {
        state.TopCard = static_cast<int16_t>(c.Top);
        const PlayEvent refused{.Kind = PlayEventKind::CardRefused,
                                .Seat = 0,
                                .Card = cards::Red(7),
                                .Count = c.Count,
                                .Color = c.Color};
        EXPECT_EQ(EventWords(state, refused).toStdString(), c.Words);
    }
}

}  // namespace
}  // namespace bsz
