// The cards of the catalog by the names players see, for tests that state hands and piles:
// cards::Red(7), cards::Red(7, Copy::Second), cards::Blue(cards::Skip, Deck::Second),
// cards::Wild(), cards::Brimstone. Each name is looked up in the catalog's own cards, so it
// names the card it says or none at all.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "cards/card_kinds.h"
#include "cards/catalog_cards.h"
#include "cards/colours.h"
#include "cards/table_state.h"

namespace bsz::test::cards {

// The deck a card comes from; the second holds the special cards in some of its places.
enum class Deck : uint8_t { First, Second };

// Which of a deck's plain cards of one face, in number order. A colour has one 0 and two of
// every other face in a deck, a deck four Wilds and four Wild Draw 4s; the second deck has
// fewer where special cards took the places.
enum class Copy : uint8_t { First, Second, Third, Fourth };

// The face of a coloured card: a digit 0..9, or Draw2, Skip or Reverse below.
class Face {
public:
    constexpr Face(int digit) : letter_(static_cast<char>('0' + digit)) {
        if (digit < 0 || digit > 9) {
            throw std::invalid_argument("a card's digit is 0..9");
        }
    }
    // The face of the catalog's k-th face letter (1..12).
    static constexpr Face OfLetter(int k) {
        Face face(0);
        face.letter_ = FaceLetter(k);
        return face;
    }
    constexpr char Letter() const { return letter_; }

private:
    char letter_;
};

inline constexpr Face Draw2 = Face::OfLetter(10);
inline constexpr Face Skip = Face::OfLetter(11);
inline constexpr Face Reverse = Face::OfLetter(12);

namespace detail {

// The cards that keep the colour, face and power of their place in the deck.
constexpr bool IsPlain(CardKind kind) {
    switch (kind) {
        case CardKind::Number:
        case CardKind::DrawTwo:
        case CardKind::Skip:
        case CardKind::Reverse:
        case CardKind::Wild:
        case CardKind::WildDraw4:
            return true;
        default:
            return false;
    }
}

// The copy-th plain card of the deck that pick accepts.
template <typename Pick>
constexpr int NthPlainCard(Deck deck, Copy copy, Pick pick) {
    const int first = deck == Deck::First ? 1 : kDeckSize + 1;
    int passOver = static_cast<int>(copy);
    for (int n = first; n < first + kDeckSize; ++n) {
        if (IsPlain(Kind(n)) && pick(n)) {
            if (passOver == 0) {
                return n;
            }
            --passOver;
        }
    }
    throw std::invalid_argument("the deck holds no such card");
}

constexpr char ColourLetter(std::string_view word) {
    for (const CardColour& colour : kCardColours) {
        if (colour.Word == word) {
            return colour.Letter;
        }
    }
    throw std::invalid_argument("no such colour");
}

}  // namespace detail

// The plain cards of one colour: Red(7) is the first deck's first Red 7.
class Colour {
public:
    explicit constexpr Colour(std::string_view word) : letter_(detail::ColourLetter(word)) {}

    constexpr int operator()(Face face, Deck deck = Deck::First, Copy copy = Copy::First) const {
        return detail::NthPlainCard(deck, copy, [this, face](int n) {
            const CardRecord card = CatalogCard(n);
            return card.Color == letter_ && card.Face == face.Letter();
        });
    }
    constexpr int operator()(Face face, Copy copy) const {
        return (*this)(face, Deck::First, copy);
    }

private:
    char letter_;
};

inline constexpr Colour Red{"Red"};
inline constexpr Colour Green{"Green"};
inline constexpr Colour Blue{"Blue"};
inline constexpr Colour Yellow{"Yellow"};

// The plain wild cards of one kind: Wild() is the first deck's first Wild.
class WildCards {
public:
    explicit constexpr WildCards(CardKind kind) : kind_(kind) {}

    constexpr int operator()(Deck deck = Deck::First, Copy copy = Copy::First) const {
        return detail::NthPlainCard(deck, copy, [this](int n) { return Kind(n) == kind_; });
    }
    constexpr int operator()(Copy copy) const { return (*this)(Deck::First, copy); }

private:
    CardKind kind_;
};

inline constexpr WildCards Wild{CardKind::Wild};
inline constexpr WildCards WildDraw4{CardKind::WildDraw4};

// A special card of the second deck by the name the card help gives it.
constexpr int Named(std::string_view name) {
    for (const SpecialCard& special : kSpecialCards) {
        if (special.Name == name) {
            return special.Number;
        }
    }
    throw std::invalid_argument("no special card of that name");
}

inline constexpr int HolyDefender = Named("Holy Defender");
inline constexpr int Glasnost = Named("Glasnost");
inline constexpr int MagicRed5 = Named("Magic Red 5");
inline constexpr int RedSpreader = Named("Red Spreader");
inline constexpr int RedDoubleSkip = Named("Red Double-Skip");
inline constexpr int RedReverseSkip = Named("Red Reverse Skip");
inline constexpr int Quitter = Named("Quitter");
inline constexpr int Aids = Named("AIDS");
inline constexpr int LuckOfTheIrish = Named("Luck o' the Irish");
inline constexpr int GreenSpreader = Named("Green Spreader");
inline constexpr int GreenDoubleSkip = Named("Green Double-Skip");
inline constexpr int GreenReverseSkip = Named("Green Reverse Skip");
inline constexpr int Fucker = Named("Fucker");
inline constexpr int PennState = Named("Penn State");
inline constexpr int BlueSpreader = Named("Blue Spreader");
inline constexpr int BlueDoubleSkip = Named("Blue Double-Skip");
inline constexpr int BlueReverseSkip = Named("Blue Reverse Skip");
inline constexpr int Shitter = Named("Shitter");
inline constexpr int Mad = Named("M.A.D.");
inline constexpr int SixtyNine = Named("69");
inline constexpr int YellowSpreader = Named("Yellow Spreader");
inline constexpr int YellowDoubleSkip = Named("Yellow Double-Skip");
inline constexpr int YellowReverseSkip = Named("Yellow Reverse Skip");
inline constexpr int Brimstone = Named("Brimstone");
inline constexpr int MysteryDraw = Named("Mystery Draw");
inline constexpr int DelayedBlast = Named("Delayed Blast Draw 4");
inline constexpr int Harvester = Named("Harvester of Sorrows");

// The picture a card shows, the one the card help and the About box show for it.
constexpr int PictureOf(int card) { return CatalogCard(card).Picture; }

}  // namespace bsz::test::cards
