// The platform of a playout: nothing is shown, nothing waits, every box is answered at
// once, and the human's own questions (the colour of his wild card, the victim of his
// Glasnost or M.A.D.) are answered as a computer seat's scoring would answer them.
#pragma once

#include <string>
#include <vector>

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "game/platform.h"

namespace bsz::coach {

class PlayoutPlatform : public Platform {
public:
    // The table and controls of the playout, read for the human's answers.
    PlayoutPlatform(const TableState& table, ControlsModel& controls)
        : table_(table), controls_(controls) {}

    BoxAnswer ShowMessage(const MessageBoxRequest& box) override;
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    int PickNumber(int current) override { return current; }
    int DealHowMany() override { return 7; }
    char NewColor(char topColor) override;
    int GetEm(const std::vector<std::string>& opponentNames) override;
    void ShowBalloon(const BalloonRequest&) override {}
    void Redraw() override {}
    void YieldToEvents() override {}
    // Play is held only by the score sheet, which a playout closes at once.
    void WaitForEvent() override { controls_.Scores.Visible = false; }
    void Wait(long) override {}
    void Beep() override {}
    void SetWindowPointer(Pointer) override {}
    void SetScreenPointer(Pointer) override {}
    void Focus(FocusTarget) override {}
    void StartScoreTimer() override {}
    void StopScoreTimer() override {}
    bool HelpOpen() const override { return false; }
    std::string ReadSetting(const std::string&, const std::string&,
                            const std::string& defaultValue) override {
        return defaultValue;
    }
    void WriteSetting(const std::string&, const std::string&, const std::string&) override {}
    ScreenSize Screen() const override { return {1920 * 15, 1080 * 15}; }
    std::vector<std::string> FontNames() const override { return {}; }
    WindowPosition MainWindowPosition() const override { return {}; }
    void MoveMainWindow(WindowPosition) override {}

private:
    const TableState& table_;
    ControlsModel& controls_;
};

}  // namespace bsz::coach
