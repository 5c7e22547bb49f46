/*
 * Checks the card catalog against a second description of it kept here as tables: a few rules for
 * the regular cards and one row for each special card. The records are read from the fixture's
 * state by card number, and the special rows serve both the card fields and the names. The later
 * tests run ResetDeck under both modes and check which cards land in the draw pile and which
 * points and powers change. ResetDeck depends on the mode and the number of opponents in the
 * state, so both are set before it is called.
 */
#include "cards/catalog.h"

#include <gtest/gtest.h>

#include <string>

#include "game/draw_pile.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;
using cards::Deck;

// What the catalog must hold for one card. The owner, hand position and face are left out because
// they belong to the game and are tested on their own below.
struct ExpectedCard {
    char Color;
    char Face;
    char DrawValue;
    char Power;
    int Points;
    int Picture;
};

void ExpectCard(const TableState& state, int n, const ExpectedCard& e) {
    const CardRecord& c = state.Cards[n];
    // Hundreds of cards pass through here from the same few loops, so without the trace a failure
    // would not tell which card differs.
    SCOPED_TRACE("card " + std::to_string(n));
    EXPECT_EQ(c.Color, e.Color);
    EXPECT_EQ(c.Face, e.Face);
    EXPECT_EQ(c.DrawValue, e.DrawValue);
    EXPECT_EQ(c.Power, e.Power);
    EXPECT_EQ(c.Points, e.Points);
    EXPECT_EQ(c.Picture, e.Picture);
}

// Positions q of a colour run that follow the rule, as rows of the card table.
struct RuleRow {
    // Both ends are inclusive. Across the rows the ranges must cover 1 to 25 once each, or the
    // final count of checked cards comes out wrong.
    int FirstQ;
    int LastQ;
    char Face;  // '#' for the digit of the pair 2k, 2k + 1
    char DrawValue;
    char Power;
    int Points;        // -1: the digit's value
    int PictureInRun;  // -1: k + 1
};

// Position 1 is the only 0. Positions 2 to 19 hold the digits 1 to 9 twice, and the last six hold
// two each of D, S and R, which gives 25 cards a colour.
constexpr RuleRow kRuleRows[] = {
    {1, 1, '0', kNoLetter, kNoLetter, 0, 1},
    {2, 19, '#', kNoLetter, kNoLetter, -1, -1},
    {20, 21, 'D', '2', 'H', 20, 11},
    {22, 23, 'S', kNoLetter, 'P', 20, 12},
    {24, 25, 'R', kNoLetter, kNoLetter, 20, 13},
};

struct SpecialRow {
    int Number;
    const char* Name;
    ExpectedCard Card;
};

// These numbers all lie in the second deck, where each special card takes the place of a regular
// one. Number 163 is 108 + 25 * 2 + 5, so by the rules it would be a Blue 2 with picture 29; its
// row gives 0 points and picture 68 instead. The pictures run from 55 to 81, one for each row.
const SpecialRow kSpecialRows[] = {
    {109, "Holy Defender", {'R', '0', kNoLetter, kNoLetter, 0, 55}},
    {113, "Glasnost", {'R', '2', kNoLetter, 'G', 75, 56}},
    {119, "Magic Red 5", {'R', '5', kNoLetter, '5', -5, 57}},
    {129, "Red Spreader", {'R', 'D', kNoLetter, kNoLetter, 60, 58}},
    {131, "Red Double-Skip", {'R', 'S', kNoLetter, 'D', 40, 59}},
    {133, "Red Reverse Skip", {'R', 'R', kNoLetter, 'P', 40, 60}},
    {134, "Quitter", {'G', '0', kNoLetter, 'Q', 100, 61}},
    {140, "AIDS", {'G', '3', kNoLetter, kNoLetter, 200, 62}},
    {142, "Luck o' the Irish", {'G', '4', kNoLetter, kNoLetter, 75, 63}},
    {154, "Green Spreader", {'G', 'D', kNoLetter, kNoLetter, 60, 64}},
    {156, "Green Double-Skip", {'G', 'S', kNoLetter, 'D', 40, 65}},
    {158, "Green Reverse Skip", {'G', 'R', kNoLetter, 'P', 40, 66}},
    {159, "Fucker", {'B', '0', kNoLetter, kNoLetter, 0, 67}},
    {163, "Penn State", {'B', '2', kNoLetter, kNoLetter, 0, 68}},
    {179, "Blue Spreader", {'B', 'D', kNoLetter, kNoLetter, 60, 69}},
    {181, "Blue Double-Skip", {'B', 'S', kNoLetter, 'D', 40, 70}},
    {183, "Blue Reverse Skip", {'B', 'R', kNoLetter, 'P', 40, 71}},
    {184, "Shitter", {'Y', '0', kNoLetter, kNoLetter, 10000, 72}},
    {186, "M.A.D.", {'Y', '1', kNoLetter, 'M', -100, 73}},
    {196, "69", {'Y', kSixtyNineFace, kNoLetter, kNoLetter, 0, 74}},
    {204, "Yellow Spreader", {'Y', 'D', kNoLetter, kNoLetter, 60, 75}},
    {206, "Yellow Double-Skip", {'Y', 'S', kNoLetter, 'D', 40, 76}},
    {208, "Yellow Reverse Skip", {'Y', 'R', kNoLetter, 'P', 40, 77}},
    {209, "Brimstone", {'W', 'W', '8', 'K', 100, 78}},
    {210, "Mystery Draw", {'W', 'W', '?', 'H', 0, 79}},
    {213, "Delayed Blast Draw 4", {'W', 'W', '4', 'K', 100, 80}},
    {214, "Harvester of Sorrows", {'W', 'W', '4', 'H', 0, 81}},
};

bool IsSpecial(int n) {
    for (const SpecialRow& row : kSpecialRows) {
        if (row.Number == n) {
            return true;
        }
    }
    return false;
}

class CatalogTest : public test::TableFixture {};

TEST_F(CatalogTest, EveryCardFollowsTheCardTable) {
    const char colors[] = "RGBY";
    int checked = 0;
    // Both decks follow the same rules and share the same pictures, so the deck only shifts the
    // card number.
    for (int deck : {0, kFirstDeckSize}) {
        for (int c = 0; c < 4; ++c) {
            for (const RuleRow& row : kRuleRows) {
                for (int q = row.FirstQ; q <= row.LastQ; ++q) {
                    // Yellow 8 shows the sum: c is 3 and q is 16 or 17, so the first deck has it
                    // at 91 and 92, and the second at 199 and 200.
                    const int n = deck + 25 * c + q;
                    if (IsSpecial(n)) {
                        continue;
                    }
                    // Integer division gives both cards of a pair the same digit: 16 and 17 both
                    // give 8. The picture is then 13 * 3 + 8 + 1 = 48 for a Yellow 8.
                    const int k = q / 2;
                    ExpectCard(state, n,
                               {colors[c], row.Face == '#' ? static_cast<char>('0' + k) : row.Face,
                                row.DrawValue, row.Power, row.Points < 0 ? k : row.Points,
                                13 * c + (row.PictureInRun < 0 ? k + 1 : row.PictureInRun)});
                    ++checked;
                }
            }
        }
        // The four colour runs end at 100, so the wild cards follow at 101. In the second deck 209
        // and 210 are special, which leaves 211 and 212 to this rule.
        for (int n = deck + 101; n <= deck + 104; ++n) {
            if (!IsSpecial(n)) {
                ExpectCard(state, n, {'W', 'W', kNoLetter, kNoLetter, 50, 53});
                ++checked;
            }
        }
        for (int n = deck + 105; n <= deck + 108; ++n) {
            if (!IsSpecial(n)) {
                ExpectCard(state, n, {'W', 'W', '4', 'K', 50, 54});
                ++checked;
            }
        }
    }
    for (const SpecialRow& row : kSpecialRows) {
        ExpectCard(state, row.Number, row.Card);
        ++checked;
    }
    // Proves that no card was passed over or checked twice: a number listed twice among the
    // special rows, or a gap in the rule rows, would change the sum.
    EXPECT_EQ(checked, kCardCount);
}

// The kinds and the sets of cards are a second reading of the catalog: each must agree
// with the letters that the built catalog gives every card.
TEST_F(CatalogTest, KindsAndSetsAgreeWithTheLetters) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& c = state.Cards[n];
        const CardKind kind = Kind(n);
        EXPECT_EQ(IsWildDraw(n), c.DrawValue == '4' || c.DrawValue == '8') << n;
        EXPECT_EQ(kind == CardKind::DrawTwo, c.DrawValue == '2') << n;
        // A Spreader has the face of a Draw 2, so only the absent draw value tells the two apart.
        EXPECT_EQ(kind == CardKind::Spreader, c.Face == 'D' && c.DrawValue == kNoLetter) << n;
        EXPECT_EQ(kind == CardKind::Skip, c.Face == 'S' && c.Power == power::kSkip) << n;
        EXPECT_EQ(kind == CardKind::DoubleSkip, c.Power == power::kDoubleSkip) << n;
        // Skip and Reverse Skip share one power, so the face has to decide between them.
        EXPECT_EQ(kind == CardKind::ReverseSkip, c.Face == 'R' && c.Power == power::kSkip) << n;
        EXPECT_EQ(kind == CardKind::Reverse, c.Face == 'R' && c.Power == kNoLetter) << n;
        EXPECT_EQ(kWildCards.Has(n), c.Color == kWildColor) << n;
        // Checks one direction only: the card is in the set of its own face. The colour sets below
        // are checked both ways, for members and for cards that must be absent.
        EXPECT_TRUE(CardsWithFace(c.Face).Has(n)) << n;
        for (const CardColour& colour : kCardColours) {
            EXPECT_EQ(CardsOfColour(colour.Letter).Has(n), c.Color == colour.Letter) << n;
        }
    }
    EXPECT_EQ(kDefenders, (CardSet{cards::HolyDefender, cards::Aids, cards::Fucker}));
}

TEST_F(CatalogTest, BuildingLeavesTheGameFieldsClear) {
    for (int n = 1; n <= kCardCount; ++n) {
        EXPECT_EQ(state.Cards[n].Owner, 0);
        EXPECT_EQ(state.Cards[n].HandPos, 0);
        EXPECT_FALSE(state.Cards[n].FaceUp);
    }
}

TEST_F(CatalogTest, CardNamesNameEveryPicture) {
    const std::pair<int, const char*> plain[] = {
        {1, "Red 0"},           {10, "Red 9"},   {11, "Red Draw 2"},  {12, "Red Skip"},
        {13, "Red Reverse"},    {14, "Green 0"}, {27, "Blue 0"},      {40, "Yellow 0"},
        {52, "Yellow Reverse"}, {53, "Wild"},    {54, "Wild Draw 4"},
    };
    for (const auto& [picture, name] : plain) {
        // Pictures count from 1 and the names from 0, so picture 14, the first green one, has its
        // name at index 13.
        EXPECT_EQ(state.CardNames[picture - 1], name) << "picture " << picture;
    }
    for (const SpecialRow& row : kSpecialRows) {
        EXPECT_EQ(state.CardNames[row.Card.Picture - 1], row.Name);
    }
}

// The argument equals q / 2 in the card table above: positions 20, 22 and 24 give 10, 11 and 12,
// the faces D, S and R.
TEST_F(CatalogTest, FaceLetterSpellsTheFacesOfARun) {
    EXPECT_EQ(FaceLetter(1), '1');
    EXPECT_EQ(FaceLetter(9), '9');
    EXPECT_EQ(FaceLetter(10), 'D');
    EXPECT_EQ(FaceLetter(11), 'S');
    EXPECT_EQ(FaceLetter(12), 'R');
}

struct DeckCase {
    bool Sissy;
    int NumOppos;
    // In the cases below this is 20 points an opponent: 40 for 2 and 140 for 7. Neither equals the
    // 60 in the special rows, so a reset that left the points alone would fail.
    int SpreaderPoints;
    char FirstDeckDrawFourPower;
};

class ResetDeckTest : public test::TableFixture, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(ResetDeckTest, PreparesTheDeckOfTheMode) {
    const DeckCase& d = GetParam();
    // Leaves traces of a hand on two cards, so that the clearing is really tested. The second one
    // belongs to the second deck and must be turned down even in the Sissy mode, which takes that
    // deck out of play.
    state.Cards[cards::Red(2, Copy::Second)].HandPos = 3;
    state.Cards[cards::Green(8, Deck::Second, Copy::Second)].FaceUp = true;
    state.SissyGame = d.Sissy;
    state.NumOppos = static_cast<int16_t>(d.NumOppos);
    ResetDeck(state);

    int inPile = 0;
    int outOfPlay = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& c = state.Cards[n];
        inPile += c.Owner == kInDrawPile;
        outOfPlay += c.Owner == kOutOfPlay;
        EXPECT_EQ(c.HandPos, 0);
        EXPECT_FALSE(c.FaceUp);
        if (c.Owner == kOutOfPlay) {
            EXPECT_GT(n, kFirstDeckSize);
        }
    }
    EXPECT_EQ(inPile, d.Sissy ? 108 : 216);
    EXPECT_EQ(outOfPlay, d.Sissy ? 108 : 0);
    for (int n :
         {cards::RedSpreader, cards::GreenSpreader, cards::BlueSpreader, cards::YellowSpreader}) {
        EXPECT_EQ(state.Cards[n].Points, d.SpreaderPoints);
    }
    // The mode changes the power of the first deck's four Wild Draw 4 cards only. Those checked
    // below, from the second deck, keep K in both modes.
    for (Copy c : {Copy::First, Copy::Second, Copy::Third, Copy::Fourth}) {
        EXPECT_EQ(state.Cards[cards::WildDraw4(c)].Power, d.FirstDeckDrawFourPower);
    }
    for (int n : {cards::DelayedBlast, cards::WildDraw4(Deck::Second),
                  cards::WildDraw4(Deck::Second, Copy::Second)}) {
        EXPECT_EQ(state.Cards[n].Power, 'K');
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ResetDeckTest,
                         ::testing::Values(DeckCase{false, 2, 40, 'K'},
                                           DeckCase{false, 7, 140, 'K'}, DeckCase{true, 2, 40, 'H'},
                                           DeckCase{true, 7, 140, 'H'}),
                         [](const auto& test) {
                             return std::string(test.param.Sissy ? "Sissy" : "Full") +
                                    std::to_string(test.param.NumOppos) + "Opponents";
                         });

// Resets twice on the same state, because a reset that wrote only what the Sissy mode changes
// would pass from a fresh catalog but leave H on the first deck, and the second deck out of play,
// in the next full game.
TEST_F(CatalogTest, ANewGameInTheFullModeRestoresTheWildDrawFours) {
    state.SissyGame = true;
    ResetDeck(state);
    state.SissyGame = false;
    ResetDeck(state);
    EXPECT_EQ(state.Cards[cards::WildDraw4()].Power, 'K');
    EXPECT_EQ(state.Cards[cards::Yellow(8, Deck::Second, Copy::Second)].Owner, kInDrawPile);
}

}  // namespace
}  // namespace bsz
