#include "play/turn_marks.h"

#include "cards/letters.h"
#include "play/human_turn.h"

namespace bsz {

void MarkHumanTurn(const TableState& state, ControlsModel& controls) {
    for (int k = 0; k < kPlacesShown; ++k) {
        // The double-click's own judgement, so that a mark never promises more or less; a
        // box emptied by the card flying off it shows none.
        CardBox& box = controls.Display(k);
        box.Playable = controls.MarkPlayable.Checked && box.Visible && box.Picture != kNoPicture &&
                       CardPlayableAt(state, k) != 0;
    }
    controls.CountOnHuman =
        HumanToPlay(state) && state.TopPower == power::kWildDraw ? PendingCount(state.TopDraw) : 0;
}

}  // namespace bsz
