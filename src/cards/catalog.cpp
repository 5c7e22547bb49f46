#include "cards/catalog.h"

#include <array>
#include <string_view>

#include "cards/colours.h"

namespace bsz {
namespace {


constexpr int16_t kFirstSpecialPicture = 55;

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
            cards[first + q].Color = kCardColours[static_cast<std::size_t>(c)].Letter;
            cards[first + q + kFirstDeckSize].Color = kCardColours[static_cast<std::size_t>(c)].Letter;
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
        cards[special.Number].Points = special.Points;
        cards[special.Number].Picture = picture++;
    }

    for (int c = 0; c < 4; ++c) {
        for (int f = 0; f <= 12; ++f) {
            state.CardNames[13 * c + f] =
                std::string(kCardColours[static_cast<std::size_t>(c)].Word) + " " + FaceName(f);
        }
    }
    state.CardNames[52] = "Wild";
    state.CardNames[53] = "Wild Draw 4";
    for (std::size_t i = 0; i < kSpecialCards.size(); ++i) {
        state.CardNames[kFirstSpecialPicture - 1 + static_cast<int>(i)] =
            std::string(kSpecialCards[i].Name);
    }
}

}  // namespace bsz
