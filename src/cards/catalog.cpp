#include "cards/catalog.h"

#include <array>
#include <string_view>

namespace bsz {
namespace {

constexpr std::string_view kColorLetters = "RGBY";
constexpr std::array<std::string_view, 4> kColorWords = {"Red", "Green", "Blue", "Yellow"};
constexpr int kRunLength = 25;

struct SpecialCard {
    int16_t number;
    int16_t points;
    std::string_view name;
};

// The 27 places where the second deck differs from the first, in picture order 55..81.
constexpr std::array<SpecialCard, 27> kSpecialCards = {{
    {109, 0, "Holy Defender"},
    {113, 75, "Glasnost"},
    {119, -5, "Magic Red 5"},
    {129, 60, "Red Spreader"},
    {131, 40, "Red Double-Skip"},
    {133, 40, "Red Reverse Skip"},
    {134, 100, "Quitter"},
    {140, 200, "AIDS"},
    {142, 75, "Luck o' the Irish"},
    {154, 60, "Green Spreader"},
    {156, 40, "Green Double-Skip"},
    {158, 40, "Green Reverse Skip"},
    {159, 0, "Fucker"},
    {163, 0, "Penn State"},
    {179, 60, "Blue Spreader"},
    {181, 40, "Blue Double-Skip"},
    {183, 40, "Blue Reverse Skip"},
    {184, 10000, "Shitter"},
    {186, -100, "M.A.D."},
    {196, 0, "69"},
    {204, 60, "Yellow Spreader"},
    {206, 40, "Yellow Double-Skip"},
    {208, 40, "Yellow Reverse Skip"},
    {209, 100, "Brimstone"},
    {210, 0, "Mystery Draw"},
    {213, 100, "Delayed Blast Draw 4"},
    {214, 0, "Harvester of Sorrows"},
}};
constexpr int16_t kFirstSpecialPicture = 55;

constexpr std::array<int16_t, 4> kSpreaders = {129, 154, 179, 204};

// Points by face before the special cards' own values.
int16_t FacePoints(char face) {
    if (face >= '0' && face <= '9') {
        return static_cast<int16_t>(face - '0');
    }
    switch (face) {
        case 'D':
        case 'S':
        case 'R':
            return 20;
        case 'W':
            return 50;
        default:
            return 0;
    }
}

// Picture of a first-deck card by the rule.
int16_t RulePicture(int n) {
    if (n > 104) {
        return 54;
    }
    if (n > 100) {
        return 53;
    }
    const int c = (n - 1) / kRunLength;
    const int q = n - kRunLength * c;
    return static_cast<int16_t>(13 * c + q / 2 + 1);
}

std::string FaceName(int f) {
    switch (f) {
        case 10:
            return "Draw 2";
        case 11:
            return "Skip";
        case 12:
            return "Reverse";
        default:
            return std::string(1, static_cast<char>('0' + f));
    }
}

}  // namespace

char FaceLetter(int k) {
    constexpr std::string_view kFaces = "123456789DSR";
    CheckIndex("FaceLetter", k, 1, 12);
    return kFaces[static_cast<std::size_t>(k - 1)];
}

void BuildCatalog(TableState& state) {
    auto& cards = state.Cards;
    for (int c = 0; c < 4; ++c) {
        const int first = kRunLength * c;
        for (int q = 1; q <= kRunLength; ++q) {
            cards[first + q].Color = kColorLetters[static_cast<std::size_t>(c)];
            cards[first + q + kFirstDeckSize].Color = kColorLetters[static_cast<std::size_t>(c)];
        }
        cards[first + 1].Face = '0';
        cards[first + 109].Face = '0';
        for (int n : {first + 20, first + 21, first + 128}) {
            cards[n].DrawValue = '2';
            cards[n].Power = 'H';
        }
        for (int n : {105 + c, 213 + c}) {
            cards[n].DrawValue = '4';
            cards[n].Power = 'K';
        }
        for (int n : {first + 22, first + 23, first + 130}) {
            cards[n].Power = 'P';
        }
        cards[first + 131].Power = 'D';
        cards[first + 133].Power = 'P';
        for (int q = 2; q <= kRunLength; ++q) {
            cards[first + q].Face = FaceLetter(q / 2);
            cards[first + q + kFirstDeckSize].Face = FaceLetter(q / 2);
        }
    }
    for (int deck : {0, kFirstDeckSize}) {
        for (int n = 101; n <= 108; ++n) {
            cards[n + deck].Color = 'W';
            cards[n + deck].Face = 'W';
        }
    }

    cards[card::kSixtyNine].Face = kSixtyNineFace;
    cards[card::kBrimstone].DrawValue = '8';
    cards[card::kMysteryDraw].DrawValue = '?';
    cards[card::kGlasnost].Power = 'G';
    cards[card::kMagicRed5].Power = '5';
    cards[card::kQuitter].Power = 'Q';
    cards[card::kMad].Power = 'M';
    cards[card::kBrimstone].Power = 'K';
    cards[card::kMysteryDraw].Power = 'H';
    cards[card::kHarvester].Power = 'H';

    for (int n = 1; n <= kCardCount; ++n) {
        cards[n].Points = FacePoints(cards[n].Face);
        cards[n].Picture = RulePicture(n > kFirstDeckSize ? n - kFirstDeckSize : n);
    }
    int16_t picture = kFirstSpecialPicture;
    for (const SpecialCard& special : kSpecialCards) {
        cards[special.number].Points = special.points;
        cards[special.number].Picture = picture++;
    }

    for (int c = 0; c < 4; ++c) {
        for (int f = 0; f <= 12; ++f) {
            state.CardNames[13 * c + f] =
                std::string(kColorWords[static_cast<std::size_t>(c)]) + " " + FaceName(f);
        }
    }
    state.CardNames[52] = "Wild";
    state.CardNames[53] = "Wild Draw 4";
    for (std::size_t i = 0; i < kSpecialCards.size(); ++i) {
        state.CardNames[kFirstSpecialPicture - 1 + static_cast<int>(i)] =
            std::string(kSpecialCards[i].name);
    }
}

void ResetDeck(TableState& state) {
    for (int n = 1; n <= kCardCount; ++n) {
        CardRecord& c = state.Cards[n];
        c.Owner = (n > kFirstDeckSize && state.SissyGame) ? kOutOfPlay : kInDrawPile;
        c.HandPos = 0;
        c.FaceUp = false;
    }
    for (int16_t n : kSpreaders) {
        state.Cards[n].Points = static_cast<int16_t>(20 * state.NumOppos);
    }
    for (int n = 105; n <= 108; ++n) {
        state.Cards[n].Power = state.SissyGame ? 'H' : 'K';
    }
}

}  // namespace bsz
