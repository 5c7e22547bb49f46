/*
 * Checks how a hand is dealt and what its first turned-up card does to the table. Most tests stack
 * the deck, script the generator's number for the deal count and call StartHand, then read the
 * outcome from the shared table state, the controls and the events and boxes the test platform
 * recorded. The seat in CurrentPlayer when StartHand is called is the dealer, so it has to be set
 * beforehand, as does any attacker carried over from an earlier hand. The last tests check the
 * fading of grudges between hands as a plain calculation, without a table.
 */
#include "play/deal.h"

#include <gtest/gtest.h>

#include "cards/player_name.h"
#include "effects/forced_draws.h"
#include "effects/play_card.h"
#include "game/pile.h"
#include "play/human_turn.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

// Twenty plain cards of the first deck: both red and both green 1s to 4s, and the first red
// and green 5 and 6.
const std::vector<int> kPlainCards = {cards::Red(1),   cards::Red(1, Copy::Second),
                                      cards::Red(2),   cards::Red(2, Copy::Second),
                                      cards::Red(3),   cards::Red(3, Copy::Second),
                                      cards::Red(4),   cards::Red(4, Copy::Second),
                                      cards::Red(5),   cards::Red(6),
                                      cards::Green(1), cards::Green(1, Copy::Second),
                                      cards::Green(2), cards::Green(2, Copy::Second),
                                      cards::Green(3), cards::Green(3, Copy::Second),
                                      cards::Green(4), cards::Green(4, Copy::Second),
                                      cards::Green(5), cards::Green(6)};

// Seats 0 to 3 sit at the table, seat 0 being the human, and seat 1 deals unless a test says
// otherwise.
class DealTest : public test::TableFixture {
protected:
    void SetUp() override {
        SeatForPlay(3, 2);
        state.CurrentPlayer = 1;
    }

    // Seat 1 deals five cards each (the deal count's number is 0), then turns up `first`;
    // the hands are plain unless `extra` puts other cards at given deal places.
    void DealFive(int first, std::vector<std::pair<int, int>> extra = {}, int dealer = 1) {
        state.CurrentPlayer = static_cast<int16_t>(dealer);
        std::vector<int> top = kPlainCards;
        // A place counts cards in the order they are dealt, from 0, and is not a seat. Under
        // dealer 1, place 1 is seat 3's first card and place 4 is seat 0's second.
        for (const auto& [place, card] : extra) {
            top[static_cast<std::size_t>(place)] = card;
        }
        // Four seats with five cards each use up exactly the twenty plain cards, so the card after
        // them is the one turned up. A larger count would deal it into a hand.
        top.push_back(first);
        StackDeck(top);
        // The scripted number settles a computer dealer's count. When seat 0 deals, the count
        // comes from ui.DealAnswers, so the test must queue a 5 there.
        rnd.Script({0.0});
        StartHand(ctx);
        ExpectSound();
    }

    int Count(int seat) const { return state.Players[seat].CardCount; }
};

TEST_F(DealTest, EveryPassStartsBelowTheDealerAndEndsWithHim) {
    // With dealer 2 a pass runs through seats 1, 0, 3, 2. The fifth card, index 4, therefore opens
    // the second pass and is seat 1's card at hand position 2.
    DealFive(cards::Blue(1), {}, 2);
    EXPECT_EQ(state.Cards[kPlainCards[0]].Owner, 1);
    EXPECT_EQ(state.Cards[kPlainCards[1]].Owner, 0);
    EXPECT_EQ(state.Cards[kPlainCards[2]].Owner, 3);
    EXPECT_EQ(state.Cards[kPlainCards[3]].Owner, 2);
    EXPECT_EQ(state.Cards[kPlainCards[4]].Owner, 1);
    EXPECT_EQ(state.Cards[kPlainCards[4]].HandPos, 2);
    for (int s = 0; s <= 3; ++s) {
        EXPECT_EQ(Count(s), 5);
        EXPECT_TRUE(controls.HowMany[state.Players[s].Slot].Visible);
    }
    EXPECT_EQ(state.HandNumber, 1);
    EXPECT_FALSE(state.Dealing);
    EXPECT_EQ(state.Cards[cards::Blue(1)].Owner, kInDrawPile)
        << "the first card is not a played card";
    EXPECT_EQ(controls.PlayPile.Picture, state.Cards[cards::Blue(1)].Picture + 100);
    // Four seats times five cards makes 20 waits; turning up the first card adds none.
    EXPECT_EQ(ui.Waits.size(), 20u) << "one deal wait a card";
}

TEST_F(DealTest, AComputerDealerAnnouncesTheCount) {
    DealFive(cards::Blue(1));
    EXPECT_EQ(ui.LinesOf(1), std::vector<std::string>{"I will be dealing 5."});

    SeatDeath(1);
    // The balloons of the earlier deal are cleared because LinesOf would otherwise return both
    // announcements.
    ui.Balloons.clear();
    DealFive(cards::Blue(1));
    EXPECT_EQ(ui.LinesOf(1), std::vector<std::string>{"5 cards."});

    // With Talk unchecked the announcement moves from a balloon to a message box that names the
    // dealer. Finding exactly one box also shows that the two deals before it raised none.
    controls.Talk.Checked = false;
    DealFive(cards::Blue(1));
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Text, "Death will deal 5 cards.");
}

TEST_F(DealTest, TheHumanDealerChoosesTheCount) {
    state.CurrentPlayer = 0;
    ui.DealAnswers = {9};
    // Nine cards for four seats take 36 cards, so the twenty stacked ones cover only the first
    // five passes.
    StackDeck(kPlainCards);
    StartHand(ctx);
    for (int s = 0; s <= 3; ++s) {
        EXPECT_EQ(Count(s), 9) << "seat " << s;
    }
    EXPECT_EQ(state.DialogPick, 9);
}

TEST_F(DealTest, TheSissyGameAlwaysDealsSeven) {
    Seat(3, true);
    state.Grudge.Fill(1);
    // The human deals, yet the test queues no count: the seven come from the rules of this game
    // and nobody announces them.
    state.CurrentPlayer = 0;
    StackDeck(kPlainCards);
    StartHand(ctx);
    EXPECT_EQ(Count(1), 7);
    EXPECT_TRUE(ui.Balloons.empty());
    ExpectSound();
}

TEST_F(DealTest, AFirstWildDrawFourFallsOnTheDealer) {
    DealFive(cards::WildDraw4());
    // The dealer takes the four at once, 5 + 4 = 9, and loses the turn to seat 2. The power is
    // cleared so that seat 2 does not face the same draw again.
    EXPECT_EQ(Count(1), 9);
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_EQ(state.TopPower, kNone);
    EXPECT_NE(state.TopColor, 'W') << "the dealer names the colour";
    EXPECT_TRUE(controls.ColorStatus.Visible);
}

TEST_F(DealTest, AFirstReverseTurnsPlayRound) {
    DealFive(cards::Red(cards::Reverse));
    // Play normally rises through the seats, so turning it round sends the turn from dealer 1 to
    // seat 0. The reported event carries the new direction in its Count.
    EXPECT_EQ(state.Direction, -1);
    EXPECT_EQ(ui.ReportedOf(PlayEventKind::Reversed),
              (std::vector<PlayEvent>{{.Kind = PlayEventKind::Reversed, .Count = -1}}));
    EXPECT_TRUE(controls.CWVisible);
    EXPECT_EQ(state.CurrentPlayer, 0);
}

TEST_F(DealTest, AFirstSpreaderSparesThePennStateHolderWhoPlaysFirst) {
    // Under dealer 1 each pass goes to seats 0, 3, 2, 1.
    DealFive(cards::RedSpreader, {{1, cards::PennState}, {0, cards::LuckOfTheIrish}});
    EXPECT_EQ(state.Cards[cards::PennState].Owner, 3);
    EXPECT_EQ(state.Cards[cards::LuckOfTheIrish].Owner, 0);
    // The spreader costs two cards, which takes seats 1 and 2 from 5 to 7. The dealer is not
    // spared, Luck of the Irish cuts seat 0's draw to one, and Penn State leaves seat 3 with none.
    EXPECT_EQ(Count(3), 5);
    EXPECT_EQ(Count(0), 6);
    EXPECT_EQ(Count(1), 7);
    EXPECT_EQ(Count(2), 7);
    EXPECT_EQ(state.CurrentPlayer, 3);
}

TEST_F(DealTest, AFirstQuitterTakesTheDealerOut) {
    DealFive(cards::Quitter);
    EXPECT_TRUE(state.Players[1].Out);
    // Four seats were in. The dealer leaves before playing a card, and the turn goes to the next
    // seat.
    EXPECT_EQ(state.PlayersIn, 3);
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_EQ(state.TopPower, kNone);
}

TEST_F(DealTest, AFirstDrawTwoMakesTheDealerDrawAndPass) {
    DealFive(cards::Red(cards::Draw2));
    EXPECT_EQ(Count(1), 7);
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_TRUE(NothingPending(state));
}

TEST_F(DealTest, AFirstGlasnostExposesTheDealersHand) {
    DealFive(cards::Glasnost);
    // In passes of seats 0, 3, 2, 1 the fourth card is the dealer's first and the first card is
    // seat 0's, so one exposed and one hidden card tell the two hands apart.
    EXPECT_TRUE(state.Cards[kPlainCards[3]].FaceUp);
    EXPECT_FALSE(state.Cards[kPlainCards[0]].FaceUp);
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_EQ(state.TopPower, kNone);
}

TEST_F(DealTest, AFirstDelayedBlastFallsOnTheSeatAfterTheDealer) {
    DealFive(cards::DelayedBlast);
    EXPECT_EQ(Count(1), 5);
    // The blast passes over the dealer and gives seat 2 its four cards, 5 + 4 = 9. Seat 2 also
    // loses the turn, so seat 3 plays first.
    EXPECT_EQ(Count(2), 9);
    EXPECT_EQ(state.CurrentPlayer, 3);
}

TEST_F(DealTest, AFirstMysteryDrawLeavesNothingToDraw) {
    DealFive(cards::MysteryDraw);
    // The draw is the character '0', not the number. Unlike the first cards that are settled at
    // once, this one keeps its power on the pile while the dealer still has the first turn.
    EXPECT_EQ(state.TopDraw, '0');
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.TopPower, 'H');
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_EQ(Count(1), 5);
}

TEST_F(DealTest, TheHumansDealCountIsKeptWithinItsRange) {
    // 30 is above the largest count, so it is brought down to 15 rather than refused.
    ui.DealAnswers = {30};
    StackDeck(kPlainCards);
    state.CurrentPlayer = 0;
    StartHand(ctx);
    EXPECT_EQ(state.DialogPick, 15);
}

TEST_F(DealTest, AFirstSkipPassesTheTurnOn) {
    DealFive(cards::Red(cards::Skip));
    // The dealer would have had the first turn, as after a Glasnost, and it is he who is skipped.
    EXPECT_EQ(state.CurrentPlayer, 2);
}

PlayEvent FirstCardDraw(int seat, int count) {
    return {.Kind = PlayEventKind::CardsDrawn,
            .Seat = seat,
            .Count = count,
            .Draw = DrawCause::FirstCard};
}

// Every grudge but the given one is still at the 1 a first hand leaves.
void ExpectGrudgesAtOneBut(const TableState& state, int holder, int target, int grudge) {
    // Holders start at seat 1, since the human's own grudges are not checked, while targets start
    // at 0 because computers can bear one against him. Passing a grudge of 1 makes the function
    // expect 1 throughout, whichever holder and target are named.
    for (int h = 1; h <= state.NumOppos; ++h) {
        for (int t = 0; t <= state.NumOppos; ++t) {
            EXPECT_EQ(state.Grudge(h, t), h == holder && t == target ? grudge : 1)
                << "grudge of " << h << " against " << t;
        }
    }
}

struct FirstDrawCase {
    // Used as the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* Name;
    int First;
    int Victim;
    int Drawn;
    bool Grudge;  // whether the draw is charged to the attacker of the hand before
};

// DealTest already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class FirstCardDrawTest : public DealTest, public ::testing::WithParamInterface<FirstDrawCase> {};

// Nobody played the first card: the draw is told as its own, while the grudge of a draw
// settled as pending falls on the attacker of the hand before, seat 3 here.
TEST_P(FirstCardDrawTest, IsToldAsTheFirstCardsAndChargedAsPending) {
    const FirstDrawCase& c = GetParam();
    // Set before the deal, because the first card is settled inside StartHand and the charge goes
    // to whoever is the attacker by then.
    state.Attacker = 3;
    DealFive(c.First);
    EXPECT_EQ(ui.ReportedOf(PlayEventKind::CardsDrawn),
              std::vector<PlayEvent>{FirstCardDraw(c.Victim, c.Drawn)});
    // Brimstone's eight cards lift seat 1's grudge against seat 3 from 1 to 9. The Draw Two is not
    // settled as a pending draw, so its two cards leave the grudge at 1.
    ExpectGrudgesAtOneBut(state, c.Victim, 3, c.Grudge ? 1 + c.Drawn : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, FirstCardDrawTest,
    ::testing::Values(FirstDrawCase{"DrawTwo", cards::Red(cards::Draw2), 1, 2, false},
                      FirstDrawCase{"WildDrawFour", cards::WildDraw4(), 1, 4, true},
                      FirstDrawCase{"Brimstone", cards::Brimstone, 1, 8, true},
                      FirstDrawCase{"Harvester", cards::Harvester, 1, 4, true},
                      FirstDrawCase{"DelayedBlast", cards::DelayedBlast, 2, 4, true}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(DealTest, AFirstWildDrawTheHumanDealerTakesLaterIsStillTheFirstCards) {
    state.Attacker = 2;
    ui.DealAnswers = {5};
    ui.ColorAnswers = {'R'};
    // Under dealer 0 each pass goes to seats 3, 2, 1, 0: he holds a Holy Defender.
    DealFive(cards::WildDraw4(), {{3, cards::HolyDefender}}, 0);
    ASSERT_EQ(state.TopPower, power::kWildDraw) << "the defender lets the count wait";
    // Double-clicking the draw pile is how the human gives in to the waiting count. Only the first
    // draw reported after it is compared, since play may go on from there.
    DrawPileDoubleClicked(ctx);
    const std::vector<PlayEvent> drawn = ui.ReportedOf(PlayEventKind::CardsDrawn);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), FirstCardDraw(0, 4));
}

// A new game at a smaller table forgets an attacker from a seat it does not have: the
// first card's draw is then charged to nobody, and an answer to it finds no seat behind
// it.
TEST_F(DealTest, WithNoAttackerAtTheTableTheFirstCardsDrawChargesNobody) {
    state.Attacker = kNoAttacker;
    DealFive(cards::WildDraw4());
    EXPECT_EQ(Count(1), 9);
    ExpectGrudgesAtOneBut(state, 1, 0, 1);
    ExpectSound();

    // Under dealer 1 each pass goes to seats 0, 3, 2, 1.
    state.Attacker = kNoAttacker;
    // Place 3 is the dealer's own first card. Holding an answer makes the draw wait for him
    // instead of being dealt out at once.
    DealFive(cards::WildDraw4(), {{3, cards::Aids}});
    ASSERT_EQ(state.TopPower, power::kWildDraw);
    PlayCard(ctx, cards::Aids, 1);
    // Five cards less the one played, plus two of the four waiting.
    EXPECT_EQ(Count(1), 5 - 1 + 2) << "the AIDS player draws his half; nobody takes the other";
    ExpectGrudgesAtOneBut(state, 1, 0, 1);

    // Cleared again because playing an answer can make its player the attacker, as the check for
    // seat 1 below shows.
    state.Attacker = kNoAttacker;
    DealFive(cards::WildDraw4(), {{3, cards::Fucker}});
    PlayCard(ctx, cards::Fucker, 1);
    // The card only turns the waiting draw round; this call makes seat 0 take it, 5 + 4 = 9.
    ResolvePending(ctx);
    EXPECT_EQ(state.Direction, -1);
    EXPECT_EQ(Count(0), 9) << "the stack goes back the way play came, to seat 0";
    EXPECT_EQ(state.Attacker, 1);
    ExpectSound();
}

TEST_F(DealTest, AFirstDelayedBlastTellsTheDealerSkipped) {
    DealFive(cards::DelayedBlast);
    // The single skip reported is the dealer's. Seat 2, which draws and loses its turn as well, is
    // not reported as skipped.
    EXPECT_EQ(ui.ReportedOf(PlayEventKind::Skipped),
              (std::vector<PlayEvent>{{.Kind = PlayEventKind::Skipped, .Seat = 1}}));
}

struct DecayCase {
    int Grudge;
    int Hand;
    int Faded;
};

// Needs no table, since the fading depends on the grudge and the hand number alone.
class GrudgeDecayTest : public ::testing::TestWithParam<DecayCase> {};

TEST_P(GrudgeDecayTest, FadesByTheHandNumberRoundingHalvesToEven) {
    EXPECT_EQ(DecayedGrudge(GetParam().Grudge, GetParam().Hand), GetParam().Faded);
}

// The expected values follow grudge * (hand - 1) / hand, never below 1. A grudge of 40 in hand 1
// gives 0 and is raised to 1, and 9 in hand 3 gives 6. In hand 2, 5 gives 2.5 and 7 gives 3.5,
// which round to the even 2 and 4.
INSTANTIATE_TEST_SUITE_P(Cases, GrudgeDecayTest,
                         ::testing::Values(DecayCase{1, 1, 1}, DecayCase{40, 1, 1},
                                           DecayCase{10, 2, 5}, DecayCase{5, 2, 2},
                                           DecayCase{7, 2, 4}, DecayCase{9, 3, 6},
                                           DecayCase{3, 4, 2}, DecayCase{1, 9, 1}),
                         [](const auto& test) {
                             // Gives names such as 40InHand1, so the same grudge and hand may not
                             // be listed twice.
                             return std::to_string(test.param.Grudge) + "InHand" +
                                    std::to_string(test.param.Hand);
                         });

}  // namespace
}  // namespace bsz
