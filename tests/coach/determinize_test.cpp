/*
 * Checks how the coach fills in what the human cannot see. DealUnseen lays the unseen cards out
 * anew in a copy of a table, following the odds from HandOdds, while PlayoutTable and
 * KnownTableSeed must depend only on what he knows. The tables come from two seeded games and the
 * deals from seeded generators, so a failure repeats.
 */
#include "coach/determinize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "cards/catalog.h"
#include "cards/invariants.h"
#include "coach/hand_odds.h"
#include "coach/knowledge.h"
#include "sim/human_turn_tables.h"

namespace bsz::coach {
namespace {

// Tables of the human's turn from a full game of three opponents and a Sissy game of seven.
std::vector<TableState> Tables() {
    std::vector<TableState> tables;
    for (const auto& [numOppos, sissy, seed] :
         {std::tuple{3, false, 20261222}, std::tuple{7, true, 42}}) {
        for (const TableState& t : sim::HumanTurnTables(numOppos, sissy, seed, 200)) {
            tables.push_back(t);
        }
    }
    return tables;
}

// Whether two tables hold the same cards at the same places, pile order included.
bool SamePlaces(const TableState& a, const TableState& b) {
    for (int n = 1; n <= kCardCount; ++n) {
        if (a.Cards[n].Owner != b.Cards[n].Owner || a.Cards[n].HandPos != b.Cards[n].HandPos ||
            PileCard(a, n) != PileCard(b, n)) {
            return false;
        }
    }
    return true;
}

TEST(DeterminizeTest, ADealKeepsEveryCountAndEveryCardTheHumanCanSee) {
    const std::vector<TableState> tables = Tables();
    ASSERT_GT(tables.size(), 100U);
    SplitMix rnd(7);
    int moved = 0;
    // Takes every seventh table and deals it three times, each time from a fresh copy, as
    // DealUnseen changes the table it is given.
    for (std::size_t t = 0; t < tables.size(); t += 7) {
        const TableState& table = tables[t];
        const std::vector<int16_t> unseen = UnseenCards(table);
        const CardSet unseenSet = UnseenSet(table);
        for (int deal = 0; deal < 3; ++deal) {
            TableState dealt = table;
            DealUnseen(dealt, unseen, rnd);
            EXPECT_EQ(InvariantViolations(dealt), std::vector<std::string>{});
            // A deal must not turn a hidden card into a seen one or the reverse, so the list
            // worked out from the original table must still hold afterwards.
            EXPECT_EQ(UnseenCards(dealt), unseen);
            EXPECT_EQ(PileSize(dealt), PileSize(table));
            for (int s = 0; s <= table.NumOppos; ++s) {
                EXPECT_EQ(dealt.Players[s].CardCount, table.Players[s].CardCount);
                EXPECT_EQ(dealt.Hands.FaceUp(s), table.Hands.FaceUp(s));
            }
            for (int n = 1; n <= kCardCount; ++n) {
                const CardRecord& before = table.Cards[n];
                const CardRecord& after = dealt.Cards[n];
                if (!unseenSet.Has(n)) {
                    EXPECT_EQ(after.Owner, before.Owner) << "card " << n << " is seen";
                    EXPECT_EQ(after.HandPos, before.HandPos) << "card " << n << " is seen";
                } else if (after.Owner != before.Owner) {
                    // Counts the unseen cards that changed owner. Without this count a DealUnseen
                    // that did nothing would pass all the checks above.
                    ++moved;
                }
            }
        }
    }
    EXPECT_GT(moved, 1000) << "the unseen cards change places";
}

// Every kind of card has odds of its own: a kind renamed in the catalog would silently
// count as an average card.
TEST(DeterminizeTest, EveryCardHasTheOddsOfItsKind) {
    TableState catalog;
    BuildCatalog(catalog);
    for (int n = 1; n <= kCardCount; ++n) {
        // Exactly 1.0 is taken as the mark of a kind without odds, so no kind can be given 1.0 as
        // its real odds without failing here.
        EXPECT_NE(HandOdds(catalog.Cards[n]), 1.0F)
            << catalog.CardNames[catalog.Cards[n].Picture - 1];
    }
    // Gives the odds of the first card with that picture, or 0 when no card has it.
    const auto oddsOf = [&catalog](int picture) {
        for (int n = 1; n <= kCardCount; ++n) {
            if (catalog.Cards[n].Picture == picture) {
                return HandOdds(catalog.Cards[n]);
            }
        }
        return 0.0F;
    };
    EXPECT_EQ(oddsOf(1), oddsOf(14)) << "a Red 0 lies as a Green 0";
}

// The deals follow the odds: a kind the computers shed early is found in their hands far
// less often than one they keep.
TEST(DeterminizeTest, TheCardsTheComputersShedFirstLieInTheirHandsLessOften) {
    const std::vector<TableState> tables = Tables();
    const TableState& table = tables[tables.size() / 4];
    const std::vector<int16_t> unseen = UnseenCards(table);
    std::vector<float> odds;
    for (const int16_t n : unseen) {
        odds.push_back(HandOdds(table.Cards[n]));
    }
    const float fewest = *std::min_element(odds.begin(), odds.end());
    const float most = *std::max_element(odds.begin(), odds.end());
    // The comparison below means something only if the extremes lie far apart, so the table must
    // hold odds more than four times as high as its lowest.
    ASSERT_LT(fewest * 4, most) << "the table holds unseen cards of very different odds";
    SplitMix rnd(3);
    int shedInHands = 0;
    int keptInHands = 0;
    int shed = 0;
    int kept = 0;
    for (int deal = 0; deal < 2000; ++deal) {
        TableState dealt = table;
        DealUnseen(dealt, unseen, rnd);
        for (std::size_t i = 0; i < unseen.size(); ++i) {
            // An owner above 0 is a computer's seat; the human's seat is 0.
            const bool inHand = dealt.Cards[unseen[i]].Owner > 0;
            // Comparing floats exactly works here because fewest and most were copied out of odds
            // itself. Cards with odds in between are left out of both groups.
            if (odds[i] == fewest) {
                ++shed;
                shedInHands += inHand ? 1 : 0;
            } else if (odds[i] == most) {
                ++kept;
                keptInHands += inHand ? 1 : 0;
            }
        }
    }
    // Shares are compared, not counts, because the two groups can differ in size. Two shed cards
    // over 2000 deals make shed 4000; if 400 of those lie in hands the share is 0.1, and the kept
    // cards must then exceed 0.2.
    const double shedShare = static_cast<double>(shedInHands) / shed;
    const double keptShare = static_cast<double>(keptInHands) / kept;
    EXPECT_LT(shedShare * 2, keptShare);
}

TEST(DeterminizeTest, TablesTheHumanCannotTellApartBecomeOneTableWithOneSeed) {
    SplitMix rnd(11);
    for (const TableState& table : Tables()) {
        TableState other = table;
        // The new deal moves only hidden cards, so other and table look the same to the human and
        // must give one seed and one playout table.
        DealUnseen(other, UnseenCards(other), rnd);
        EXPECT_EQ(KnownTableSeed(other), KnownTableSeed(table));
        EXPECT_TRUE(SamePlaces(PlayoutTable(other), PlayoutTable(table)));
        EXPECT_EQ(InvariantViolations(PlayoutTable(table)), std::vector<std::string>{});

        // What he can see changes the seed.
        other.HumanHasDrawn = !other.HumanHasDrawn;
        // The seeds were equal just before, so the flipped flag alone must account for the
        // difference.
        EXPECT_NE(KnownTableSeed(other), KnownTableSeed(table));
    }
}

}  // namespace
}  // namespace bsz::coach
