/*
 * Checks how the draw pile is laid, emptied and laid again. Shuffle gathers the cards that lie in
 * the pile or have been played, leaves out those in hands, and writes their order from place 1,
 * the top. TakeTopCard hands out that top card and shuffles by itself when the pile has run out.
 * Several tests write card owners directly to choose exactly which cards a shuffle may find.
 */
#include "game/draw_pile.h"

#include <gtest/gtest.h>

#include <set>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;
using cards::Deck;

class DrawPileTest : public test::TableFixture {
protected:
    // The qualifier is needed: inside the class the bare name would find this member instead of
    // the function that takes the state.
    int PileSize() const { return bsz::PileSize(state); }
};

TEST_F(DrawPileTest, ShufflesEveryCardOfTheFullGameOnceEach) {
    Seat(3);
    std::vector<bool> shufflingShown;
    // The label's state is noted at each redraw, since it is hidden again by the time Shuffle
    // returns.
    ui.OnRedraw = [&] { shufflingShown.push_back(controls.ShufflingVisible); };
    Shuffle(ctx);

    ASSERT_EQ(PileSize(), kCardCount);
    std::set<int> cards(state.DrawOrder.begin(), state.DrawOrder.end());
    // A set drops duplicates, so a card laid twice in place of another would bring the size below
    // 216.
    EXPECT_EQ(cards.size(), 216u);
    EXPECT_EQ(controls.DrawPile.Look, DrawPileLook::CardBack);
    // Shown while it runs, hidden at the end.
    EXPECT_EQ(shufflingShown, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(controls.ShufflingVisible);
    ExpectSound();
}

TEST_F(DrawPileTest, TheSissyGameNeverShufflesTheSecondDeck) {
    Seat(2, true);
    Shuffle(ctx);
    ASSERT_EQ(PileSize(), kFirstDeckSize);
    for (int k = 1; k <= kFirstDeckSize; ++k) {
        // The first deck has the lowest card numbers, so a number above this limit would be a card
        // of the second deck.
        EXPECT_LE(state.DrawOrder[k], kFirstDeckSize);
    }
    ExpectSound();
}

TEST_F(DrawPileTest, PlayedCardsComeBackButHandsStay) {
    Seat(2);
    Give(1, {cards::Red(2, Copy::Second), cards::Red(3)});
    Give(2, {cards::Green(8, Deck::Second, Copy::Second)});
    for (int n = 1; n <= kCardCount; ++n) {
        // Only cards still in the pile are marked as played; the three in hands keep their owners
        // and must be missing from the new pile.
        if (state.Cards[n].Owner == kInDrawPile) {
            state.Cards[n].Owner = kPlayed;
            state.Cards[n].FaceUp = true;
        }
    }
    InForce(cards::Red(9, Copy::Second));
    // Copied before the shuffle, because the card that set these values goes back into the pile
    // while the values must remain.
    const char top[] = {state.TopColor, state.TopFace, state.TopPower};
    Shuffle(ctx);

    EXPECT_EQ(PileSize(), kCardCount - 3);
    const std::set<int> pile(state.DrawOrder.begin(), state.DrawOrder.end());
    EXPECT_TRUE(pile.count(cards::Red(9, Copy::Second)))
        << "the card on the play pile can be drawn again";
    EXPECT_FALSE(pile.count(cards::Red(2, Copy::Second)) || pile.count(cards::Red(3)) ||
                 pile.count(cards::Green(8, Deck::Second, Copy::Second)));
    EXPECT_FALSE(state.Cards[cards::Red(9, Copy::Second)].FaceUp);
    EXPECT_EQ(state.Cards[cards::Red(2, Copy::Second)].HandPos, 1);
    // What the play pile's card put in force stays in force.
    EXPECT_EQ(state.TopColor, top[0]);
    EXPECT_EQ(state.TopFace, top[1]);
    EXPECT_EQ(state.TopPower, top[2]);
    ExpectSound();
}

TEST_F(DrawPileTest, ShufflesASingleEligibleCard) {
    Seat(2, true);
    for (int n = 1; n <= kFirstDeckSize; ++n) {
        // Writing the owner alone is enough here, as the shuffle goes by owner to decide which
        // cards it may lay.
        state.Cards[n].Owner = 1;
    }
    state.Cards[cards::Yellow(1)].Owner = kPlayed;
    Shuffle(ctx);
    EXPECT_EQ(PileSize(), 1);
    EXPECT_EQ(PileCard(state, 1), cards::Yellow(1));
}

TEST_F(DrawPileTest, TakeTopCardTakesFromTheTopAndTheNextCardIsTheTop) {
    Seat(3);
    Shuffle(ctx);
    const int16_t first = PileCard(state, 1);
    const int16_t second = PileCard(state, 2);
    EXPECT_EQ(TakeTopCard(ctx), first);
    EXPECT_EQ(PileCard(state, 1), second);
    EXPECT_EQ(PileSize(), kCardCount - 1);
    // Taking a card shortens the pile but does not change its owner. Until the caller puts it in a
    // hand it still counts as a pile card.
    EXPECT_EQ(state.Cards[first].Owner, kInDrawPile) << "the caller places the card";
    ExpectSound();
}

// The whole deck drawn to the last card, a card played: the pile is laid anew from it.
TEST_F(DrawPileTest, APileDrawnToItsLastCardIsLaidAnewFromThePlayedOnes) {
    Seat(3);
    Shuffle(ctx);
    for (int k = 1; k <= kCardCount; ++k) {
        // The 216 cards go round seats 0 to 3, 54 to each.
        AddToHand(state, k % 4, TakeTopCard(ctx));
    }
    ASSERT_TRUE(PileIsEmpty(state));
    const int played = state.Hands.At(2, 1);
    TakeFromHand(state, played);
    // The card just played is the only one a new shuffle can find, so it must be the one drawn,
    // and the pile is empty again afterwards.
    EXPECT_EQ(TakeTopCard(ctx), played);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_TRUE(PileIsEmpty(state));
    ExpectSound();
}

TEST_F(DrawPileTest, AnEmptyPileIsReshuffledFromThePlayedCards) {
    Seat(2);
    ClearPile(state);
    for (int n = 1; n <= kCardCount; ++n) {
        state.Cards[n].Owner = 1;
    }
    state.Cards[cards::Green(8, Copy::Second)].Owner = kPlayed;
    EXPECT_EQ(TakeTopCard(ctx), cards::Green(8, Copy::Second));
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(DrawPileTest, NoCardAnywhereShowsTheMessageAndGivesNothing) {
    Seat(2, true);
    for (int n = 1; n <= kFirstDeckSize; ++n) {
        // With one deck in play, owners 0, 1 and 2 cover each of its cards, so nothing is left to
        // shuffle.
        state.Cards[n].Owner = static_cast<int16_t>(n % 3);
    }
    ClearPile(state);
    // One number is scripted and must still be there at the end, which shows that the random
    // source was not touched.
    rnd.Script({0.5});
    // Zero is not a card number; it tells the caller that no card could be had.
    EXPECT_EQ(TakeTopCard(ctx), 0);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, "What a game!");
    EXPECT_EQ(ui.Boxes[0].Text, "There are no more cards left in the deck!");
    EXPECT_EQ(ui.Boxes[0].Icon, BoxIcon::Exclamation);
    EXPECT_EQ(ui.Boxes[0].Buttons, BoxButtons::Ok);
    EXPECT_FALSE(rnd.ScriptEmpty()) << "a shuffle with nothing to shuffle draws no numbers";
    EXPECT_FALSE(controls.ShufflingVisible);
}

TEST_F(DrawPileTest, TheSameSeedShufflesTheSameOrder) {
    Seat(3);
    rnd.Seed(7);
    Shuffle(ctx);
    const auto first = state.DrawOrder;
    // Seed and deck both have to be put back, since the order depends on the numbers drawn and on
    // the cards they are applied to.
    ResetDeck(state);
    rnd.Seed(7);
    Shuffle(ctx);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), state.DrawOrder.begin()));
}

}  // namespace
}  // namespace bsz
