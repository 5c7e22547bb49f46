/*
 * Checks how a penalty left by the last card is settled on the seat in turn: whether that seat
 * draws, loses its turn, leaves the hand or is left to answer. Most tests give out the hands
 * first, let Pending shuffle the rest and write power, count, attacker and victim into the table
 * state, and then call ResolvePending. The outcome is read from hand counts, grudges, the power
 * still in force and the seat now in turn. The last two tests call DrawCards directly and watch
 * the controls and the redraws.
 */
#include "effects/forced_draws.h"

#include <gtest/gtest.h>

#include "game/draw_pile.h"
#include "game/pile.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

class ForcedDrawsTest : public test::TableFixture {
protected:
    void SetUp() override { SeatForPlay(3, 2); }

    // Seat `attacker` has put `power` in force with `count` pending; `victim` is in turn.
    void Pending(char power, int count, int attacker, int victim) {
        // Cards already in a hand stay out of the pile laid here, so the tests give the hands
        // first and the victim cannot draw a card it already holds.
        Shuffle(ctx);
        PutPowerInForce(state, power);
        SetPendingDraw(state, count);
        RecordAttacker(state, attacker);
        state.CurrentPlayer = static_cast<int16_t>(victim);
    }

    int Count(int seat) const { return state.Players[seat].CardCount; }
};

// Drawn is kept apart from Count because the Luck spares its holder one card: 2 pending become 1
// drawn, and 20 become 19.
struct DrawCase {
    std::string Name;
    char Power;
    int Count;
    std::vector<int> VictimHand;
    int Drawn;
    int NextPlayer;
};

class DrawCaseTest : public ForcedDrawsTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawCaseTest, TheSeatInTurnDrawsThePendingCount) {
    const DrawCase& c = GetParam();
    for (int n : c.VictimHand) {
        Give(2, {n});
    }
    Pending(c.Power, c.Count, 1, 2);
    ResolvePending(ctx);

    EXPECT_EQ(Count(2), static_cast<int>(c.VictimHand.size()) + c.Drawn);
    // The victim's grudge against the attacker starts at 1 and grows by one for each card drawn.
    // With 20 pending against the Luck, 19 are drawn, so both the hand and the grudge go from 1 to
    // 20.
    EXPECT_EQ(state.Grudge(2, 1), 1 + c.Drawn);
    // Drawing costs the seat its turn, so play goes to seat 3. A count of zero leaves seat 2 in
    // turn.
    EXPECT_EQ(state.CurrentPlayer, c.NextPlayer);
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.TopPower, kNone);
    ExpectSound();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawCaseTest,
    ::testing::Values(
        DrawCase{"DrawTwo", 'H', 2, {cards::Red(9, Copy::Second)}, 2, 3},
        DrawCase{"DrawTwoAgainstTheLuck", 'H', 2, {cards::LuckOfTheIrish}, 1, 3},
        DrawCase{"StackedToTwenty", 'H', 20, {cards::Red(9, Copy::Second)}, 20, 3},
        DrawCase{"StackedToTwentyAgainstTheLuck", 'H', 20, {cards::LuckOfTheIrish}, 19, 3},
        DrawCase{"WildDrawFourAgainstOnlyTheMagicRedFive", 'K', 4, {cards::MagicRed5}, 4, 3},
        DrawCase{"MysteryDrawOnAThree", 'H', 3, {cards::Red(9, Copy::Second)}, 3, 3},
        DrawCase{"MysteryDrawOnTheSixtyNine", 'H', 69, {cards::Red(9, Copy::Second)}, 69, 3},
        DrawCase{"MysteryDrawOnASkipKeepsTheTurn", 'H', 0, {cards::Red(9, Copy::Second)}, 0, 2},
        DrawCase{"NothingToSpareKeepsTheLuckHidden", 'H', 0, {cards::LuckOfTheIrish}, 0, 2}),
    [](const auto& test) { return test.param.Name; });

TEST_F(ForcedDrawsTest, TheLuckIsShownToEverybodyBeforeTheDraw) {
    Give(3, {cards::LuckOfTheIrish});
    Pending('H', 2, 1, 3);
    ResolvePending(ctx);
    EXPECT_EQ(ui.Waits, std::vector<long>{180000}) << "one reveal";
    // The reveal is temporary: after the one wait the card lies face down again in the hand.
    EXPECT_FALSE(state.Cards[cards::LuckOfTheIrish].FaceUp);
}

TEST_F(ForcedDrawsTest, AnAnswerInHandLeavesTheWildDrawWaiting) {
    for (int answer :
         {cards::HolyDefender, cards::WildDraw4(), cards::Harvester, cards::Brimstone}) {
        // Each answer needs a fresh table; otherwise the two cards of the previous pass would
        // still be in seat 2's hand and the count below would not be 2.
        Seat(3);
        Give(2, {answer, cards::Blue(7, Copy::Second)});
        Pending('K', 4, 1, 2);
        ResolvePending(ctx);
        EXPECT_EQ(Count(2), 2) << "answer " << answer;
        EXPECT_EQ(state.TopPower, 'K');
        EXPECT_EQ(state.TopDraw, '4');
        EXPECT_EQ(state.CurrentPlayer, 2);
    }
}

TEST_F(ForcedDrawsTest, TheHumanDrawsWithoutAGrudge) {
    Give(0, {cards::Red(9, Copy::Second)});
    Pending('H', 2, 3, 0);
    ResolvePending(ctx);
    EXPECT_EQ(Count(0), 3);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(ForcedDrawsTest, TheQuitterPutsASeatWithoutADefenderOutOfTheHand) {
    Give(2, {cards::Red(1), cards::Red(1, Copy::Second), cards::Red(2), cards::Red(2, Copy::Second),
             cards::Red(3), cards::Red(3, Copy::Second), cards::Red(4), cards::Red(4, Copy::Second),
             cards::Red(5)});
    Pending('Q', 0, 1, 2);
    ResolvePending(ctx);
    EXPECT_TRUE(state.Players[2].Out);
    EXPECT_EQ(state.PlayersIn, 3);
    EXPECT_EQ(Count(2), 9) << "the cards stay to be scored";
    // Being put out weighs as much as drawing the whole hand would: the nine cards held are added
    // to the starting grudge of 1.
    EXPECT_EQ(state.Grudge(2, 1), 10);
    EXPECT_EQ(state.TopPower, kNone);
    EXPECT_EQ(state.CurrentPlayer, 3);
    ExpectSound();
}

TEST_F(ForcedDrawsTest, TheQuitterWaitsForADefender) {
    Give(2, {cards::Aids, cards::Red(9, Copy::Second)});
    Pending('Q', 0, 1, 2);
    ResolvePending(ctx);
    EXPECT_FALSE(state.Players[2].Out);
    // Holding the defender is enough to hold the settling back. The power stays in force and the
    // turn stays here, so the seat can still play its answer.
    EXPECT_EQ(state.TopPower, 'Q');
    EXPECT_EQ(state.CurrentPlayer, 2);
}

// Seat 1 is in turn when the power is settled. 'P' moves the turn one seat on, to 2, and 'D' two
// seats on, to 3; the others leave it where it is. Of these powers only '5' outlives the settling.
struct PowerCase {
    char Power;
    int NextPlayer;
    char PowerAfter;
};

class PowerTest : public ForcedDrawsTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerTest, SkipsAndPowersWithoutADraw) {
    Give(1, {cards::Red(9, Copy::Second)});
    Pending(GetParam().Power, 0, 0, 1);
    ResolvePending(ctx);
    EXPECT_EQ(state.CurrentPlayer, GetParam().NextPlayer);
    EXPECT_EQ(state.TopPower, GetParam().PowerAfter);
    EXPECT_EQ(Count(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Powers, PowerTest,
                         ::testing::Values(PowerCase{'P', 2, kNone}, PowerCase{'D', 3, kNone},
                                           PowerCase{'5', 1, '5'}, PowerCase{'M', 1, kNone},
                                           PowerCase{'G', 1, kNone},
                                           PowerCase{kNoLetter, 1, kNone}),
                         [](const auto& test) {
                             // GoogleTest builds the test's name from this text and wants letters
                             // and digits, so the empty power is spelled out as a word.
                             const char p = test.param.Power;
                             return std::string("Power") +
                                    (p == kNoLetter ? "Empty" : std::string(1, p));
                         });

TEST_F(ForcedDrawsTest, AnExhaustedDeckStopsTheDrawAfterOneMessage) {
    Seat(3, true);
    // Cards go round seats 1 to 3, card 1 to seat 2, card 2 to seat 3, card 3 to seat 1, until
    // only the card numbered kFirstDeckSize is left over.
    for (int n = 1; n < kFirstDeckSize; ++n) {
        Give(1 + n % 3, {n});
    }
    // One card left in the pile and no discards.
    ClearPile(state);
    // Place 1 is the top of the pile, so this is the next card drawn.
    state.DrawOrder[1] = kFirstDeckSize;
    const int before = Count(2);
    StartImmediateDraw(state, 1, 4);
    state.CurrentPlayer = 2;
    ResolvePending(ctx);

    EXPECT_EQ(Count(2), before + 1);
    // Four cards are called for and one can be had. The draw has to stop at the first failure, or
    // the message would come up again for each card still missing.
    EXPECT_EQ(ui.Boxes.size(), 1u);
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.CurrentPlayer, 3);
    ExpectSound();
}

TEST_F(ForcedDrawsTest, DrawingShowsTheCountTheScrollBarAndTheEmptyPile) {
    Give(1, {cards::Red(1), cards::Red(1, Copy::Second), cards::Red(2), cards::Red(2, Copy::Second),
             cards::Red(3), cards::Red(3, Copy::Second)});
    // The controls are indexed by the seat's slot at the table, not by the seat number.
    const int slot = state.Players[1].Slot;
    Shuffle(ctx);
    DrawCards(ctx, 1, 1, DrawCause::NothingToPlay);
    EXPECT_EQ(controls.HowMany[slot].Caption, "7");
    EXPECT_TRUE(controls.CardScroller[slot].Visible);

    // Leave one card in the pile; drawing it leaves the dotted outline.
    for (int16_t& n : PileFromTop(state).subspan(1)) {
        // The loop variable refers to the entry in the draw order itself, so the card must be
        // marked before the entry is cleared; the other way round, card 0 would be marked instead.
        state.Cards[n].Owner = kOutOfPlay;
        n = 0;
    }
    DrawCards(ctx, 1, 1, DrawCause::NothingToPlay);
    EXPECT_EQ(controls.DrawPile.Look, DrawPileLook::EmptyOutline);
    EXPECT_EQ(Count(1), 8);
}

TEST_F(ForcedDrawsTest, DrawingNothingDoesNothing) {
    Shuffle(ctx);
    const int redraws = ui.Redraws;
    DrawCards(ctx, 1, 0, DrawCause::NothingToPlay);
    DrawCards(ctx, 1, -3, DrawCause::NothingToPlay);
    // A zero or negative count must return before anything is shown, so not even a redraw may
    // happen.
    EXPECT_EQ(ui.Redraws, redraws);
    EXPECT_EQ(Count(1), 0);
}

}  // namespace
}  // namespace bsz
