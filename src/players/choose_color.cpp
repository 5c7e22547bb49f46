#include "players/choose_color.h"

#include <array>
#include <string>

#include "cards/player_name.h"
#include "players/squawk.h"

namespace bsz {
namespace {

struct ColourName {
    char Letter;
    const char* Word;
};

// The order in which the colours are weighed; on equal totals the later one is named.
constexpr std::array<ColourName, 4> kColours = {
    {{'R', "Red"}, {'B', "Blue"}, {'G', "Green"}, {'Y', "Yellow"}}};

int ColourIndex(char colour) {
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        if (kColours[i].Letter == colour) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

void ChooseColor(GameContext& ctx, int seat) {
    const TableState& state = ctx.State;
    // Every own card counts, whatever its points; so does every card the seat has seen in
    // another hand, the human's included, because the colour would help its holder.
    std::array<int, 4> totals{};
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& c = state.Cards[n];
        const int colour = ColourIndex(c.Color);
        if (colour < 0) {
            continue;
        }
        if (c.Owner == seat) {
            totals[colour] += c.Points;
        } else if (c.Owner >= 0 && c.FaceUp) {
            totals[colour] -= c.Points;
        }
    }

    std::size_t chosen = 0;
    for (std::size_t i = 1; i < kColours.size(); ++i) {
        if (totals[i] >= totals[chosen]) {
            chosen = i;
        }
    }

    if (ctx.Controls.Talk.Checked) {
        const std::string word = kColours[chosen].Word;
        const bool death = IsNamed(state.Players[seat].Name, "Death");
        Squawk(ctx, seat, death ? word + "." : "I choose " + word + "!");
    }
    ctx.State.TopColor = kColours[chosen].Letter;
}

void NameColor(GameContext& ctx, int seat) {
    if (seat != 0) {
        ChooseColor(ctx, seat);
        return;
    }
    ctx.Ui.SetWindowPointer(Pointer::Default);
    const char picked = ctx.Ui.NewColor(ctx.State.TopColor);
    ctx.Ui.SetWindowPointer(Pointer::NoDrop);
    // The dialog offers the four colours only; anything else would leave a wild colour
    // in force that no card could follow.
    const bool valid = picked == 'R' || picked == 'G' || picked == 'B' || picked == 'Y';
    ctx.State.TopColor = valid ? picked : 'R';
}

}  // namespace bsz
