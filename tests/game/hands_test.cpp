#include "game/hands.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/table_fixture.h"

namespace bsz {
namespace {

class HandOwnerTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        Give(1, {5, 6, 7, 8});
    }
    std::vector<int> Order(int seat) const {
        const auto hand = state.Hands.InOrder(seat);
        return {hand.begin(), hand.end()};
    }
};

TEST_F(HandOwnerTest, ACardJoinsAtTheEndOrAtAPlace) {
    AddToHand(state, 1, 40, 2);
    AddToHand(state, 1, 41);
    EXPECT_EQ(Order(1), (std::vector<int>{5, 40, 6, 7, 8, 41}));
    EXPECT_EQ(state.Cards[6].HandPos, 3);
    EXPECT_EQ(state.Players[1].CardCount, 6);
    ExpectSound();
}

TEST_F(HandOwnerTest, ACardTakenOutClosesTheGap) {
    EXPECT_EQ(TakeFromHand(state, 6), 2);
    EXPECT_EQ(Order(1), (std::vector<int>{5, 7, 8}));
    EXPECT_EQ(state.Cards[8].HandPos, 3);
    EXPECT_EQ(state.Cards[6].Owner, kPlayed);
    ExpectSound();
}

TEST_F(HandOwnerTest, ADrawnCardIsCountedAtOnceAndPlacedWhenItLands) {
    TakeFromPile(60);
    ReceiveCard(state, 2, 60);
    EXPECT_EQ(state.Players[2].CardCount, 1);
    EXPECT_TRUE(state.Hands.Held(2).Has(60));
    EXPECT_TRUE(state.Hands.InOrder(2).empty());
    PlaceCard(state, 2, 60);
    EXPECT_EQ(Order(2), (std::vector<int>{60}));
    ExpectSound();
}

TEST_F(HandOwnerTest, FaceUpCardsLeaveTheIndexWithTheHand) {
    SetFaceUp(state, 7, true);
    Give(2, {60});
    TurnHandFaceUp(state, 2);
    EXPECT_EQ(state.Hands.FaceUp(1), CardSet{7});
    EXPECT_EQ(state.Hands.FaceUp(2), CardSet{60});
    TakeFromHand(state, 7);
    DiscardHand(state, 2);
    EXPECT_TRUE(state.Hands.FaceUp(1).Empty());
    EXPECT_TRUE(state.Hands.Held(2).Empty());
    EXPECT_EQ(state.Players[2].CardCount, 0);
    ExpectSound();
}

TEST_F(HandOwnerTest, CollectingEmptiesEveryHandIntoThePile) {
    TakeFromHand(state, 5);
    CollectCards(state);
    for (int n : {5, 6, 7, 8}) {
        EXPECT_EQ(state.Cards[n].Owner, kInDrawPile) << n;
    }
    EXPECT_TRUE(state.Hands.Held(1).Empty());
    EXPECT_EQ(state.Players[1].CardCount, 0);
}

TEST_F(HandOwnerTest, AReorderedHandKeepsItsCards) {
    const std::vector<int16_t> order = {8, 5, 7, 6};
    ReorderHand(state, 1, order);
    EXPECT_EQ(Order(1), (std::vector<int>{8, 5, 7, 6}));
    EXPECT_EQ(state.Cards[8].HandPos, 1);
    ExpectSound();
}

}  // namespace
}  // namespace bsz
