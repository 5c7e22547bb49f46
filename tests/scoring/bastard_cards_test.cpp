#include "scoring/bastard_cards.h"

#include <gtest/gtest.h>

#include "scoring/score_hand.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

class BastardCardsTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        controls.ShowCards.Checked = false;
    }
};

TEST_F(BastardCardsTest, AllFourWinTheHandOnTheSpotAndTheHolderDeals) {
    Give(0, {cards::Green(5)});
    Give(1, {cards::Red(9, Copy::Second)});
    Give(2, {cards::HolyDefender, cards::Quitter, cards::Wild(), cards::Fucker, cards::Shitter});
    Give(3, {cards::Red(cards::Draw2)});

    CheckBastardCards(ctx);

    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Title, kAppTitle);
    EXPECT_EQ(ui.Boxes[0].Text, "Seat 2 holds all four Bastard Cards and wins the hand.");
    EXPECT_EQ(ui.Boxes[0].Buttons, BoxButtons::Ok);
    EXPECT_TRUE(state.HandOver);
    EXPECT_EQ(state.Players[2].CardCount, 0);
    for (int n :
         {cards::HolyDefender, cards::Quitter, cards::Fucker, cards::Shitter, cards::Wild()}) {
        EXPECT_EQ(state.Cards[n].Owner, kPlayed) << n;
    }
    EXPECT_EQ(state.Cards[cards::Red(9, Copy::Second)].Owner, 1);
    ExpectSound();

    state.CurrentPlayer = 3;
    ScoreHand(ctx);
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_EQ(state.Players[2].Score, 0.0f);
}

TEST_F(BastardCardsTest, ThreeOfTheFourAreNothing) {
    Give(1, {cards::HolyDefender, cards::Quitter, cards::Fucker});
    Give(2, {cards::Shitter});

    CheckBastardCards(ctx);

    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_FALSE(state.HandOver);
    EXPECT_EQ(state.Players[1].CardCount, 3);
}

}  // namespace
}  // namespace bsz
