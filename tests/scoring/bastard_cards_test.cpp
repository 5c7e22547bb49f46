#include "scoring/bastard_cards.h"

#include <gtest/gtest.h>

#include "scoring/score_hand.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

constexpr int kRed9 = 19;
constexpr int kRedDraw2 = 20;
constexpr int kWild = 101;
constexpr int kGreen5 = 35;

class BastardCardsTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        controls.ShowCards.Checked = false;
    }
};

TEST_F(BastardCardsTest, AllFourWinTheHandOnTheSpotAndTheHolderDeals) {
    Give(0, {kGreen5});
    Give(1, {kRed9});
    Give(2, {card::kHolyDefender, card::kQuitter, kWild, card::kFucker, card::kShitter});
    Give(3, {kRedDraw2});

    CheckBastardCards(ctx);

    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, kAppTitle);
    EXPECT_EQ(ui.Boxes[0].Text, "Seat 2 holds all four Bastard Cards and wins the hand.");
    EXPECT_EQ(ui.Boxes[0].Buttons, BoxButtons::Ok);
    EXPECT_TRUE(state.HandOver);
    EXPECT_EQ(state.Players[2].CardCount, 0);
    for (int n : {109, 134, 159, 184, kWild}) {
        EXPECT_EQ(state.Cards[n].Owner, kPlayed) << n;
    }
    EXPECT_EQ(state.Cards[kRed9].Owner, 1);
    ExpectSound();

    state.CurrentPlayer = 3;
    ScoreHand(ctx);
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_EQ(state.Players[2].Score, 0.0f);
}

TEST_F(BastardCardsTest, ThreeOfTheFourAreNothing) {
    Give(1, {card::kHolyDefender, card::kQuitter, card::kFucker});
    Give(2, {card::kShitter});

    CheckBastardCards(ctx);

    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_FALSE(state.HandOver);
    EXPECT_EQ(state.Players[1].CardCount, 3);
}

}  // namespace
}  // namespace bsz
