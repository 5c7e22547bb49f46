// The platform of a playout: nothing is shown, nothing waits, every box is answered at
// once, and the human's own questions (the colour of his wild card, the victim of his
// Glasnost or M.A.D.) are answered as a computer seat's scoring would answer them.
#pragma once

#include <vector>

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "game/quiet_platform.h"

namespace bsz::coach {

class PlayoutPlatform : public QuietPlatform {
public:
    // The table and controls of the playout, read for the human's answers.
    PlayoutPlatform(const TableState& table, ControlsModel& controls)
        : table_(table), controls_(controls) {}

    BoxAnswer ShowMessage(const MessageBoxRequest& box) override;
    char NewColor(char topColor) override;
    int GetEm(const std::vector<VictimLine>& victims) override;
    // Nobody reads a playout's talk, events or windows.
    bool Followed() const override { return false; }
    // Play is held only by the score sheet, which a playout closes at once.
    void WaitForEvent() override { controls_.Scores.Visible = false; }

private:
    const TableState& table_;
    ControlsModel& controls_;
};

}  // namespace bsz::coach
