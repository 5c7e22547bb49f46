/*
 * Checks that the records of who holds a card agree after each kind of move: the card's owner and
 * place, the seat's card count, and the index of held cards, face-up cards and colour points.
 * Cards join, leave, change order, are shown and are collected through the functions under test,
 * and the results are compared with lists written out by hand or worked out separately.
 * ExpectSound then looks over the whole table. Places in a hand count from 1.
 */
#include "game/hands.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "cards/catalog_cards.h"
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
        // These four take places 1 to 4, and the tests below count on that order.
        Give(1, {cards::Red(2, Copy::Second), cards::Red(3), cards::Red(3, Copy::Second),
                 cards::Red(4)});
    }
    // Copied into plain ints so that the order can be compared directly with a written list.
    std::vector<int> Order(int seat) const {
        const auto hand = state.Hands.InOrder(seat);
        return {hand.begin(), hand.end()};
    }
};

TEST_F(HandOwnerTest, ACardJoinsAtTheEndOrAtAPlace) {
    // Place 2 was red three's, so it and the cards behind it move back by one, red three going
    // from 2 to 3. Without a place, as on the next line, a card joins at the end.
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
    // The return value is the place the card had before it was taken.
    EXPECT_EQ(TakeFromHand(state, cards::Red(3)), 2);
    EXPECT_EQ(Order(1), (std::vector<int>{cards::Red(2, Copy::Second), cards::Red(3, Copy::Second),
                                          cards::Red(4)}));
    EXPECT_EQ(state.Cards[cards::Red(4)].HandPos, 3);
    EXPECT_EQ(state.Cards[cards::Red(3)].Owner, kPlayed);
    ExpectSound();
}

// Every place of a hand of five, so that none, one or several cards, an odd or an even
// number, close the gap behind the card taken.
TEST_F(HandOwnerTest, EveryCardBehindTheOneTakenMovesUpAPlace) {
    const std::vector<int> hand = {cards::Blue(1), cards::Blue(2), cards::Blue(3), cards::Blue(4),
                                   cards::Blue(5)};
    for (std::size_t taken = 0; taken < hand.size(); ++taken) {
        // Clears the four cards left by the previous pass, so that each pass starts from the same
        // five. On the first pass the hand is still empty.
        DiscardHand(state, 2);
        for (const int n : hand) {
            TakeFromPile(n);
            AddToHand(state, 2, n);
        }
        // The loop counts from 0 and the hand from 1, hence the added one.
        EXPECT_EQ(TakeFromHand(state, hand[taken]), static_cast<int>(taken) + 1);
        std::vector<int> rest = hand;
        // The expected hand is worked out on a separate vector, whose erase keeps the order of the
        // rest. Taking the third of five leaves 1, 2, 4, 5, and the last two must now have places
        // 3 and 4.
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(taken));
        EXPECT_EQ(Order(2), rest) << "card " << taken + 1 << " taken";
        for (std::size_t i = 0; i < rest.size(); ++i) {
            EXPECT_EQ(state.Cards[rest[i]].HandPos, static_cast<int>(i) + 1)
                << "card " << taken + 1 << " taken";
        }
        EXPECT_EQ(state.Players[2].CardCount, 4);
        ExpectSound();
    }
}

TEST_F(HandOwnerTest, ADrawnCardIsCountedAtOnceAndPlacedWhenItLands) {
    TakeFromPile(cards::Blue(5));
    // A draw has two steps. From here until PlaceCard the seat holds and counts the card, but it
    // has no place in the order, so code between the two must not expect the count and the order
    // to match.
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
    // Only the card shown is listed for seat 1; its other three stay hidden.
    EXPECT_EQ(state.Hands.FaceUp(1), CardSet{cards::Red(3, Copy::Second)});
    EXPECT_EQ(state.Hands.FaceUp(2), CardSet{cards::Blue(5)});
    TakeFromHand(state, cards::Red(3, Copy::Second));
    DiscardHand(state, 2);
    // A card that leaves the hand must leave the face-up set too, or the seat would seem to show a
    // card it no longer has.
    EXPECT_TRUE(state.Hands.FaceUp(1).Empty());
    EXPECT_TRUE(state.Hands.Held(2).Empty());
    EXPECT_EQ(state.Players[2].CardCount, 0);
    ExpectSound();
}

TEST_F(HandOwnerTest, CollectingEmptiesEveryHandIntoThePile) {
    // One card is played first, so that collecting has to bring back a played card as well as the
    // three still held.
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
    // The list names the same four cards as the hand, each once; only their places change.
    const std::vector<int16_t> order = {cards::Red(4), cards::Red(2, Copy::Second),
                                        cards::Red(3, Copy::Second), cards::Red(3)};
    ReorderHand(state, 1, order);
    EXPECT_EQ(Order(1), (std::vector<int>{cards::Red(4), cards::Red(2, Copy::Second),
                                          cards::Red(3, Copy::Second), cards::Red(3)}));
    EXPECT_EQ(state.Cards[cards::Red(4)].HandPos, 1);
    ExpectSound();
}

// The points of each colour in a seat's hand, held or face up, as a walk of the catalog
// finds them: what the index keeps as the cards come and go.
HandIndex::ColourPoints WalkedPoints(const TableState& state, const CardSet& cards) {
    // The braces set the totals to zero, which the additions below rely on.
    HandIndex::ColourPoints totals{};
    cards.ForEachUp([&](int n) {
        const std::size_t colour = kWeighingColourOf[static_cast<std::size_t>(n)];
        // A card whose colour index lies past the end belongs to none of the totals. The check
        // leaves it out and keeps the write within bounds.
        if (colour < totals.size()) {
            totals[colour] += state.Cards[n].Points;
        }
    });
    return totals;
}

TEST_F(HandOwnerTest, TheColourPointsFollowEveryMoveOfACard) {
    // A wild card goes through the moves as well, to check the index and the walk agree on a card
    // outside the plain colours.
    const int wild = cards::WildDraw4();
    // The moves run in this order on one table, each starting from what the last one left, so they
    // cannot be rearranged freely. Showing red three twice would count its points twice if the
    // index added them without looking, and playing it while shown must take them from both the
    // held and the face-up totals.
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"dealt", [] {}},
        {"shown", [&] { SetFaceUp(state, cards::Red(3), true); }},
        {"shown twice", [&] { SetFaceUp(state, cards::Red(3), true); }},
        {"a shown card played", [&] { TakeFromHand(state, cards::Red(3)); }},
        {"drawn",
         [&] {
             Give(2, {cards::Blue(5), cards::Green(9), wild});
         }},
        {"a hand laid open", [&] { TurnHandFaceUp(state, 2); }},
        {"hidden again", [&] { SetFaceUp(state, cards::Green(9), false); }},
        {"given back to the pile", [&] { ReturnToDrawPile(state, cards::Blue(5)); }},
        {"joined at a place", [&] { AddToHand(state, 1, cards::Yellow(7), 1); }},
        {"a hand discarded", [&] { DiscardHand(state, 2); }},
        {"collected", [&] { CollectCards(state); }},
    };
    for (const auto& [name, move] : moves) {
        move();
        // All four seats are compared after each move, so points booked to the wrong seat are
        // noticed as well.
        for (int s = 0; s <= 3; ++s) {
            EXPECT_EQ(state.Hands.HeldPoints(s), WalkedPoints(state, state.Hands.Held(s)))
                << name << ", seat " << s;
            EXPECT_EQ(state.Hands.FaceUpPoints(s), WalkedPoints(state, state.Hands.FaceUp(s)))
                << name << ", seat " << s;
        }
    }
    ExpectSound();
}

}  // namespace
}  // namespace bsz
