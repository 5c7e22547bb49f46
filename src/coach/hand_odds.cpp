#include "coach/hand_odds.h"

#include <array>
#include <string>
#include <string_view>

#include "cards/catalog.h"
#include "cards/colours.h"

namespace bsz::coach {
namespace {

struct KindOdds {
    std::string_view Kind;
    float Odds;
};

// Measured by brimstone-odds over 3,000 games at two to seven opponents, the human following
// the hint: at each of his turns, for every card he could not see, whether it lay in a hand
// or in the pile, each kind's ratio of the two beside that of all cards. The colours of a
// kind lie alike.
constexpr std::array kOdds{
    KindOdds{"Brimstone", 0.13F},
    KindOdds{"Delayed Blast Draw 4", 0.13F},
    KindOdds{"Wild Draw 4", 0.18F},
    KindOdds{"Wild", 0.25F},
    KindOdds{"Mystery Draw", 0.34F},
    KindOdds{"Spreader", 0.38F},
    KindOdds{"Quitter", 0.46F},
    KindOdds{"Glasnost", 0.52F},
    KindOdds{"Reverse Skip", 0.54F},
    KindOdds{"Draw 2", 0.62F},
    KindOdds{"Double-Skip", 0.68F},
    KindOdds{"AIDS", 0.69F},
    KindOdds{"Reverse", 0.70F},
    KindOdds{"Harvester of Sorrows", 0.70F},
    KindOdds{"Skip", 0.74F},
    KindOdds{"Holy Defender", 0.80F},
    KindOdds{"9", 0.84F},
    KindOdds{"M.A.D.", 0.86F},
    KindOdds{"Fucker", 0.90F},
    KindOdds{"8", 0.94F},
    KindOdds{"7", 1.04F},
    KindOdds{"Magic Red 5", 1.05F},
    KindOdds{"Luck o' the Irish", 1.10F},
    KindOdds{"6", 1.13F},
    KindOdds{"Penn State", 1.20F},
    KindOdds{"5", 1.21F},
    KindOdds{"4", 1.29F},
    KindOdds{"69", 1.34F},
    KindOdds{"3", 1.37F},
    KindOdds{"2", 1.44F},
    KindOdds{"1", 1.51F},
    KindOdds{"0", 1.63F},
    KindOdds{"Shitter", 1.70F},
};

std::string_view WithoutColour(std::string_view name) {
    for (const auto& colour : kCardColours) {
        const std::string_view word = colour.Word;
        if (name.size() > word.size() && name.starts_with(word) && name[word.size()] == ' ') {
            return name.substr(word.size() + 1);
        }
    }
    return name;
}

float OddsOfKind(std::string_view kind) {
    for (const KindOdds& k : kOdds) {
        if (k.Kind == kind) {
            return k.Odds;
        }
    }
    return 1.0F;
}

// The catalog's names, built once.
const TableState& Catalog() {
    static const TableState catalog = [] {
        TableState t;
        BuildCatalog(t);
        return t;
    }();
    return catalog;
}

// Each picture's odds, worked out once from the catalog's names.
const RangedArray<float, 0, kPictureCount - 1>& PictureOdds() {
    static const RangedArray<float, 0, kPictureCount - 1> odds = [] {
        RangedArray<float, 0, kPictureCount - 1> byPicture;
        for (int p = 0; p < kPictureCount; ++p) {
            byPicture[p] = OddsOfKind(WithoutColour(Catalog().CardNames[p]));
        }
        return byPicture;
    }();
    return odds;
}

}  // namespace

float HandOdds(const CardRecord& card) { return PictureOdds()[card.Picture - 1]; }

std::string_view CardKind(const CardRecord& card) {
    return WithoutColour(Catalog().CardNames[card.Picture - 1]);
}

}  // namespace bsz::coach
