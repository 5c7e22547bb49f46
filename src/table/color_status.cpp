#include "table/color_status.h"

namespace bsz {

void ShowColorInForce(GameContext& ctx) {
    ColorLabel& label = ctx.Controls.ColorStatus;
    switch (ctx.State.TopColor) {
        case 'R':
            label = {"[Red]", kRed, true};
            break;
        case 'G':
            label = {"[Green]", kTableGreen, true};
            break;
        case 'B':
            label = {"[Blue]", kBlue, true};
            break;
        case 'Y':
            label = {"[Yellow]", kYellow, true};
            break;
        default:
            break;
    }
}

}  // namespace bsz
