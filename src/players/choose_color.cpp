#include "players/choose_color.h"

#include <array>
#include <string>

#include "cards/colours.h"
#include "cards/personas.h"
#include "game/pile.h"
#include "players/squawk.h"

namespace bsz {
char ColorChoice(const TableState& state, int seat) {
    // Every own card counts, whatever its points; so does every card the seat has seen in
    // another hand, the human's included, because the colour would help its holder.
    // Every seat's face-up cards are taken off, the seat's own as well, which are then given
    // back: a walk without a test at every seat.
    std::array<int, kWeighingOrder.size()> totals{};
    for (std::size_t i = 0; i < totals.size(); ++i) {
        totals[i] = state.Hands.HeldPoints(seat)[i] + state.Hands.FaceUpPoints(seat)[i];
    }
    for (int s = 0; s <= state.NumOppos; ++s) {
        for (std::size_t i = 0; i < totals.size(); ++i) {
            totals[i] -= state.Hands.FaceUpPoints(s)[i];
        }
    }

    std::size_t chosen = 0;
    for (std::size_t i = 1; i < kWeighingOrder.size(); ++i) {
        if (totals[i] >= totals[chosen]) {
            chosen = i;
        }
    }
    return kWeighingOrder[chosen];
}

void ChooseColor(GameContext& ctx, int seat) {
    const TableState& state = ctx.State;
    const char chosen = ColorChoice(state, seat);
    if (ctx.Controls.Talk.Checked) {
        const std::string word(ColourOf(chosen)->Word);
        const bool death = state.Players[seat].Persona == persona::kDeath;
        Squawk(ctx, seat, death ? word + "." : "I choose " + word + "!");
    }
    // Only the coach's guess reads a choice, and only where somebody follows the play.
    if (ctx.Followed) {
        ctx.Ui.SeatChose(state,
                         {.Kind = SeatChoiceKind::NamedColor, .Seat = seat, .Color = chosen});
    }
    NameColorInForce(ctx.State, chosen);
}

void NameColor(GameContext& ctx, int seat) {
    if (seat != 0) {
        ChooseColor(ctx, seat);
    } else {
        ctx.Ui.SetWindowPointer(Pointer::Default);
        const char picked = ctx.Ui.NewColor(ctx.State.TopColor);
        ctx.Ui.SetWindowPointer(Pointer::NoDrop);
        // The dialog offers the four colours only; anything else would leave a wild
        // colour in force that no card could follow.
        NameColorInForce(ctx.State, ColourOf(picked) != nullptr ? picked : kCardColours[0].Letter);
    }
    ReportEvent(ctx,
                {.Kind = PlayEventKind::ColorNamed, .Seat = seat, .Color = ctx.State.TopColor});
}

}  // namespace bsz
