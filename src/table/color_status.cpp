/*
 * Looks TopColor up among the card colours and, when found, copies its label and ground to the
 * visible ColorStatus.
 */
#include "table/color_status.h"

#include <string>

#include "cards/colours.h"

namespace bsz {

void PaintColorInForce(GameContext& ctx) {
    if (const CardColour* colour = ColourOf(ctx.State.TopColor)) {
        ColorLabel& label = ctx.Controls.ColorStatus;
        label.Caption = colour->Label;
        label.BackColor = colour->Ground;
        label.Visible = true;
    }
}

}  // namespace bsz
