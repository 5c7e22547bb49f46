/*
 * Plays single cards from prepared hands and checks what each does to the piles, the turn, the
 * direction, the pending draw and the other seats. The usual path is Give, then Play, which puts
 * the seat in turn, calls PlayCard, settles the outcome with ResolvePending and checks the table.
 * Tests that need the state between those two calls run PlayCard themselves. Dialog answers are
 * queued in ui beforehand. Most hands hold a spare card, because playing the last one ends the
 * hand.
 */
#include "effects/play_card.h"

#include <gtest/gtest.h>

#include "cards/player_name.h"
#include "effects/forced_draws.h"
#include "game/draw_pile.h"
#include "game/pile.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

class PlayCardTest : public test::TableFixture {
protected:
    void SetUp() override {
        StartPlay(3, 2, cards::Red(5, Copy::Second));
        // A colour answer waits in the queue for each test, so a wild card played by the human
        // finds one without further setup.
        ui.ColorAnswers.push_back('G');
    }

    // The seat plays the card on its turn; then the power left in force is settled.
    void Play(int card, int seat) {
        // The turn is forced to the given seat, so tests may let seats play in whatever order
        // suits them.
        state.CurrentPlayer = static_cast<int16_t>(seat);
        PlayCard(ctx, card, seat);
        ResolvePending(ctx);
        ExpectSound();
    }

    void Leave(std::initializer_list<int> seatsOut) {
        for (int s : seatsOut) {
            // The flag and the count of players must change together. A seat may be named only
            // while it is still in, or it would be counted out twice.
            state.Players[s].Out = true;
            --state.PlayersIn;
        }
    }

    int Count(int seat) const { return state.Players[seat].CardCount; }
};

TEST_F(PlayCardTest, TheHandClosesUpAndTheCardGoesToThePile) {
    Give(1, {cards::Red(1, Copy::Second), cards::Red(7, Copy::Second), cards::Red(9, Copy::Second),
             cards::Blue(3, Copy::Second)});
    Play(cards::Red(7, Copy::Second), 1);
    EXPECT_EQ(state.Cards[cards::Red(7, Copy::Second)].Owner, kPlayed);
    // The played card was second of four. Its own place becomes 0, and the two cards behind it
    // move up from 3 to 2 and from 4 to 3.
    EXPECT_EQ(state.Cards[cards::Red(7, Copy::Second)].HandPos, 0);
    EXPECT_EQ(state.Cards[cards::Red(9, Copy::Second)].HandPos, 2);
    EXPECT_EQ(state.Cards[cards::Blue(3, Copy::Second)].HandPos, 3);
    EXPECT_EQ(controls.HowMany[state.Players[1].Slot].Caption, "3");
    EXPECT_EQ(controls.PlayPile.Picture, state.Cards[cards::Red(7, Copy::Second)].Picture + 100);
    EXPECT_EQ(state.TopFace, '7');
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_EQ(controls.ColorStatus.Caption, "[Red]");
    // Red sits in the low byte of the colour value, so full red is 0x0000FF.
    EXPECT_EQ(controls.ColorStatus.BackColor, 0x0000FFu);
    EXPECT_TRUE(controls.ColorStatus.Visible);
}

TEST_F(PlayCardTest, AComputerSeatCallsZapAtItsLastCard) {
    Give(1, {cards::Red(7, Copy::Second), cards::Red(9, Copy::Second)});
    Give(2, {cards::Red(1, Copy::Second), cards::Blue(3, Copy::Second)});
    // This seat's call ends in a full stop rather than an exclamation mark, so the two computer
    // seats can be told apart below.
    SeatDeath(2);
    Give(0, {cards::Red(6), cards::Green(4, Copy::Second)});
    Play(cards::Red(7, Copy::Second), 1);
    Play(cards::Red(1, Copy::Second), 2);
    Play(cards::Red(6), 0);
    EXPECT_EQ(ui.LinesOf(1), std::vector<std::string>{"ZAP!"});
    EXPECT_EQ(ui.LinesOf(2), std::vector<std::string>{"ZAP."});
    // The human also comes down to one card here, but no call is made on his behalf.
    EXPECT_TRUE(ui.LinesOf(0).empty());
}

TEST_F(PlayCardTest, TheLastCardEndsTheHandButStillStrikes) {
    Give(1, {cards::Red(cards::Draw2)});
    Give(2, {cards::Blue(3, Copy::Second)});
    Play(cards::Red(cards::Draw2), 1);
    // The hand is over as soon as the card is played, yet the draw is still settled: seat 2 goes
    // from one card to three and the turn moves past it.
    EXPECT_TRUE(state.HandOver);
    EXPECT_EQ(Count(2), 3);
    EXPECT_EQ(state.CurrentPlayer, 3);
}

struct TwoPlayerCase {
    std::string Name;
    int Card;
};

class TwoPlayersTest : public PlayCardTest, public ::testing::WithParamInterface<TwoPlayerCase> {};

TEST_P(TwoPlayersTest, SkipsAndReversesLetThePlayerGoAgain) {
    Leave({2, 3});
    Give(1, {GetParam().Card, cards::Blue(3, Copy::Second)});
    Give(0, {cards::Red(9, Copy::Second)});
    Play(GetParam().Card, 1);
    // Counting seats literally would not give this for each card. With two left, a double skip
    // counted from seat 0 would come back to seat 0, and a plain reverse would also hand the turn
    // to seat 0; seat 1 is to go again in all four cases.
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_EQ(state.TopPower, kNone);
}

INSTANTIATE_TEST_SUITE_P(Cards, TwoPlayersTest,
                         ::testing::Values(TwoPlayerCase{"Skip", cards::Red(cards::Skip)},
                                           TwoPlayerCase{"Reverse", cards::Red(cards::Reverse)},
                                           TwoPlayerCase{"ReverseSkip", cards::RedReverseSkip},
                                           TwoPlayerCase{"DoubleSkip", cards::RedDoubleSkip}),
                         [](const auto& test) { return test.param.Name; });

TEST_F(PlayCardTest, BetweenTwoPlayersASpreaderIsADrawTwoAndTheQuitterIsNothing) {
    Leave({2, 3});
    Give(1, {cards::RedSpreader, cards::Quitter, cards::Blue(3, Copy::Second)});
    Give(0, {cards::Red(9, Copy::Second), cards::Green(4, Copy::Second)});
    Play(cards::RedSpreader, 1);
    // Seat 0 holds two cards and draws two, and the draw costs it the turn.
    EXPECT_EQ(Count(0), 4);
    EXPECT_EQ(state.CurrentPlayer, 1);
    Play(cards::Quitter, 1);
    // With only two left, putting the opponent out would end the hand at one stroke, so here the
    // card just passes the turn.
    EXPECT_FALSE(state.Players[0].Out);
    EXPECT_EQ(state.CurrentPlayer, 0);
}

TEST_F(PlayCardTest, BetweenTwoPlayersTheDelayedBlastIsAPlainWildDrawFour) {
    Leave({2, 3});
    Give(1, {cards::DelayedBlast, cards::Blue(3, Copy::Second)});
    Give(0, {cards::Red(9, Copy::Second)});
    Play(cards::DelayedBlast, 1);
    // There is nobody beyond the next player to aim at, so seat 0 takes the four itself: one card
    // becomes five.
    EXPECT_EQ(Count(0), 5);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(PlayCardTest, TheDelayedBlastSkipsTheNextPlayerFirst) {
    Give(1, {cards::DelayedBlast, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Red(9, Copy::Second)});
    Give(3, {cards::Green(4, Copy::Second)});
    Play(cards::DelayedBlast, 1);
    // Seat 2 is passed over without drawing. Seat 3 takes the four, going from one card to five,
    // and loses its turn to seat 0.
    EXPECT_EQ(Count(2), 1);
    EXPECT_EQ(Count(3), 5);
    EXPECT_EQ(state.Attacker, 1);
    EXPECT_EQ(state.CurrentPlayer, 0);
}

TEST_F(PlayCardTest, StackedWildDrawsAddUp) {
    Give(1, {cards::WildDraw4(), cards::Blue(3, Copy::Second)});
    Give(2, {cards::Brimstone, cards::Red(1, Copy::Second)});
    Give(3, {cards::WildDraw4(Copy::Second), cards::Green(4, Copy::Second)});
    Give(0, {cards::Red(9, Copy::Second)});
    Play(cards::WildDraw4(), 1);
    // The draw waits because seat 2 holds Brimstone, which can answer it.
    EXPECT_EQ(state.TopDraw, '4');
    EXPECT_EQ(state.TopPower, 'K');
    Play(cards::Brimstone, 2);
    // The pending count is kept as the character that many places after '0'. Four and Brimstone's
    // eight make twelve, which is '<'; four more make sixteen, which is '@'.
    EXPECT_EQ(state.TopDraw, '<');
    EXPECT_TRUE(state.BrimstoneOnTop);
    state.CurrentPlayer = 3;
    // Played without the settling step, because seat 0 has no answer and ResolvePending would turn
    // the count into drawn cards before it could be checked.
    PlayCard(ctx, cards::WildDraw4(Copy::Second), 3);
    EXPECT_EQ(state.TopDraw, '@') << "sixteen";
    ResolvePending(ctx);
    // One card held and the sixteen stacked ones.
    EXPECT_EQ(Count(0), 17);
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_NE(state.TopColor, 'W');
}

TEST_F(PlayCardTest, TheMagicRedFiveOnBrimstoneCancelsTheCount) {
    // The human may answer the Brimstone with the Magic Red 5 when he holds an answer
    // that keeps the draw waiting.
    Give(3, {cards::Brimstone, cards::Blue(3, Copy::Second)});
    // The Magic Red 5 does not hold a wild draw back by itself, so the Holy Defender is there to
    // keep the turn and the count waiting.
    Give(0, {cards::MagicRed5, cards::HolyDefender});
    Give(1, {cards::Green(4, Copy::Second)});
    Play(cards::Brimstone, 3);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_EQ(state.TopPower, 'K');
    state.CurrentPlayer = 0;
    // The settling is left out at first, to show that playing the card has already brought the
    // count to zero.
    PlayCard(ctx, cards::MagicRed5, 0);
    EXPECT_EQ(state.TopDraw, '0');
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.TopPower, '5');
    ResolvePending(ctx);
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(state.CurrentPlayer, 1);
    // This power is not used up by the settling, so seat 1 still has it to deal with on its turn.
    EXPECT_EQ(state.TopPower, '5');
}

struct MysteryCase {
    std::string Name;
    int Below;
    int Drawn;
    int NextPlayer;
};

class MysteryDrawTest : public PlayCardTest, public ::testing::WithParamInterface<MysteryCase> {};

TEST_P(MysteryDrawTest, CountsTheNumberOfTheCardBelow) {
    InForce(GetParam().Below);
    Give(1, {cards::MysteryDraw, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Red(1, Copy::Second)});
    Play(cards::MysteryDraw, 1);
    // On the yellow seven, seat 2 goes from one card to eight and the turn passes to seat 3. A
    // card without a number gives a count of zero, so nothing is drawn and seat 2 keeps its turn.
    EXPECT_EQ(Count(2), 1 + GetParam().Drawn);
    EXPECT_EQ(state.CurrentPlayer, GetParam().NextPlayer);
    // The face in force is now the wild one and no longer shows the number that was counted.
    EXPECT_EQ(state.TopFace, 'W');
}

INSTANTIATE_TEST_SUITE_P(Below, MysteryDrawTest,
                         ::testing::Values(MysteryCase{"YellowSeven",
                                                       cards::Yellow(7, Copy::Second), 7, 3},
                                           MysteryCase{"SixtyNine", cards::SixtyNine, 69, 3},
                                           MysteryCase{"Skip", cards::Red(cards::Skip), 0, 2},
                                           MysteryCase{"Wild", cards::Wild(), 0, 2}),
                         [](const auto& test) { return test.param.Name; });

TEST_F(PlayCardTest, ASpreaderMakesEveryOtherPlayerDrawAndPennStateSendsItBack) {
    Give(1, {cards::RedSpreader, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Red(1, Copy::Second)});
    Give(3, {cards::PennState});
    Give(0, {cards::Red(9, Copy::Second)});
    Play(cards::RedSpreader, 1);
    EXPECT_EQ(Count(2), 3);
    EXPECT_EQ(Count(3), 1) << "Penn State spares its holder";
    EXPECT_EQ(Count(0), 3);
    // The player had two cards, put one down and then drew the two meant for Penn State's holder.
    EXPECT_EQ(Count(1), 1 + 2) << "the Spreader's player draws in Penn State's place";
    EXPECT_EQ(state.Grudge(2, 1), 3);
    // No card was drawn by seat 3, so its grudge stays at the starting 1.
    EXPECT_EQ(state.Grudge(3, 1), 1);
    EXPECT_EQ(state.CurrentPlayer, 3) << "play goes on from Penn State's holder";
}

TEST_F(PlayCardTest, ASpreaderPlayerWithTheLuckDrawsOneForPennState) {
    Give(1, {cards::RedSpreader, cards::LuckOfTheIrish});
    Give(3, {cards::PennState});
    Play(cards::RedSpreader, 1);
    // The Luck is the one card left after the play, and it cuts the two returned cards to one.
    EXPECT_EQ(Count(1), 2);
}

TEST_F(PlayCardTest, WithoutPennStateTheSpreadersPlayerGoesAgain) {
    Give(2, {cards::RedSpreader, cards::Blue(3, Copy::Second)});
    Give(3, {cards::LuckOfTheIrish});
    // The direction is turned round to show that the other three seats are hit and the turn
    // returns to the player whichever way play runs.
    state.Direction = -1;
    Play(cards::RedSpreader, 2);
    EXPECT_EQ(Count(1), 2);
    EXPECT_EQ(Count(3), 2) << "the Luck spares one card";
    EXPECT_EQ(Count(0), 2);
    // The grudge follows the cards really drawn: one, not two, on top of the starting 1.
    EXPECT_EQ(state.Grudge(3, 2), 2);
    EXPECT_EQ(state.CurrentPlayer, 2);
}

TEST_F(PlayCardTest, AidsSplitsAPendingWildDraw) {
    Give(1, {cards::Brimstone, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Aids, cards::LuckOfTheIrish, cards::Red(1, Copy::Second)});
    Play(cards::Brimstone, 1);
    EXPECT_EQ(state.CurrentPlayer, 2);
    Play(cards::Aids, 2);
    EXPECT_EQ(Count(1), 1 + 4);
    // The eight are shared four and four. Seat 2 has two cards left after its play, and the Luck
    // among them cuts its own share to three.
    EXPECT_EQ(Count(2), 2 + 3);
    EXPECT_EQ(state.Grudge(2, 1), 1 + 3);
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.TopPower, kNone);
    EXPECT_EQ(state.CurrentPlayer, 3);
}

TEST_F(PlayCardTest, AidsAgainstTheQuitterTakesBothOut) {
    Give(1, {cards::Quitter, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Aids, cards::Red(1, Copy::Second)});
    Play(cards::Quitter, 1);
    EXPECT_EQ(state.TopPower, 'Q');
    Play(cards::Aids, 2);
    EXPECT_TRUE(state.Players[1].Out);
    // The defender does not save its player here; it takes the attacker along, leaving seats 3 and
    // 0 in the hand.
    EXPECT_TRUE(state.Players[2].Out);
    EXPECT_EQ(state.PlayersIn, 2);
    EXPECT_EQ(state.CurrentPlayer, 3);
}

TEST_F(PlayCardTest, TheHolyDefenderPassesTheAttackOn) {
    Give(1, {cards::WildDraw4(), cards::Blue(3, Copy::Second)});
    Give(2, {cards::HolyDefender, cards::Red(1, Copy::Second)});
    Give(3, {cards::Green(4, Copy::Second)});
    Play(cards::WildDraw4(), 1);
    Play(cards::HolyDefender, 2);
    EXPECT_EQ(Count(3), 5);
    // Whoever passes the attack on becomes the attacker, so the grudge for the four cards falls on
    // seat 2 and not on seat 1, who began it.
    EXPECT_EQ(state.Attacker, 2);
    EXPECT_EQ(state.Grudge(3, 2), 5);
}

TEST_F(PlayCardTest, TheFuckerSendsTheAttackBack) {
    Give(1, {cards::WildDraw4(), cards::Blue(3, Copy::Second)});
    Give(2, {cards::Fucker, cards::Red(1, Copy::Second)});
    Play(cards::WildDraw4(), 1);
    Play(cards::Fucker, 2);
    // The direction turns as well, so after seat 1 has drawn its four the turn goes on to seat 0
    // instead of back to seat 2.
    EXPECT_EQ(state.Direction, -1);
    EXPECT_EQ(Count(1), 1 + 4);
    EXPECT_EQ(state.Grudge(1, 2), 5);
    EXPECT_EQ(state.CurrentPlayer, 0);
}

TEST_F(PlayCardTest, GlasnostPlaysTheVictimsDefendersForHim) {
    // Seat 1's Glasnost: the computer picks the seat that threatens most; make it seat 2.
    Give(1, {cards::Glasnost, cards::HolyDefender, cards::Red(1, Copy::Second)});
    Give(2, {cards::Fucker, cards::Red(7, Copy::Second), cards::Red(9, Copy::Second),
             cards::Blue(3, Copy::Second), cards::Green(4, Copy::Second),
             cards::Yellow(7, Copy::Second)});
    Give(3, {cards::Red(2)});
    Give(0, {cards::Wild()});
    // Ten times the starting grudge, set to steer the computer's choice.
    state.Grudge(1, 2) = 10;
    Play(cards::Glasnost, 1);

    EXPECT_EQ(state.Cards[cards::Fucker].Owner, kPlayed);
    EXPECT_EQ(state.Cards[cards::HolyDefender].Owner, kPlayed);
    EXPECT_EQ(state.Direction, -1);
    // After the Fucker and the Holy Defender the next seat from the Glasnost player in the
    // new direction is exposed.
    EXPECT_TRUE(state.Cards[cards::Wild()].FaceUp);
    EXPECT_FALSE(state.Cards[cards::Red(7, Copy::Second)].FaceUp);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_EQ(ui.LinesOf(1).front(), "I choose Seat 2!");
}

TEST_F(PlayCardTest, TheHumansGlasnostExposesTheChosenHand) {
    Give(0, {cards::Glasnost, cards::Red(1, Copy::Second)});
    Give(2, {cards::Red(7, Copy::Second), cards::Red(9, Copy::Second)});
    // The answer is queued before the play, because the dialog asks for it while the card takes
    // effect.
    ui.VictimAnswers.push_back(2);
    Play(cards::Glasnost, 0);
    ASSERT_EQ(ui.VictimDialogLines.size(), 1u);
    EXPECT_EQ(ui.VictimDialogLines[0],
              (std::vector<VictimLine>{{1, "Seat 1"}, {2, "Seat 2"}, {3, "Seat 3"}}));
    EXPECT_TRUE(state.Cards[cards::Red(7, Copy::Second)].FaceUp);
    EXPECT_TRUE(state.Cards[cards::Red(9, Copy::Second)].FaceUp);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(PlayCardTest, TheVictimDialogOffersOnlyTheOpponentsStillInTheHand) {
    // Starts again with five seats, so that two opponents remain to be offered after two have gone
    // out.
    StartPlay(4, 2, cards::Red(5, Copy::Second));
    Give(0, {cards::Glasnost, cards::Red(1, Copy::Second)});
    Give(3, {cards::Red(7, Copy::Second)});
    for (const int out : {1, 2}) {
        state.Players[out].Out = true;
        --state.PlayersIn;
    }
    // The answer is a seat number and not a position in the list, which has only two lines here.
    ui.VictimAnswers.push_back(3);
    Play(cards::Glasnost, 0);
    ASSERT_EQ(ui.VictimDialogLines.size(), 1u);
    EXPECT_EQ(ui.VictimDialogLines[0], (std::vector<VictimLine>{{3, "Seat 3"}, {4, "Seat 4"}}));
    EXPECT_TRUE(state.Cards[cards::Red(7, Copy::Second)].FaceUp) << "the seat answered is hit";
}

TEST_F(PlayCardTest, AVictimCardWithNoVictimChosenOnlyPassesTheTurn) {
    StartPlay(4, 2, cards::Yellow(7, Copy::Second));
    Give(0, {cards::Mad, cards::Glasnost, cards::Red(1, Copy::Second)});
    // Zero is the human's own seat and so stands for no victim. Each of the two cards asks once,
    // hence two answers.
    ui.VictimAnswers = {0, 0};
    Play(cards::Mad, 0);
    EXPECT_EQ(state.PlayersIn, 5);
    EXPECT_FALSE(state.Players[0].Out);
    EXPECT_EQ(state.CurrentPlayer, 1);
    InForce(cards::Red(5, Copy::Second));
    Play(cards::Glasnost, 0);
    EXPECT_FALSE(state.Cards[cards::Red(1, Copy::Second)].FaceUp);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(PlayCardTest, MadTakesThePlayerAndTheVictimOut) {
    InForce(cards::Yellow(7, Copy::Second));
    Give(1, {cards::Mad, cards::Blue(3, Copy::Second)});
    Give(2,
         {cards::Red(1, Copy::Second), cards::Red(7, Copy::Second), cards::Red(9, Copy::Second)});
    state.Grudge(1, 2) = 10;
    // With talk switched off, the choice of victim is announced in a message box, which is read at
    // the end.
    controls.Talk.Checked = false;
    Play(cards::Mad, 1);
    EXPECT_TRUE(state.Players[1].Out);
    EXPECT_TRUE(state.Players[2].Out);
    // The victim's three cards are added to the starting grudge of 1, as if they had been drawn.
    EXPECT_EQ(state.Grudge(2, 1), 1 + 3);
    EXPECT_EQ(state.CurrentPlayer, 3);
    // An ASSERT leaves the test at once, so an empty list is not indexed on the next line.
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "Seat 1 has targeted Seat 2.");
}

TEST_F(PlayCardTest, MadWithThreePlayersDoesNothingButPass) {
    InForce(cards::Yellow(7, Copy::Second));
    Leave({3});
    Give(1, {cards::Mad, cards::Blue(3, Copy::Second)});
    Give(2, {cards::Red(1, Copy::Second)});
    Play(cards::Mad, 1);
    // With three left, taking two out would leave a single player, so nobody goes out and only the
    // turn moves on.
    EXPECT_EQ(state.PlayersIn, 3);
    EXPECT_EQ(state.CurrentPlayer, 2);
}

TEST_F(PlayCardTest, AReverseHandsTheTurnToThePreviousPlayer) {
    Give(2, {cards::Red(cards::Reverse), cards::Blue(3, Copy::Second)});
    Play(cards::Red(cards::Reverse), 2);
    EXPECT_EQ(state.Direction, -1);
    // This indicator is on while the direction is -1.
    EXPECT_TRUE(controls.CWVisible);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(PlayCardTest, AWildCardHasItsColourNamed) {
    Give(0, {cards::Wild(), cards::Blue(3, Copy::Second)});
    Play(cards::Wild(), 0);
    // The dialog is given the wild colour of the card itself. The single entry also shows that the
    // human was asked just once.
    EXPECT_EQ(ui.ColorDialogTopColors, std::vector<char>{'W'}) << "no colour preselected";
    EXPECT_EQ(state.TopColor, 'G');
    EXPECT_EQ(controls.ColorStatus.Caption, "[Green]");

    Give(1, {cards::Wild(Copy::Second), cards::Blue(4), cards::Blue(4, Copy::Second)});
    Play(cards::Wild(Copy::Second), 1);
    // Two blue fours are what remains in the hand, so blue is named without a dialog.
    EXPECT_EQ(state.TopColor, 'B') << "the computer names its best colour";
    EXPECT_EQ(controls.ColorStatus.Caption, "[Blue]");
}

}  // namespace
}  // namespace bsz
