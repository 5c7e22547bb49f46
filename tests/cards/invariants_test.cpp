/*
 * Tests three ways of finding a broken table: TableIsSound answers yes or no, InvariantViolations
 * says what is wrong, and TableWatch compares a table with the last one it found sound. Most tests
 * start from one small sound table, damage a single thing and expect the checks to notice; others
 * lay unusual but legal tables that must pass. The last test plays a whole game and damages a copy
 * of the table at its moves. Damage is done to the state directly or through the helpers of the
 * game, so that usually one record disagrees with another.
 */
#include "cards/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/draw_pile.h"
#include "game/hands.h"
#include "game/pile.h"
#include "sim/auto_play.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;
using cards::Deck;

class InvariantsTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        // The breakages below count on this hand: Red 2, Red 3 and Red 3 at places 1, 2 and 3 of
        // seat 1, and one face-up card at seat 2.
        Give(1, {cards::Red(2, Copy::Second), cards::Red(3), cards::Red(3, Copy::Second)});
        Give(2, {cards::Green(8, Deck::Second, Copy::Second)});
        // Shown to the table, as a card a seat was made to show.
        SetFaceUp(state, cards::Green(8, Deck::Second, Copy::Second), true);
        state.Cards[cards::Red(4)].Owner = kPlayed;
        // Comes after the hands are dealt, because the pile must not hold a card that a seat owns;
        // that is itself one of the violations tested below.
        Shuffle(ctx);
    }
};

// The base of the tests that follow: were this table already unsound, finding a violation after a
// breakage would prove nothing.
TEST_F(InvariantsTest, ASoundTableHasNoViolations) { ExpectSound(); }

struct Breakage {
    std::string Name;
    std::function<void(TableState&)> Break;
    // Looked for in the first violation only, so the message meant here has to come before those
    // of any other rule the same damage breaks.
    std::string Reported;
};

// The top card of the draw pile, taken off it into the seat's hand.
void DrawTopCard(TableState& s, int seat) {
    // Read before DrawTaken moves, since place 1 of the pile is counted from it. The entry passed
    // over is then emptied: with DrawTaken at 0, entry 1 is cleared and DrawTaken becomes 1. An
    // entry that kept its card would count as a card above the pile's top. The pile must not be
    // empty.
    const int16_t top = PileCard(s, 1);
    s.DrawOrder[++s.DrawTaken] = 0;
    AddToHand(s, seat, top);
}

class BrokenTableTest : public InvariantsTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenTableTest, ReportsTheBrokenInvariant) {
    GetParam().Break(state);
    EXPECT_FALSE(TableIsSound(state)) << "the quick check misses it";
    const std::vector<std::string> violations = InvariantViolations(state);
    // Has to stop the test here, as front() on an empty vector is undefined.
    ASSERT_FALSE(violations.empty());
    EXPECT_NE(violations.front().find(GetParam().Reported), std::string::npos)
        << violations.front();
}

// The watch has seen the sound table, and maybe a draw since: the breakage comes where it
// compares the table with the one it last found sound.
TEST_P(BrokenTableTest, TheWatchSeesItAfterASoundTable) {
    for (const bool drawFirst : {false, true}) {
        SCOPED_TRACE(drawFirst ? "after a draw" : "at once");
        // A fresh copy for each round, so the second round does not start from the damage of the
        // first.
        TableState table = state;
        TableWatch watch;
        ASSERT_TRUE(watch.IsSound(table));
        if (drawFirst) {
            // The breakages must still break the table after this draw, though the damage may
            // differ. Setting DrawTaken back by one gives -1 on the first table, but 0 here, where
            // the top is then an emptied entry.
            DrawTopCard(table, 2);
            ASSERT_TRUE(watch.IsSound(table));
        }
        GetParam().Break(table);
        EXPECT_FALSE(watch.IsSound(table));
        // A watch that took the broken table as its new point of comparison would find no change
        // the second time and call it sound.
        EXPECT_FALSE(watch.IsSound(table)) << "asked again";
    }
}

// Each case leaves one record behind another. Seat 1 counts 4 cards but holds 3; seat 3 is marked
// Out while PlayersIn stays 4, where DropOut changes both. The names become test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTableTest,
    ::testing::Values(
        Breakage{"CountDiffers", [](TableState& s) { s.Players[1].CardCount = 4; }, "counts 4"},
        Breakage{"GapInHand",
                 [](TableState& s) { s.Cards[cards::Red(3, Copy::Second)].HandPos = 5; },
                 "hand position 5"},
        Breakage{"TwoAtOnePlace",
                 [](TableState& s) { s.Cards[cards::Red(3, Copy::Second)].HandPos = 2; },
                 "two cards at position 2"},
        Breakage{
            "OwnerBeyondTheSeats",
            [](TableState& s) { s.Cards[cards::Yellow(8, Deck::Second, Copy::Second)].Owner = 5; },
            "owner 5"},
        Breakage{"CardLeftBehindTheIndex",
                 [](TableState& s) { s.Cards[cards::Red(2, Copy::Second)].Owner = kPlayed; },
                 "the index of seat 1 holds card " + std::to_string(cards::Red(2, Copy::Second)) +
                     " of owner -2"},
        Breakage{"CardTurnedBehindTheIndex",
                 [](TableState& s) { s.Cards[cards::Red(3)].FaceUp = true; },
                 "the index of seat 1 has face down card " + std::to_string(cards::Red(3))},
        Breakage{"CardTurnedDownInTheIndexAlone",
                 [](TableState& s) {
                     // The card's own record still says face up. The case before this one turns
                     // the record and leaves the index, so both directions are covered.
                     s.Hands.SetFaceUp(2, cards::Green(8, Deck::Second, Copy::Second), false);
                 },
                 "the index of seat 2 has face down card " +
                     std::to_string(cards::Green(8, Deck::Second, Copy::Second))},
        Breakage{"IndexOutOfOrder",
                 [](TableState& s) {
                     // The positions remain 1, 2 and 3, each used once, so counting them finds
                     // nothing; only comparing each card with the index at its place does.
                     std::swap(s.Cards[cards::Red(2, Copy::Second)].HandPos,
                               s.Cards[cards::Red(3)].HandPos);
                 },
                 "another card at card " + std::to_string(cards::Red(2, Copy::Second)) +
                     "'s position 2"},
        // The card's place is the later of the two, where a check that only wrote the places
        // down would find it.
        Breakage{"CardOrderedTwice",
                 [](TableState& s) {
                     // The card now stands at places 1 and 4, and its count and record agree with
                     // place 4. Only the entry still at place 1 gives it away.
                     const int16_t first = s.Hands.At(1, 1);
                     s.Hands.Place(1, 4, first);
                     s.Players[1].CardCount = 4;
                     s.Cards[first].HandPos = 4;
                 },
                 "two cards at position 4"},
        Breakage{"CardOrderedAtTwoSeats",
                 [](TableState& s) {
                     // The record and the count of seat 2 are made to fit the second holder, so
                     // what is left to find is the index of seat 1, which still has the card at
                     // place 3.
                     const int16_t last = s.Hands.At(1, 3);
                     s.Hands.Receive(2, last, HandIndex::kColoursWeighed, 0, false);
                     s.Hands.Place(2, 2, last);
                     s.Players[2].CardCount = 2;
                     s.Cards[last].Owner = 2;
                     s.Cards[last].HandPos = 2;
                 },
                 "of owner 2"},
        Breakage{"PlayersInDiffers", [](TableState& s) { s.Players[3].Out = true; },
                 "PlayersIn is 4"},
        Breakage{"PileRepeatsACard",
                 [](TableState& s) { PileFromTop(s)[1] = PileFromTop(s)[0]; }, "repeats card"},
        Breakage{"PileHoldsAHandCard",
                 [](TableState& s) { PileFromTop(s)[2] = cards::Red(2, Copy::Second); },
                 "with owner 1"},
        Breakage{"PileHasAHole", [](TableState& s) { PileFromTop(s)[0] = 0; },
                 "follows an empty entry"},
        Breakage{"PileCardPlayedWhereItLies",
                 [](TableState& s) { s.Cards[PileCard(s, 5)].Owner = kPlayed; }, "with owner -2"},
        Breakage{"PileKeepsACardDealtToAHand",
                 [](TableState& s) { AddToHand(s, 3, PileCard(s, 4)); }, "with owner 3"},
        // The top moved on past a card that was never drawn, or up to an entry drawn empty.
        Breakage{"PileTopSkipsACard", [](TableState& s) { ++s.DrawTaken; },
                 "above the pile's top holds"},
        Breakage{"PileTopBeforeTheFirstEntry", [](TableState& s) { --s.DrawTaken; },
                 "DrawTaken is -1"},
        Breakage{"PileTopPastTheLastEntry", [](TableState& s) { s.DrawTaken = kCardCount + 1; },
                 "DrawTaken is 217"},
        Breakage{"CardTakenOffThePileToNoSeat",
                 [](TableState& s) {
                     // Noted before the draw, because afterwards place 1 of the pile is the next
                     // card. The card passes through seat 3's hand so that pile and hand are both
                     // in order and only its owner is wrong.
                     const int16_t top = PileCard(s, 1);
                     DrawTopCard(s, 3);
                     TakeFromHand(s, top);
                     // Written last, since taking the card out of the hand is a move of its own;
                     // seats end at 3, so 6 names nobody.
                     s.Cards[top].Owner = 6;
                 },
                 "owner 6"},
        Breakage{"SharedPersona", [](TableState& s) { s.Players[3].Persona = 1; },
                 "share a persona"},
        Breakage{"SharedSlot", [](TableState& s) { s.Players[2].Slot = s.Players[1].Slot; },
                 "share a slot"},
        Breakage{"CountUnderNoDraw", [](TableState& s) { SetPendingDraw(s, 4); },
                 "a count of 4 is pending under no draw"},
        Breakage{"NegativeCount", [](TableState& s) { SetPendingDraw(s, -1); },
                 "the pending count is -1"},
        Breakage{"WildDrawWithNothingToDraw",
                 [](TableState& s) { PutPowerInForce(s, power::kWildDraw); },
                 "a wild draw is in force with no count pending"},
        Breakage{"AttackerAwayFromTheTable", [](TableState& s) { RecordAttacker(s, 5); },
                 "the attacker is seat 5"},
        Breakage{"WildCardWithoutAColour", [](TableState& s) { PutCardInForce(s, 101); },
                 "no colour was named"},
        Breakage{"TwoLastCards",
                 [](TableState& s) {
                     s.BrimstoneOnTop = true;
                     s.DefenderOnTop = true;
                 },
                 "both the last card played"}),
    [](const auto& test) { return test.param.Name; });

// A state that looks close to one of the breakages above but is legal, to keep the checks from
// reporting too much.
struct SoundPile {
    std::string Name;
    std::function<void(TableState&)> Lay;
};

class SoundPileTest : public InvariantsTest, public ::testing::WithParamInterface<SoundPile> {};

TEST_P(SoundPileTest, IsNoViolation) {
    GetParam().Lay(state);
    ExpectSound();
}

INSTANTIATE_TEST_SUITE_P(
    Pile, SoundPileTest,
    ::testing::Values(SoundPile{"AWildDrawWithItsCount",
                                [](TableState& s) {
                                    PutCardInForce(s, 105);
                                    // A wild card in force needs a named colour: without one, card
                                    // 101 is reported above. The count of 4 is allowed here
                                    // because a draw is in force, and attacker 3 is the last seat
                                    // at this table.
                                    NameColorInForce(s, 'G');
                                    AddToPendingDraw(s, 4);
                                    RecordAttacker(s, 3);
                                }},
                      // A Mystery Draw on a card without a number: its power, nothing to draw.
                      SoundPile{"ADrawNowOfNothing",
                                [](TableState& s) {
                                    // A count of 0 is legal under this power, while a wild draw in
                                    // force with nothing pending is a violation.
                                    PutPowerInForce(s, power::kDrawNow);
                                    SetPendingDraw(s, 0);
                                }},
                      SoundPile{"TheMagicRedFiveOnTheBrimstone",
                                [](TableState& s) {
                                    // A count pending with no draw in force would be reported, as
                                    // the 4 is above, so cancelling must leave none of the 8
                                    // behind.
                                    AddToPendingDraw(s, 8);
                                    CancelPendingDraw(s);
                                }}),
    [](const auto& test) { return test.param.Name; });

// The points by colour are left to the full check: walking every held card for them after
// every move would cost the watch as much again as the rest of its walk.
TEST_F(InvariantsTest, PointsByColourThatDoNotAddUpAreFoundByTheFullCheck) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "a card shown" : "a card held");
        TableState table = state;
        const int n = shown ? cards::Green(8, Deck::Second, Copy::Second) : cards::Red(3);
        // Gives the index a card it already has, with 99 points more, while the cards themselves
        // stay as they were. It is done once for a held card and once for a shown one, as the
        // index is told which of the two it receives.
        table.Hands.Receive(shown ? 2 : 1, n, shown ? 1 : 0, 99, shown);
        EXPECT_FALSE(TableIsSound(table));
        const std::vector<std::string> violations = InvariantViolations(table);
        ASSERT_FALSE(violations.empty());
        EXPECT_NE(violations.front().find(" keeps points by colour its cards do not add up to"),
                  std::string::npos)
            << violations.front();
    }
}

TEST_F(InvariantsTest, TheLastCardPlayedMayHaveBeenDealtSince) {
    // The flags outlast the hand and a reshuffle of the pile, which may deal the card out.
    RecordLastPlayed(state, cards::Brimstone);
    Give(2, {cards::Brimstone});
    ExpectSound();
}

TEST_F(InvariantsTest, TheFirstCardTurnedUpIsInThePileButNotInTheQueue) {
    // The card turned up to start a hand keeps owner -1 without a place in DrawOrder.
    const int16_t first = TakeTopCard(ctx);
    // Confirms the situation the test is about: the card has left the pile's order but still
    // counts the pile as its owner.
    EXPECT_EQ(state.Cards[first].Owner, kInDrawPile);
    ExpectSound();
}

TEST_F(InvariantsTest, TheWatchFollowsATableThroughDrawsPlaysAndAReshuffle) {
    TableWatch watch;
    ASSERT_TRUE(watch.IsSound(state));
    // The pile ends the loop, not the 300: each round draws one card and there are 216 in all.
    for (int round = 0; round < 300 && !PileIsEmpty(state); ++round) {
        DrawTopCard(state, round % 4);
        if (round % 3 == 0) {
            // The seat has just drawn, so place 1 is filled. Taking the first card rather than the
            // last makes the others move up, which the watch must accept as a sound change.
            TakeFromHand(state, state.Hands.At(round % 4, 1));
        }
        ASSERT_TRUE(watch.IsSound(state)) << "round " << round;
    }
    // The loop has emptied the pile, so this lays a new one from the played cards. The watch now
    // meets a pile replaced as a whole instead of one that lost its top card.
    Shuffle(ctx);
    EXPECT_TRUE(watch.IsSound(state));
    DrawTopCard(state, 1);
    EXPECT_TRUE(watch.IsSound(state));
}

// Breakages that fit any table of a game under way, each on the table it is given; false
// where the table has nothing to break that way.
struct GameBreakage {
    std::string Name;
    std::function<bool(TableState&)> Break;
};

// A card no hand or pile holds, or 0.
int16_t CardOutOfPlay(const TableState& s) {
    // Looks for played cards, not for those the Sissy mode sets aside. Card numbers start at 1,
    // which leaves 0 free to mean none.
    for (int16_t n = 1; n <= kCardCount; ++n) {
        if (s.Cards[n].Owner == kPlayed) {
            return n;
        }
    }
    return 0;
}

const GameBreakage kGameBreakages[] = {
    {"CountDiffers",
     [](TableState& s) {
         ++s.Players[1].CardCount;
         return true;
     }},
    {"PlaceShifted",
     [](TableState& s) {
         if (s.Players[1].CardCount < 2) {
             return false;
         }
         // Two cards are needed so that place 2 belongs to another card, which the first one now
         // claims as well.
         s.Cards[s.Hands.At(1, 1)].HandPos = 2;
         return true;
     }},
    {"FaceTurnedBehindTheIndex",
     [](TableState& s) {
         if (s.Players[0].CardCount < 1) {
             return false;
         }
         CardRecord& c = s.Cards[s.Hands.At(0, 1)];
         c.FaceUp = !c.FaceUp;
         return true;
     }},
    {"CardLeftBehindTheIndex",
     [](TableState& s) {
         if (s.Players[2].CardCount < 1) {
             return false;
         }
         // Damages the last place of the hand, where the small table above has its first place
         // damaged.
         s.Cards[s.Hands.At(2, s.Players[2].CardCount)].Owner = kPlayed;
         return true;
     }},
    {"CardPlayedToNoSeat",
     [](TableState& s) {
         if (s.Players[1].CardCount < 1) {
             return false;
         }
         const int16_t n = s.Hands.At(1, 1);
         TakeFromHand(s, n);
         s.Cards[n].Owner = 6;
         return true;
     }},
    {"PileCardDealtToAHand",
     [](TableState& s) {
         if (PileHoldsFewerThan(s, 3)) {
             return false;
         }
         // The card enters the hand in good order but is never taken off the pile, so it is in
         // both. Place 3 lies below the top, where a check of the top card alone would miss it.
         AddToHand(s, 3, PileCard(s, 3));
         return true;
     }},
    {"PileRepeatsItsTop",
     [](TableState& s) {
         if (PileHoldsFewerThan(s, 2)) {
             return false;
         }
         PileFromTop(s)[1] = PileCard(s, 1);
         return true;
     }},
    {"PileTopPlayedWhereItLies",
     [](TableState& s) {
         if (PileIsEmpty(s)) {
             return false;
         }
         s.Cards[PileCard(s, 1)].Owner = kPlayed;
         return true;
     }},
    {"PileTopSkipsACard",
     [](TableState& s) {
         if (PileIsEmpty(s)) {
             return false;
         }
         // The entry passed over keeps its card, unlike in a real draw, which empties it.
         ++s.DrawTaken;
         return true;
     }},
    {"PileTopBackOnADrawnEntry",
     [](TableState& s) {
         // With nothing drawn there is no emptied entry to step back to.
         if (s.DrawTaken == 0) {
             return false;
         }
         --s.DrawTaken;
         return true;
     }},
    {"PlayedCardClaimedByASeat",
     [](TableState& s) {
         const int16_t n = CardOutOfPlay(s);
         if (n == 0) {
             return false;
         }
         // Only the record changes: neither the hand index nor the count of seat 1 knows of the
         // card.
         s.Cards[n].Owner = 1;
         return true;
     }},
    // In an entry apart from the pile: above its top, or behind it past an empty entry.
    {"PlayedCardApartFromThePile",
     [](TableState& s) {
         const int16_t n = CardOutOfPlay(s);
         // The pile fills the entries from DrawTaken + 1 to DrawTaken + PileSize. With none drawn
         // and 100 left it ends at 100, so 101 stays empty and the card goes to 102. Once a card
         // has been drawn, entry 1 is used instead; if neither place exists, the case is skipped.
         const int behind = s.DrawTaken + PileSize(s) + 2;
         if (n == 0 || (s.DrawTaken == 0 && behind > kCardCount)) {
             return false;
         }
         s.DrawOrder[s.DrawTaken > 0 ? 1 : behind] = n;
         return true;
     }},
};

// Wherever the watch's copies stand after the moves of a real game, a table broken at the
// next move is caught, and a sound one is found sound.
TEST(TableWatchInAGameTest, CatchesEveryBreakageAtEveryMove) {
    TableState state;
    ControlsModel controls;
    sim::AutoPlatform ui(7);
    Random rnd(7);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state, 4, false, 2);
    TableWatch watch;
    int moves = 0;
    std::map<std::string, int> broken;
    const sim::GameReport report = sim::PlayWholeGame(ctx, ui, 20000, [&] {
        // The watch is not asked between hands, so its next comparison spans everything that
        // changed since the last move it saw.
        if (state.HandOver) {
            return;
        }
        ++moves;
        for (const GameBreakage& breakage : kGameBreakages) {
            // The game goes on with state after this callback, so each breakage gets its own copy.
            TableState table = state;
            if (!breakage.Break(table)) {
                continue;
            }
            ++broken[breakage.Name];
            // Makes sure the damage is real before the watch is blamed for missing it.
            ASSERT_FALSE(TableIsSound(table)) << breakage.Name << " breaks nothing";
            // A copy as well, so that being shown broken tables cannot change what the real watch
            // remembers.
            TableWatch seen = watch;
            EXPECT_FALSE(seen.IsSound(table)) << breakage.Name << " at move " << moves;
        }
        // Asked only after the breakages. Until then the watch knows the table of an earlier move,
        // so each breakage reaches it mixed with the changes of a real move, which is the case
        // under test.
        ASSERT_TRUE(watch.IsSound(state)) << "move " << moves;
    });
    EXPECT_TRUE(report.Ended);
    for (const GameBreakage& breakage : kGameBreakages) {
        // Breakages that do not fit a table are skipped silently; this count shows that each one
        // was tried often enough during the game to mean something.
        EXPECT_GT(broken[breakage.Name], 10) << breakage.Name;
    }
}

}  // namespace
}  // namespace bsz
