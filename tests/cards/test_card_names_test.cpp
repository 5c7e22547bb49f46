// The tests' names of the cards against the built catalog: every name shows the card it
// says to the player, from the deck it says, and together the names cover all 216 cards
// once each.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cards/catalog.h"
#include "cards/table_state.h"
#include "support/cards.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;
using cards::Deck;

constexpr std::array<Copy, 4> kCopies = {Copy::First, Copy::Second, Copy::Third, Copy::Fourth};

class TestCardNamesTest : public ::testing::Test {
protected:
    // Fills Cards and CardNames before the test body runs; the checks below read this one catalog.
    TestCardNamesTest() { BuildCatalog(state); }

    // Checks card n as the name says it, and that no other name took it.
    void ExpectCard(int n, const std::string& shown, Deck deck, const std::string& name) {
        // The range comes first because n indexes Cards below: a failed ASSERT returns from this
        // helper at once.
        ASSERT_GE(n, 1) << name;
        ASSERT_LE(n, kCardCount) << name;
        // Picture counts from 1 and CardNames from 0, so picture 1 has its name at index 0.
        EXPECT_EQ(state.CardNames[state.Cards[n].Picture - 1], shown) << name;
        // The number alone tells the deck: 1 to kDeckSize is the first, anything higher the
        // second.
        EXPECT_EQ(n > kDeckSize, deck == Deck::Second) << name;
        // emplace leaves an earlier entry in place when the number is taken. fresh is then false
        // and first points at the name that claimed the card before, which the message prints
        // beside the new one.
        const auto [first, fresh] = namesOf.emplace(n, name);
        EXPECT_TRUE(fresh) << name << " and " << first->second << " are card " << n;
    }

    // Checks every copy of a plain card each deck holds, as copy(deck, c) names them, with
    // their colour and face letters, up to the first copy the deck lacks.
    template <typename Named>
    void ExpectCopies(const std::string& shown, char colour, char face, Named copy) {
        for (const Deck deck : {Deck::First, Deck::Second}) {
            for (const Copy c : kCopies) {
                const std::string name = shown + (deck == Deck::First ? " first" : " second") +
                                         " deck copy " + std::to_string(static_cast<int>(c) + 1);
                // The naming function throws invalid_argument for a copy the deck lacks, so the
                // loop needs no table of how many copies each card has. Should a name stop too
                // early, its remaining cards stay out of namesOf and the last loop of the test
                // reports them.
                try {
                    const int n = copy(deck, c);
                    ExpectCard(n, shown, deck, name);
                    EXPECT_EQ(state.Cards[n].Color, colour) << name;
                    EXPECT_EQ(state.Cards[n].Face, face) << name;
                } catch (const std::invalid_argument&) {
                    // Leaves only the loop over copies; the second deck is still tried after the
                    // first runs out.
                    break;
                }
            }
        }
    }

    TableState state;
    // Card number to the name that claimed it, filled by ExpectCard and read at the end to find
    // cards without a name.
    std::map<int, std::string> namesOf;
};

TEST_F(TestCardNamesTest, NameEveryCardOnceAsThePlayerSeesIt) {
    struct ColourCase {
        // Called with a face, a deck and a copy to get the card's number.
        cards::Colour Cards;
        std::string Word;
        char Letter;
    };
    const std::vector<ColourCase> colours = {{cards::Red, "Red", 'R'},
                                             {cards::Green, "Green", 'G'},
                                             {cards::Blue, "Blue", 'B'},
                                             {cards::Yellow, "Yellow", 'Y'}};
    struct FaceCase {
        cards::Face Face;
        std::string Word;
        char Letter;
    };
    std::vector<FaceCase> faces = {{cards::Draw2, "Draw 2", 'D'},
                                   {cards::Skip, "Skip", 'S'},
                                   {cards::Reverse, "Reverse", 'R'}};
    // Digits serve as faces directly: 7 adds the word "7" and the letter '0' + 7, which is '7'.
    // With the three action faces this makes 13 faces, so 52 pairs of colour and face are checked.
    for (int digit = 0; digit <= 9; ++digit) {
        faces.push_back({digit, std::to_string(digit), static_cast<char>('0' + digit)});
    }
    for (const ColourCase& colour : colours) {
        for (const FaceCase& face : faces) {
            ExpectCopies(colour.Word + " " + face.Word, colour.Letter, face.Letter,
                         [&](Deck deck, Copy c) { return colour.Cards(face.Face, deck, c); });
        }
    }
    // Both wild kinds carry 'W' as colour and as face letter, so only the shown name tells them
    // apart here.
    ExpectCopies("Wild", 'W', 'W', [](Deck deck, Copy c) { return cards::Wild(deck, c); });
    ExpectCopies("Wild Draw 4", 'W', 'W',
                 [](Deck deck, Copy c) { return cards::WildDraw4(deck, c); });

    // These names are plain numbers without deck or copy. Each is expected in the second deck, and
    // its colour and face letters are not checked.
    const std::vector<std::pair<int, std::string>> specials = {
        {cards::HolyDefender, "Holy Defender"},
        {cards::Glasnost, "Glasnost"},
        {cards::MagicRed5, "Magic Red 5"},
        {cards::RedSpreader, "Red Spreader"},
        {cards::RedDoubleSkip, "Red Double-Skip"},
        {cards::RedReverseSkip, "Red Reverse Skip"},
        {cards::Quitter, "Quitter"},
        {cards::Aids, "AIDS"},
        {cards::LuckOfTheIrish, "Luck o' the Irish"},
        {cards::GreenSpreader, "Green Spreader"},
        {cards::GreenDoubleSkip, "Green Double-Skip"},
        {cards::GreenReverseSkip, "Green Reverse Skip"},
        {cards::Fucker, "Fucker"},
        {cards::PennState, "Penn State"},
        {cards::BlueSpreader, "Blue Spreader"},
        {cards::BlueDoubleSkip, "Blue Double-Skip"},
        {cards::BlueReverseSkip, "Blue Reverse Skip"},
        {cards::Shitter, "Shitter"},
        {cards::Mad, "M.A.D."},
        {cards::SixtyNine, "69"},
        {cards::YellowSpreader, "Yellow Spreader"},
        {cards::YellowDoubleSkip, "Yellow Double-Skip"},
        {cards::YellowReverseSkip, "Yellow Reverse Skip"},
        {cards::Brimstone, "Brimstone"},
        {cards::MysteryDraw, "Mystery Draw"},
        {cards::DelayedBlast, "Delayed Blast Draw 4"},
        {cards::Harvester, "Harvester of Sorrows"},
    };
    for (const auto& [n, shown] : specials) {
        ExpectCard(n, shown, Deck::Second, shown);
    }

    // ExpectCard has already refused a number named twice; this finds the numbers never named.
    // Only the two together prove one name for each card.
    for (int n = 1; n <= kCardCount; ++n) {
        EXPECT_TRUE(namesOf.count(n) == 1) << "card " << n << " has no name";
    }
}

}  // namespace
}  // namespace bsz
