/*
 * Sets up small fixed hands, runs the turn loop through RunTurns and checks where play stops: at a
 * human who can play, at a finished hand, or at a new-game command. A test deals with Give,
 * adjusts the shared state, and then starts the loop. Callbacks queued in ui.Events act as the
 * user while RunTurns is still busy, which is how a test opens a sheet in mid-play. The results
 * are read back from state, controls and the waits, boxes and reports that ui records.
 */
#include "play/turn_loop.h"

#include <gtest/gtest.h>

#include <span>
#include <utility>

#include "game/draw_pile.h"
#include "game/pile.h"
#include "geometry/hand_window.h"
#include "play/game_end.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

class TurnLoopTest : public test::TableFixture {
protected:
    // The second red 5 is in force at the start, so in a test that lays nothing else a red card or
    // a 5 fits and a blue 3 does not.
    void SetUp() override { StartPlay(2, 1, cards::Red(5, Copy::Second)); }
    int Count(int seat) const { return state.Players[seat].CardCount; }

    // Brings the card to the front by a swap, so the old top card takes the vacated place and the
    // pile neither loses nor repeats a card. A card that is not in the pile leaves it unchanged,
    // so a test deals the hands first and picks a card that nobody holds.
    void PutOnTopOfThePile(int card) {
        const std::span<int16_t> pile = PileFromTop(state);
        for (int16_t& n : pile) {
            if (n == card) {
                std::swap(n, pile.front());
            }
        }
    }
};

// The red 9 fits the red 5, so the loop has nothing to do for the human. HumanHasDrawn is raised
// beforehand and must survive, which shows that returning to him does not wipe the record of his
// draw.
TEST_F(TurnLoopTest, ReturnsAtOnceWhenTheHumanCanPlay) {
    Give(0, {cards::Red(9, Copy::Second)});
    Give(1, {cards::Red(1, Copy::Second)});
    state.HumanHasDrawn = true;
    RunTurns(ctx);
    EXPECT_TRUE(state.HumanHasDrawn);
    EXPECT_TRUE(ui.Waits.empty()) << "no pause";
    ASSERT_FALSE(ui.Pointers.empty());
    EXPECT_EQ(ui.Pointers.back().Shape, Pointer::Default);
    EXPECT_FALSE(state.TurnsRunning);
}

// Seat 1 can play its red 1 and seat 2 one of its red 2s, which brings the four cards down to two.
// The human's red 9 then fits, and the loop stops with him.
TEST_F(TurnLoopTest, ComputersPlayUntilTheHumanHasACard) {
    Give(0, {cards::Red(9, Copy::Second), cards::Blue(3, Copy::Second)});
    Give(1, {cards::Red(1, Copy::Second), cards::Blue(7, Copy::Second)});
    Give(2, {cards::Red(2), cards::Red(2, Copy::Second)});
    state.CurrentPlayer = 1;
    RunTurns(ctx);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_EQ(Count(1) + Count(2), 2) << "each computer played one card";
    EXPECT_EQ(ui.Waits, (std::vector<long>{90000, 90000})) << "a pause before every turn";
    EXPECT_FALSE(state.HandOver);
    ExpectSound();
}

// Neither the blue 3 nor the green 7 drawn from the top fits a red 5, so the turn passes without
// any click. Seat 1 then plays its only card, the red 2, and that ends the hand.
TEST_F(TurnLoopTest, TheHumanWithNothingToPlayDrawsAndPassesByHimself) {
    Give(0, {cards::Blue(3, Copy::Second)});
    Give(1, {cards::Red(2)});
    Give(2, {cards::Blue(7, Copy::Second)});
    PutOnTopOfThePile(cards::Green(7));
    state.CurrentPlayer = 0;
    RunTurns(ctx);
    EXPECT_EQ(Count(0), 2) << "a card was drawn for the human";
    EXPECT_EQ(state.Cards[cards::Green(7)].Owner, 0);
    EXPECT_TRUE(state.HandOver) << "seat 1 went out";
}

// Seat 2's red 2 leaves the human nothing to play; the green 2 drawn for him fits, so the
// turn stays with him.
TEST_F(TurnLoopTest, TheHumanKeepsTheTurnWhenTheCardDrawnForHimFits) {
    Give(0, {cards::Blue(3, Copy::Second)});
    Give(1, {cards::Blue(7), cards::Yellow(8)});
    // The blue 7 is there to stay behind: with the red 2 alone, seat 2 would go out and the human
    // would never get his turn.
    Give(2, {cards::Red(2), cards::Blue(7, Copy::Second)});
    PutOnTopOfThePile(cards::Green(2));
    state.CurrentPlayer = 2;
    RunTurns(ctx);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_EQ(state.Cards[cards::Green(2)].Owner, 0);
    EXPECT_TRUE(state.HumanHasDrawn);
    EXPECT_EQ(Count(1), 2) << "seat 1 had no turn";
}

TEST_F(TurnLoopTest, TheLastSeatLeftEndsTheHandAndScoresLikeAWinner) {
    // Seat 1's Quitter is pending against seat 2, who answers with AIDS: both are out.
    Give(0, {cards::Blue(3, Copy::Second), cards::Blue(7, Copy::Second)});
    Give(1, {cards::Red(9, Copy::Second)});
    Give(2, {cards::Aids, cards::Red(1, Copy::Second)});
    PutPowerInForce(state, power::kQuitter);
    // The power in force does not say who played it. The attacker is recorded separately, so that
    // the answer from seat 2 can put seat 1 out as well.
    RecordAttacker(state, 1);
    state.CurrentPlayer = 2;
    RunTurns(ctx);
    EXPECT_TRUE(state.Players[1].Out);
    EXPECT_TRUE(state.Players[2].Out);
    EXPECT_TRUE(state.HandOver);
    EXPECT_EQ(Count(0), 0);
    // The blue 3 leaves the hand as a played card although the human never chose it. His hand must
    // be empty for him to score as a winner.
    EXPECT_EQ(state.Cards[cards::Blue(3, Copy::Second)].Owner, kPlayed);
    EXPECT_EQ(state.CurrentPlayer, 0) << "the last seat left deals the next hand";
    EXPECT_TRUE(controls.Scores.Visible);
}

TEST_F(TurnLoopTest, AnOpenScoreSheetHoldsPlay) {
    Give(0, {cards::Red(9, Copy::Second)});
    Give(1, {cards::Red(1, Copy::Second), cards::Blue(7, Copy::Second)});
    Give(2, {cards::Red(2), cards::Red(2, Copy::Second)});
    state.CurrentPlayer = 1;
    // No hand can count to -1, so the check below also fails if the second event never runs.
    int countsWhileOpen = -1;
    ui.Events.push_back([&] { ViewScores(ctx); });
    ui.Events.push_back([&] {
        // The cards are counted before the sheet closes, because play may go on as soon as it
        // does.
        countsWhileOpen = Count(1) + Count(2);
        CloseScoreSheet(ctx, true);
    });
    RunTurns(ctx);
    // Four cards were dealt to the two computers and seat 1 has played one, which leaves three.
    // Seat 2's play comes only after the sheet is closed.
    EXPECT_EQ(countsWhileOpen, 3) << "only seat 1 had played while the sheet was up";
    EXPECT_FALSE(controls.Scores.Visible);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_EQ(Count(2), 1);
}

}  // namespace
}  // namespace bsz

namespace bsz {
namespace {

// Follows the same course as the score sheet test, but the help is a state of the platform: the
// events only flip ui.HelpIsOpen, and the loop has to notice the change by itself.
TEST_F(TurnLoopTest, TheOpenCardHelpHoldsPlayUntilItCloses) {
    Give(0, {cards::Red(9, Copy::Second)});
    Give(1, {cards::Red(1, Copy::Second), cards::Blue(7, Copy::Second)});
    Give(2, {cards::Red(2), cards::Red(2, Copy::Second)});
    state.CurrentPlayer = 1;
    int countsWhileOpen = -1;
    ui.Events.push_back([&] { ui.HelpIsOpen = true; });
    ui.Events.push_back([&] {
        countsWhileOpen = Count(1) + Count(2);
        ui.HelpIsOpen = false;
    });
    RunTurns(ctx);
    EXPECT_EQ(countsWhileOpen, 3) << "only seat 1 had played while the help was open";
    EXPECT_EQ(state.CurrentPlayer, 0);
}

TEST_F(TurnLoopTest, AHandWhereNobodyCanMoveAndNothingIsLeftEndsAtOnce) {
    // Every card in a hand, none of them playable on the red 5 in force: the first seat to
    // draw finds nothing, and the hand is over instead of passing round for ever.
    Seat(2, true);
    state.Grudge.Fill(1);
    int next = 0;
    for (int n = 1; n <= kFirstDeckSize; ++n) {
        const CardRecord& c = state.Cards[n];
        if (n == cards::Red(5, Copy::Second)) {
            continue;
        }
        const bool playable = c.Color == 'R' || c.Face == '5' || c.Color == 'W';
        // The counter moves only when an unplayable card is dealt, so those cards go to seats 1,
        // 2, 1, 2 in turn, however many playable ones lie between them.
        Give(playable ? 0 : 1 + next++ % 2, {n});
    }
    ClearPile(state);
    state.Cards[cards::Red(5, Copy::Second)].Owner =
        kOutOfPlay;  // the card in force is gone from the game
    // The card in force has left the game, so its colour, face and power are written directly.
    // They must agree with the test for playable cards above, or a seat could hold a card that
    // fits.
    state.TopColor = 'R';
    state.TopFace = '5';
    state.TopPower = kNone;
    // Seat 0 holds every playable card but is out of the hand.
    state.Players[0].Out = true;
    // PlayersIn is kept by hand beside the Out flags: three seats less the human leaves two.
    state.PlayersIn = 2;
    state.CurrentPlayer = 1;
    RunTurns(ctx);
    EXPECT_TRUE(state.HandOver);
    // A total of three leaves no room for a second empty-deck box, which ties the end of the hand
    // to the first failed draw.
    EXPECT_EQ(ui.Boxes.size(), 1u + 2u) << "one empty-deck box, then the two SCORING boxes";
    EXPECT_TRUE(controls.Scores.Visible) << "the blocked hand is scored";
}

TEST_F(TurnLoopTest, AHandThatCannotEndIsEndedAfterItsTurns) {
    Give(0, {cards::Red(9, Copy::Second)});
    Give(1, {cards::Blue(3, Copy::Second), cards::Blue(7, Copy::Second)});
    Give(2, {cards::Blue(4), cards::Blue(8)});
    state.CurrentPlayer = 1;
    // One turn below the cap, so the limit is reached at once. Seats 1 and 2 hold two cards each,
    // so neither can go out on its next play and end the hand in the ordinary way.
    state.TurnsThisHand = kMaxTurnsPerHand - 1;
    RunTurns(ctx);
    EXPECT_TRUE(state.HandOver);
    EXPECT_TRUE(controls.Scores.Visible);
}

TEST_F(TurnLoopTest, TheHumansOwnMovesCountTowardTheCap) {
    // Two seats in the hand and one card to be reshuffled: the human plays a Blue
    // Reverse, which between two players gives him the turn again, has nothing to play
    // on it, and draws a Blue Reverse back from the reshuffled pile, for ever.
    Give(0, {cards::Red(cards::Skip), cards::Blue(cards::Reverse, Copy::Second)});
    Give(1, {cards::Green(3)});
    state.Players[2].Out = true;
    state.PlayersIn = 2;
    // Takes the cards that nobody holds out of the game, so that no other card can turn up in a
    // draw. The hands are already dealt and keep their owners.
    for (int n = 1; n <= kCardCount; ++n) {
        if (state.Cards[n].Owner == kInDrawPile || state.Cards[n].Owner == kPlayed) {
            state.Cards[n].Owner = kOutOfPlay;
        }
    }
    ClearPile(state);
    // Laid after the sweep, which would otherwise take this card out too if it counted as played.
    InForce(cards::Blue(cards::Reverse));
    state.CurrentPlayer = 0;
    // Twice the cap is only a stop for the test itself: if the limit never took effect, the loop
    // would still finish and the check on HandOver would fail.
    for (int move = 0; move < 2 * kMaxTurnsPerHand && !state.HandOver; ++move) {
        ASSERT_EQ(state.CurrentPlayer, 0);
        const int reverse = cards::Blue(cards::Reverse, Copy::Second);
        // The two blue Reverses change places on each move. While one is in force the other is in
        // the hand, so the test looks up which one to play.
        const int card = Holds(state, 0, reverse) ? reverse : cards::Blue(cards::Reverse);
        // A double-click names a place in the window and not a card, so the place is worked out
        // afresh from the card's present position.
        CardDoubleClicked(ctx, WindowPlace(1, state.Cards[card].HandPos));
    }
    EXPECT_TRUE(state.HandOver);
    EXPECT_EQ(ui.ReportedOf(PlayEventKind::TurnLimit).size(), 1u);
    EXPECT_TRUE(controls.Scores.Visible);
}

// A command given in mid-loop only interrupts it and leaves the question for RunDeferredCommands.
// Once declined, play resumes with seat 2, whose turn was still due, and stops at the human.
TEST_F(TurnLoopTest, NewGameWhileTheComputersPlayWaitsForTheLoop) {
    Give(0, {cards::Red(9, Copy::Second)});
    Give(1, {cards::Red(1, Copy::Second), cards::Blue(7, Copy::Second)});
    Give(2, {cards::Red(2), cards::Red(2, Copy::Second)});
    state.GameInProgress = true;
    state.CurrentPlayer = 1;
    ui.Events.push_back([&] { NewGameCommand(ctx); });
    RunTurns(ctx);
    EXPECT_TRUE(state.TurnsInterrupted);
    EXPECT_EQ(state.CurrentPlayer, 2) << "the loop stopped after seat 1's turn";
    EXPECT_TRUE(ui.Boxes.empty()) << "nothing is asked inside the loop";

    // Declined: the hand goes on where it stopped.
    ui.BoxAnswers = {BoxAnswer::No};
    RunDeferredCommands(ctx);
    EXPECT_EQ(ui.Boxes.back().Text, "Abandon this game and start a new one?");
    EXPECT_FALSE(state.NewGamePending);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_EQ(Count(2), 1);
}

}  // namespace
}  // namespace bsz
