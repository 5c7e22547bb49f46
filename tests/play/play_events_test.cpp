// The events of play the core reports: what each move reports, and over whole games that
// the reports account for every card that enters or leaves a hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <vector>

#include "effects/forced_draws.h"
#include "effects/play_card.h"
#include "game/draw_pile.h"
#include "play/deal.h"
#include "play/human_turn.h"
#include "play/turn_loop.h"
#include "scoring/score_hand.h"
#include "sim/auto_play.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {

// Found by GoogleTest next to the type, so that a failure shows the event's fields.
void PrintTo(const PlayEvent& e, std::ostream* out);
// The enums are cast to int so that they print as plain numbers.
void PrintTo(const PlayEvent& e, std::ostream* out) {
    *out << "{kind " << static_cast<int>(e.Kind) << ", seat " << e.Seat << ", other " << e.Other
         << ", card " << e.Card << ", count " << e.Count << ", draw " << static_cast<int>(e.Draw)
         << ", drop " << static_cast<int>(e.Drop) << ", total " << e.Total << "}";
}

namespace {

namespace cards = test::cards;
using cards::Copy;

// The expected report of a draw. The seat that caused it goes into Other, and by is -1 when no
// other seat did, as when a player draws for want of a playable card.
PlayEvent Drawn(int seat, int count, DrawCause cause, int by) {
    return {.Kind = PlayEventKind::CardsDrawn,
            .Seat = seat,
            .Other = by,
            .Count = count,
            .Draw = cause};
}

// The count is the number of cards the seat still held when it went out, and by is the seat whose
// card did it, or -1 if nobody played one.
PlayEvent Dropped(int seat, int count, DropCause cause, int by) {
    return {.Kind = PlayEventKind::DroppedOut,
            .Seat = seat,
            .Other = by,
            .Count = count,
            .Drop = cause};
}

// For events that carry a seat and nothing else; the other fields keep their defaults.
PlayEvent OfSeat(PlayEventKind kind, int seat) { return {.Kind = kind, .Seat = seat}; }

// Seats a table with three opponents, seats 0 to 3 with the human at 0, and a red 5 to play on.
// Tests deal hands with Give, move with Play and compare what the fake platform gathered in
// ui.Reported.
class PlayEventsTest : public test::TableFixture {
protected:
    void SetUp() override {
        StartPlay(3, 2, cards::Red(5, Copy::Second));
        controls.Talk.Checked = false;
    }

    // Makes the seat the current player first, so a test can let seats move in whatever order it
    // needs. ResolvePending then settles what the card started, unless the seat concerned holds a
    // card that can answer; in that case the count waits for the next Play.
    void Play(int card, int seat) {
        state.CurrentPlayer = static_cast<int16_t>(seat);
        PlayCard(ctx, card, seat);
        ResolvePending(ctx);
    }

    // Picks one kind out of everything reported so far, in order. Reports pile up across moves, so
    // a test with several parts clears ui.Reported between them.
    std::vector<PlayEvent> Of(PlayEventKind kind) const { return ui.ReportedOf(kind); }

    // The cards come off the draw pile next, in this order.
    void PutOnTop(std::initializer_list<int> cards) {
        std::vector<int16_t> pile(cards.begin(), cards.end());
        // The chosen cards leave the pile before the rest is read, or they would be in it twice.
        for (int n : cards) {
            TakeFromPile(n);
        }
        // A span owns nothing, so the remaining cards are copied into the vector before ClearPile
        // empties the pile they are read from.
        const std::span<const int16_t> rest = PileFromTop(state);
        pile.insert(pile.end(), rest.begin(), rest.end());
        // Pads the vector with zeros to the full length, so the copy below rewrites kCardCount
        // entries and not just the cards still in the pile.
        pile.resize(kCardCount);
        ClearPile(state);
        std::ranges::copy(pile, state.DrawOrder.begin());
    }
};

TEST_F(PlayEventsTest, AWildDrawReportsThePlayTheColourAndTheLuckySmallerDraw) {
    // Neither of seat 2's cards can answer the Brimstone, so its draw follows within the same
    // Play. The Brimstone counts 8 and Luck of the Irish takes one off, which gives the 7 expected
    // below.
    Give(1, {cards::Brimstone, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Red(1, Copy::Second), cards::LuckOfTheIrish});
    Play(cards::Brimstone, 1);
    // Stops the test before the two indexed reads if fewer events arrived.
    ASSERT_GE(ui.Reported.size(), 2u);
    EXPECT_EQ(
        ui.Reported[0],
        (PlayEvent{
            .Kind = PlayEventKind::CardPlayed, .Seat = 1, .Card = cards::Brimstone, .Count = 1}));
    // The computer picks the colour itself, so the test compares the report with the table's
    // TopColor instead of a fixed colour.
    EXPECT_EQ(ui.Reported[1],
              (PlayEvent{.Kind = PlayEventKind::ColorNamed, .Seat = 1, .Color = state.TopColor}));
    EXPECT_EQ(Of(PlayEventKind::LuckSpared),
              std::vector<PlayEvent>{OfSeat(PlayEventKind::LuckSpared, 2)});
    EXPECT_EQ(Of(PlayEventKind::CardsDrawn),
              std::vector<PlayEvent>{Drawn(2, 7, DrawCause::Attack, 1)});
}

TEST_F(PlayEventsTest, ASpreaderReportsEachDrawAndThePennStateSendingItBack) {
    Give(1, {cards::RedSpreader, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Red(1, Copy::Second)});
    Give(3, {cards::PennState});
    Give(0, {cards::Red(9, Copy::Second)});
    Play(cards::RedSpreader, 1);
    // The draws run round the table from the player: seats 2, 3 and 0. Seat 3 holds the Penn
    // State, so its two cards go to seat 1 and the report names seat 3 as the cause; seat 0 after
    // it still draws for seat 1.
    EXPECT_EQ(Of(PlayEventKind::CardsDrawn),
              (std::vector<PlayEvent>{Drawn(2, 2, DrawCause::Spreader, 1),
                                      Drawn(1, 2, DrawCause::PennState, 3),
                                      Drawn(0, 2, DrawCause::Spreader, 1)}));
}

TEST_F(PlayEventsTest, AStackReportsEachRaiseEachPassingOnAndTheDrawOfItsLastTaker) {
    // Seats 2, 3 and 0 each hold an answer, so the count survives three moves: 8 from the
    // Brimstone plus 4 makes 12, the Holy Defender hands that from 3 to 0, and the next card sends
    // it back from 0 to 3.
    Give(1, {cards::Brimstone, cards::Blue(3, Copy::Second)});
    Give(2, {cards::WildDraw4(), cards::Blue(4)});
    Give(3, {cards::HolyDefender, cards::Red(1, Copy::Second)});
    Give(0, {cards::Fucker, cards::Red(7, Copy::Second)});
    Play(cards::Brimstone, 1);
    Play(cards::WildDraw4(), 2);
    Play(cards::HolyDefender, 3);
    Play(cards::Fucker, 0);
    EXPECT_EQ(
        Of(PlayEventKind::StackRaised),
        (std::vector<PlayEvent>{{.Kind = PlayEventKind::StackRaised, .Seat = 2, .Count = 12}}))
        << "the Brimstone starts the count; only what is laid on it raises it";
    EXPECT_EQ(Of(PlayEventKind::StackPassed),
              (std::vector<PlayEvent>{{.Kind = PlayEventKind::StackPassed,
                                       .Seat = 3,
                                       .Other = 0,
                                       .Card = cards::HolyDefender,
                                       .Count = 12},
                                      {.Kind = PlayEventKind::StackPassed,
                                       .Seat = 0,
                                       .Other = 3,
                                       .Card = cards::Fucker,
                                       .Count = 12}}));
    // Seat 3 has spent its answer and takes all 12. The cause is seat 0, the last to pass the
    // count on, and not seat 1 who began it.
    EXPECT_EQ(Of(PlayEventKind::CardsDrawn),
              std::vector<PlayEvent>{Drawn(3, 12, DrawCause::Attack, 0)});
}

TEST_F(PlayEventsTest, TheMagicRedFiveReportsTheCountItCancels) {
    Give(1, {cards::Brimstone, cards::Blue(3, Copy::Second)});
    // The defender lets the count wait for an answer; the Magic Red 5 is none.
    Give(2, {cards::MagicRed5, cards::HolyDefender});
    Play(cards::Brimstone, 1);
    Play(cards::MagicRed5, 2);
    // The event carries the 8 of the Brimstone that are wiped out, and no draw may follow for
    // either seat.
    EXPECT_EQ(
        Of(PlayEventKind::StackCancelled),
        (std::vector<PlayEvent>{{.Kind = PlayEventKind::StackCancelled, .Seat = 2, .Count = 8}}));
    EXPECT_TRUE(Of(PlayEventKind::CardsDrawn).empty());
}

TEST_F(PlayEventsTest, AQuitterPassedOnReportsItsNewVictim) {
    Give(1, {cards::Quitter, cards::Blue(3, Copy::Second)});
    Give(2, {cards::HolyDefender, cards::Red(1, Copy::Second)});
    Give(3, {cards::Red(9, Copy::Second)});
    Play(cards::Quitter, 1);
    Play(cards::HolyDefender, 2);
    // A Quitter has no cards to count, so Count keeps its default here, unlike the passing on of a
    // draw stack.
    EXPECT_EQ(Of(PlayEventKind::StackPassed),
              (std::vector<PlayEvent>{{.Kind = PlayEventKind::StackPassed,
                                       .Seat = 2,
                                       .Other = 3,
                                       .Card = cards::HolyDefender}}));
    // Seat 3 goes out with its one card, and the blame falls on seat 2, who passed the Quitter on,
    // not on seat 1, who played it.
    EXPECT_EQ(Of(PlayEventKind::DroppedOut),
              std::vector<PlayEvent>{Dropped(3, 1, DropCause::Quitter, 2)});
}

TEST_F(PlayEventsTest, AGlasnostReportsTheHandItLaysOpen) {
    Give(1, {cards::Glasnost, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Red(1, Copy::Second), cards::Red(7, Copy::Second)});
    // Seat 1's grudge against seat 2 steers its choice of victim, so the test knows whose hand is
    // laid open.
    state.Grudge(1, 2) = 10;
    Play(cards::Glasnost, 1);
    EXPECT_EQ(Of(PlayEventKind::HandExposed),
              std::vector<PlayEvent>{OfSeat(PlayEventKind::HandExposed, 2)});
}

TEST_F(PlayEventsTest, ASeatWithNothingToPlayDrawsAndPassesAndTheHumanPassesByTheDrawPile) {
    Give(0, {cards::Red(1, Copy::Second), cards::Blue(3, Copy::Second)});
    Give(1, {cards::Blue(4)});
    Give(2, {cards::Blue(4, Copy::Second)});
    Give(3, {cards::Red(9, Copy::Second), cards::Red(7, Copy::Second)});
    // Seat 1 draws a card it cannot play; seat 2 then draws the one it can.
    PutOnTop({cards::Yellow(7, Copy::Second), cards::Red(8)});
    // Seat 1 gets the yellow 7, which does not go on the red 5, and passes. Seat 2 gets the red 8
    // and plays it. Seat 3 already holds red cards and needs no draw, so two draws are reported
    // before the turn reaches the human.
    state.CurrentPlayer = 1;
    RunTurns(ctx);
    EXPECT_EQ(Of(PlayEventKind::CardsDrawn),
              (std::vector<PlayEvent>{Drawn(1, 1, DrawCause::NothingToPlay, -1),
                                      Drawn(2, 1, DrawCause::NothingToPlay, -1)}));
    EXPECT_EQ(Of(PlayEventKind::Passed), std::vector<PlayEvent>{OfSeat(PlayEventKind::Passed, 1)})
        << "seat 2 played the card it drew";
    ASSERT_EQ(state.CurrentPlayer, 0);

    ui.Reported.clear();
    // The first double click draws a card and the second ends the turn. The human's draw is
    // reported as Chosen, not as NothingToPlay.
    DrawPileDoubleClicked(ctx);
    DrawPileDoubleClicked(ctx);
    // The computers play on after the human's pass.
    ASSERT_GE(ui.Reported.size(), 2u);
    EXPECT_EQ(ui.Reported[0], Drawn(0, 1, DrawCause::Chosen, -1));
    EXPECT_EQ(ui.Reported[1], OfSeat(PlayEventKind::Passed, 0));
}

TEST_F(PlayEventsTest, AidsReportsBothHalvesOfTheSplitStack) {
    Give(1, {cards::Brimstone, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Aids, cards::LuckOfTheIrish, cards::Red(1, Copy::Second)});
    Play(cards::Brimstone, 1);
    Play(cards::Aids, 2);
    // The 8 is split into 4 and 4. Seat 1, who laid the Brimstone, draws first; seat 2's Luck of
    // the Irish brings its half down to 3. Each of the two is named as the cause of the other's
    // draw.
    EXPECT_EQ(Of(PlayEventKind::CardsDrawn),
              (std::vector<PlayEvent>{Drawn(1, 4, DrawCause::StackSplit, 2),
                                      Drawn(2, 3, DrawCause::StackSplit, 1)}));
    EXPECT_EQ(Of(PlayEventKind::LuckSpared),
              std::vector<PlayEvent>{OfSeat(PlayEventKind::LuckSpared, 2)});
}

TEST_F(PlayEventsTest, DropOutsReportTheirCauseAndTheCardsHeld) {
    // A fourth opponent adds seat 4, whose next neighbour is seat 0, so the Quitter has to find
    // its victim past the end of the table.
    StartPlay(4, 2, cards::Yellow(7, Copy::Second));
    Give(4, {cards::Quitter, cards::Blue(3, Copy::Second)});
    Give(0, {cards::Red(1, Copy::Second), cards::Red(7, Copy::Second)});
    Play(cards::Quitter, 4);
    EXPECT_EQ(Of(PlayEventKind::DroppedOut),
              std::vector<PlayEvent>{Dropped(0, 2, DropCause::Quitter, 4)});

    ui.Reported.clear();
    Give(1, {cards::Mad, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Red(2), cards::Red(8), cards::Red(cards::Draw2)});
    state.Grudge(1, 2) = 10;
    Play(cards::Mad, 1);
    // The victim is reported first with its three cards, then the player of the Mad with the one
    // card left in its hand. Seat 1 is the cause in both events, its own included.
    EXPECT_EQ(Of(PlayEventKind::DroppedOut),
              (std::vector<PlayEvent>{Dropped(2, 3, DropCause::Mad, 1),
                                      Dropped(1, 1, DropCause::Mad, 1)}));
}

TEST_F(PlayEventsTest, SkipsReportEverySeatPassedOver) {
    Give(1, {cards::RedDoubleSkip, cards::Blue(3, Copy::Second)});
    Play(cards::RedDoubleSkip, 1);
    EXPECT_EQ(Of(PlayEventKind::Skipped),
              (std::vector<PlayEvent>{OfSeat(PlayEventKind::Skipped, 2),
                                      OfSeat(PlayEventKind::Skipped, 3)}));

    ui.Reported.clear();
    // The Delayed Blast passes over the next seat and hits the one after it: seat 2 is skipped and
    // seat 3 draws 4.
    Give(1, {cards::DelayedBlast});
    Play(cards::DelayedBlast, 1);
    EXPECT_EQ(Of(PlayEventKind::Skipped),
              std::vector<PlayEvent>{OfSeat(PlayEventKind::Skipped, 2)});
    EXPECT_EQ(Of(PlayEventKind::CardsDrawn),
              std::vector<PlayEvent>{Drawn(3, 4, DrawCause::Attack, 1)});
}

TEST_F(PlayEventsTest, AnEmptyDrawPileIsReshuffledOrReportedEmptyInTheMiddleOfADraw) {
    Seat(3);
    ClearPile(state);
    // The pile is empty and ten cards lie played, so the reshuffle has exactly ten to bring back.
    // It must be reported before the draw it makes possible.
    for (int n = 1; n <= kCardCount; ++n) {
        state.Cards[n].Owner = n <= 10 ? kPlayed : kOutOfPlay;
    }
    DrawCards(ctx, 1, 1, DrawCause::NothingToPlay);
    EXPECT_EQ(ui.Reported, (std::vector<PlayEvent>{
                               {.Kind = PlayEventKind::Reshuffled, .Count = 10},
                               Drawn(1, 1, DrawCause::NothingToPlay, -1),
                           }));

    // Two cards from the pile, the reshuffle of five played cards, two from the new pile.
    ui.Reported.clear();
    // The last reshuffle left nine cards in the pile; they have to go before a new pile is laid by
    // hand.
    ClearPile(state);
    for (int n = 1; n <= kCardCount; ++n) {
        CardRecord& c = state.Cards[n];
        // Cards with an owner of 0 or more are in a seat's hand and stay there, such as the one
        // seat 1 has just drawn. The others are dealt out anew: 201 and 202 to the pile, 203 to
        // 207 to the played cards.
        if (c.Owner < 0) {
            c.Owner = n == 201 || n == 202   ? kInDrawPile
                      : n >= 203 && n <= 207 ? kPlayed
                                             : kOutOfPlay;
        }
    }
    // Position 1 is the top of the pile.
    state.DrawOrder[1] = 201;
    state.DrawOrder[2] = 202;
    DrawCards(ctx, 1, 4, DrawCause::Attack, 2);
    PlayEvent rest = Drawn(1, 2, DrawCause::Attack, 2);
    // Before says how many cards the same draw had already brought: 2 of the 4 came before the
    // reshuffle, so the second report starts from there.
    rest.Before = 2;
    EXPECT_EQ(ui.Reported, (std::vector<PlayEvent>{Drawn(1, 2, DrawCause::Attack, 2),
                                                   {.Kind = PlayEventKind::Reshuffled, .Count = 5},
                                                   rest}));

    // Three cards left and nothing to reshuffle: the three, then the end of the pile.
    ui.Reported.clear();
    // The reshuffle brought back five cards and two were drawn, which leaves three for the six
    // asked.
    DrawCards(ctx, 1, 6, DrawCause::Attack, 2);
    EXPECT_EQ(ui.Reported, (std::vector<PlayEvent>{Drawn(1, 3, DrawCause::Attack, 2),
                                                   {.Kind = PlayEventKind::DrawPileEmpty}}))
        << "the count drawn, not the count asked, told before the pile ran out";
}

TEST_F(PlayEventsTest, EveryTurnOfTheDirectionIsTold) {
    // Count holds the new direction of play, not a number of cards. It changes from 1 to -1 and
    // back, and the direction carries over from one part of this test to the next.
    const PlayEvent clockwise{.Kind = PlayEventKind::Reversed, .Count = -1};
    const PlayEvent back{.Kind = PlayEventKind::Reversed, .Count = 1};
    Give(1, {cards::Red(cards::Reverse), cards::Blue(3, Copy::Second)});
    Play(cards::Red(cards::Reverse), 1);
    EXPECT_EQ(Of(PlayEventKind::Reversed), std::vector<PlayEvent>{clockwise});

    ui.Reported.clear();
    Give(0, {cards::RedReverseSkip, cards::Blue(4)});
    Play(cards::RedReverseSkip, 0);
    EXPECT_EQ(Of(PlayEventKind::Reversed), std::vector<PlayEvent>{back});

    ui.Reported.clear();
    // Play runs in direction 1 again, so seat 2 follows seat 1 and is the one to answer the Wild
    // Draw 4. Its card passes the draw back and turns the direction as well.
    Give(1, {cards::WildDraw4(), cards::Blue(7, Copy::Second)});
    Give(2, {cards::Fucker, cards::Red(7, Copy::Second)});
    Play(cards::WildDraw4(), 1);
    Play(cards::Fucker, 2);
    EXPECT_EQ(Of(PlayEventKind::Reversed), std::vector<PlayEvent>{clockwise});
}

TEST_F(PlayEventsTest, AFirstMadTakesTheDealerOutAtTheDeal) {
    SeatForPlay(3, 2);
    state.CurrentPlayer = 1;
    // Four hands of five take the first twenty cards, so the Mad, as the twenty-first, is turned
    // up as the first card.
    StackDeck({cards::Red(1),   cards::Red(1, Copy::Second),
               cards::Red(2),   cards::Red(2, Copy::Second),
               cards::Red(3),   cards::Red(3, Copy::Second),
               cards::Red(4),   cards::Red(4, Copy::Second),
               cards::Red(5),   cards::Red(6),
               cards::Green(1), cards::Green(1, Copy::Second),
               cards::Green(2), cards::Green(2, Copy::Second),
               cards::Green(3), cards::Green(3, Copy::Second),
               cards::Green(4), cards::Green(4, Copy::Second),
               cards::Green(5), cards::Green(6),
               cards::Mad});
    rnd.Script({0.0});
    StartHand(ctx);
    EXPECT_EQ(Of(PlayEventKind::HandDealt),
              (std::vector<PlayEvent>{{.Kind = PlayEventKind::HandDealt, .Seat = 1, .Count = 5}}));
    EXPECT_EQ(Of(PlayEventKind::FirstCard),
              (std::vector<PlayEvent>{{.Kind = PlayEventKind::FirstCard, .Card = cards::Mad}}));
    // Seat 1 dealt and goes out with all five of its cards. Nobody played the Mad, so the cause is
    // -1.
    EXPECT_EQ(Of(PlayEventKind::DroppedOut),
              std::vector<PlayEvent>{Dropped(1, 5, DropCause::FirstCard, -1)});
}

TEST_F(PlayEventsTest, AScoredHandReportsTheWinnerAndEverySeatsTotals) {
    Give(1, {cards::Red(1, Copy::Second), cards::Red(7, Copy::Second)});
    Give(2, {cards::Blue(3, Copy::Second)});
    Give(3, {cards::Yellow(7, Copy::Second)});
    // Seat 0 was given no cards and so is the winner. HandOver is set by hand because no move
    // ended this hand.
    state.CurrentPlayer = 0;
    state.HandOver = true;
    controls.ShowCards.Checked = false;
    ScoreHand(ctx);
    const std::vector<PlayEvent> scored = Of(PlayEventKind::HandScored);
    ASSERT_EQ(scored.size(), 4u);
    EXPECT_EQ(Of(PlayEventKind::HandWon),
              std::vector<PlayEvent>{OfSeat(PlayEventKind::HandWon, 0)});
    // One event per seat, in seat order. Score is the running score after the hand; Total is what
    // the hand itself cost, the points of the cards still held, so it is 0 for the winner.
    for (int s = 0; s <= 3; ++s) {
        EXPECT_EQ(scored[static_cast<std::size_t>(s)].Seat, s);
        EXPECT_EQ(scored[static_cast<std::size_t>(s)].Score, state.Players[s].Score);
    }
    EXPECT_EQ(scored[0].Total, 0);
    EXPECT_EQ(scored[1].Total, state.Cards[cards::Red(1, Copy::Second)].Points +
                                   state.Cards[cards::Red(7, Copy::Second)].Points);
}

}  // namespace
}  // namespace bsz
