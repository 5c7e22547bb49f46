#include "table/color_status.h"

#include <string>

#include "cards/colours.h"

namespace bsz {

void ShowColorInForce(GameContext& ctx) {
    if (const CardColour* colour = ColourOf(ctx.State.TopColor)) {
        ctx.Controls.ColorStatus = {"[" + std::string(colour->Word) + "]", colour->Ground, true};
    }
}

}  // namespace bsz
