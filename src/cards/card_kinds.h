// What kind of card each of the 216 is. The first deck and the plain places of the second
// follow from a card's place in its colour's run of 25 (0, 1..9 twice, Draw 2, Skip and
// Reverse twice) and the eight wild cards after the runs; 27 places of the second deck
// carry special cards instead. Rules that ask "is this a Spreader?" read the kind, and
// the sets of kinds let a hand be asked about a whole kind at once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cards/card_set.h"

namespace bsz {

enum class CardKind : uint8_t {
    Number,
    DrawTwo,
    Skip,
    Reverse,
    Wild,
    WildDraw4,
    HolyDefender,
    Glasnost,
    MagicRed5,
    Spreader,
    DoubleSkip,
    ReverseSkip,
    Quitter,
    Aids,
    LuckOfTheIrish,
    Fucker,
    PennState,
    Shitter,
    Mad,
    SixtyNine,
    Brimstone,
    MysteryDraw,
    DelayedBlast,
    Harvester,
};

// Card numbers of the special cards that the rules name one by one.
namespace card {
inline constexpr int16_t kHolyDefender = 109;
inline constexpr int16_t kGlasnost = 113;
inline constexpr int16_t kMagicRed5 = 119;
inline constexpr int16_t kQuitter = 134;
inline constexpr int16_t kAids = 140;
inline constexpr int16_t kLuckOfTheIrish = 142;
inline constexpr int16_t kFucker = 159;
inline constexpr int16_t kPennState = 163;
inline constexpr int16_t kShitter = 184;
inline constexpr int16_t kMad = 186;
inline constexpr int16_t kSixtyNine = 196;
inline constexpr int16_t kBrimstone = 209;
inline constexpr int16_t kMysteryDraw = 210;
inline constexpr int16_t kDelayedBlast = 213;
inline constexpr int16_t kHarvester = 214;
}  // namespace card

struct SpecialCard {
    int16_t Number;
    CardKind Kind;
    int16_t Points;
    std::string_view Name;
};

// The 27 places where the second deck differs from the first, in picture order 55..81.
inline constexpr std::array<SpecialCard, 27> kSpecialCards = {{
    {card::kHolyDefender, CardKind::HolyDefender, 0, "Holy Defender"},
    {card::kGlasnost, CardKind::Glasnost, 75, "Glasnost"},
    {card::kMagicRed5, CardKind::MagicRed5, -5, "Magic Red 5"},
    {129, CardKind::Spreader, 60, "Red Spreader"},
    {131, CardKind::DoubleSkip, 40, "Red Double-Skip"},
    {133, CardKind::ReverseSkip, 40, "Red Reverse Skip"},
    {card::kQuitter, CardKind::Quitter, 100, "Quitter"},
    {card::kAids, CardKind::Aids, 200, "AIDS"},
    {card::kLuckOfTheIrish, CardKind::LuckOfTheIrish, 75, "Luck o' the Irish"},
    {154, CardKind::Spreader, 60, "Green Spreader"},
    {156, CardKind::DoubleSkip, 40, "Green Double-Skip"},
    {158, CardKind::ReverseSkip, 40, "Green Reverse Skip"},
    {card::kFucker, CardKind::Fucker, 0, "Fucker"},
    {card::kPennState, CardKind::PennState, 0, "Penn State"},
    {179, CardKind::Spreader, 60, "Blue Spreader"},
    {181, CardKind::DoubleSkip, 40, "Blue Double-Skip"},
    {183, CardKind::ReverseSkip, 40, "Blue Reverse Skip"},
    {card::kShitter, CardKind::Shitter, 10000, "Shitter"},
    {card::kMad, CardKind::Mad, -100, "M.A.D."},
    {card::kSixtyNine, CardKind::SixtyNine, 0, "69"},
    {204, CardKind::Spreader, 60, "Yellow Spreader"},
    {206, CardKind::DoubleSkip, 40, "Yellow Double-Skip"},
    {208, CardKind::ReverseSkip, 40, "Yellow Reverse Skip"},
    {card::kBrimstone, CardKind::Brimstone, 100, "Brimstone"},
    {card::kMysteryDraw, CardKind::MysteryDraw, 0, "Mystery Draw"},
    {card::kDelayedBlast, CardKind::DelayedBlast, 100, "Delayed Blast Draw 4"},
    {card::kHarvester, CardKind::Harvester, 0, "Harvester of Sorrows"},
}};

inline constexpr int kRunLength = 25;
inline constexpr int kDeckSize = 108;

// The kind a place of the first deck has: its place q in the colour's run, or the wild
// cards 101..108 after the four runs.
constexpr CardKind PlainKind(int place) {
    if (place > 104) {
        return CardKind::WildDraw4;
    }
    if (place > 100) {
        return CardKind::Wild;
    }
    const int q = (place - 1) % kRunLength + 1;
    if (q >= 24) {
        return CardKind::Reverse;
    }
    if (q >= 22) {
        return CardKind::Skip;
    }
    if (q >= 20) {
        return CardKind::DrawTwo;
    }
    return CardKind::Number;
}

constexpr CardKind KindOf(int n) {
    for (const SpecialCard& special : kSpecialCards) {
        if (special.Number == n) {
            return special.Kind;
        }
    }
    return PlainKind(n > kDeckSize ? n - kDeckSize : n);
}

namespace detail {
constexpr std::array<CardKind, 217> MakeKinds() {
    std::array<CardKind, 217> kinds{};
    for (int n = 1; n <= 216; ++n) {
        kinds[static_cast<std::size_t>(n)] = KindOf(n);
    }
    return kinds;
}
inline constexpr std::array<CardKind, 217> kKinds = MakeKinds();

template <typename Pick>
constexpr CardSet CardsWhere(Pick pick) {
    CardSet cards;
    for (int n = 1; n <= 216; ++n) {
        if (pick(kKinds[static_cast<std::size_t>(n)])) {
            cards.Add(n);
        }
    }
    return cards;
}
}  // namespace detail

// The kind of card n, by table.
constexpr CardKind Kind(int n) { return detail::kKinds[static_cast<std::size_t>(n)]; }

// The wild draws: the Wild Draw 4s of both decks, the Delayed Blast, the Harvester and
// the Brimstone.
inline constexpr CardSet kWildDraws = detail::CardsWhere([](CardKind k) {
    return k == CardKind::WildDraw4 || k == CardKind::Brimstone || k == CardKind::DelayedBlast ||
           k == CardKind::Harvester;
});
// The three cards that turn a wild draw, a Quitter or a Glasnost aside.
inline constexpr CardSet kDefenders = detail::CardsWhere([](CardKind k) {
    return k == CardKind::HolyDefender || k == CardKind::Aids || k == CardKind::Fucker;
});
// The cards that answer a pending wild draw.
inline constexpr CardSet kWildDrawAnswers = kWildDraws | kDefenders;

constexpr bool IsWildDraw(int n) { return kWildDraws.Has(n); }
constexpr bool IsDefender(int n) { return kDefenders.Has(n); }

}  // namespace bsz
