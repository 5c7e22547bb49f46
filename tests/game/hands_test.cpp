#include "game/hands.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

class HandOwnerTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        Give(1, {cards::Red(2, Copy::Second), cards::Red(3), cards::Red(3, Copy::Second),
                 cards::Red(4)});
    }
    std::vector<int> Order(int seat) const {
        const auto hand = state.Hands.InOrder(seat);
        return {hand.begin(), hand.end()};
    }
};

TEST_F(HandOwnerTest, ACardJoinsAtTheEndOrAtAPlace) {
    AddToHand(state, 1, cards::Green(7, Copy::Second), 2);
    AddToHand(state, 1, cards::Green(8));
    EXPECT_EQ(
        Order(1),
        (std::vector<int>{cards::Red(2, Copy::Second), cards::Green(7, Copy::Second), cards::Red(3),
                          cards::Red(3, Copy::Second), cards::Red(4), cards::Green(8)}));
    EXPECT_EQ(state.Cards[cards::Red(3)].HandPos, 3);
    EXPECT_EQ(state.Players[1].CardCount, 6);
    ExpectSound();
}

TEST_F(HandOwnerTest, ACardTakenOutClosesTheGap) {
    EXPECT_EQ(TakeFromHand(state, cards::Red(3)), 2);
    EXPECT_EQ(Order(1), (std::vector<int>{cards::Red(2, Copy::Second), cards::Red(3, Copy::Second),
                                          cards::Red(4)}));
    EXPECT_EQ(state.Cards[cards::Red(4)].HandPos, 3);
    EXPECT_EQ(state.Cards[cards::Red(3)].Owner, kPlayed);
    ExpectSound();
}

TEST_F(HandOwnerTest, ADrawnCardIsCountedAtOnceAndPlacedWhenItLands) {
    TakeFromPile(cards::Blue(5));
    ReceiveCard(state, 2, cards::Blue(5));
    EXPECT_EQ(state.Players[2].CardCount, 1);
    EXPECT_TRUE(state.Hands.Held(2).Has(cards::Blue(5)));
    EXPECT_TRUE(state.Hands.InOrder(2).empty());
    PlaceCard(state, 2, cards::Blue(5));
    EXPECT_EQ(Order(2), (std::vector<int>{cards::Blue(5)}));
    ExpectSound();
}

TEST_F(HandOwnerTest, FaceUpCardsLeaveTheIndexWithTheHand) {
    SetFaceUp(state, cards::Red(3, Copy::Second), true);
    Give(2, {cards::Blue(5)});
    TurnHandFaceUp(state, 2);
    EXPECT_EQ(state.Hands.FaceUp(1), CardSet{cards::Red(3, Copy::Second)});
    EXPECT_EQ(state.Hands.FaceUp(2), CardSet{cards::Blue(5)});
    TakeFromHand(state, cards::Red(3, Copy::Second));
    DiscardHand(state, 2);
    EXPECT_TRUE(state.Hands.FaceUp(1).Empty());
    EXPECT_TRUE(state.Hands.Held(2).Empty());
    EXPECT_EQ(state.Players[2].CardCount, 0);
    ExpectSound();
}

TEST_F(HandOwnerTest, CollectingEmptiesEveryHandIntoThePile) {
    TakeFromHand(state, cards::Red(2, Copy::Second));
    CollectCards(state);
    for (int n :
         {cards::Red(2, Copy::Second), cards::Red(3), cards::Red(3, Copy::Second), cards::Red(4)}) {
        EXPECT_EQ(state.Cards[n].Owner, kInDrawPile) << n;
    }
    EXPECT_TRUE(state.Hands.Held(1).Empty());
    EXPECT_EQ(state.Players[1].CardCount, 0);
}

TEST_F(HandOwnerTest, AReorderedHandKeepsItsCards) {
    const std::vector<int16_t> order = {cards::Red(4), cards::Red(2, Copy::Second),
                                        cards::Red(3, Copy::Second), cards::Red(3)};
    ReorderHand(state, 1, order);
    EXPECT_EQ(Order(1), (std::vector<int>{cards::Red(4), cards::Red(2, Copy::Second),
                                          cards::Red(3, Copy::Second), cards::Red(3)}));
    EXPECT_EQ(state.Cards[cards::Red(4)].HandPos, 1);
    ExpectSound();
}

}  // namespace
}  // namespace bsz
