// A platform with nobody at the screen: nothing is painted, shown or waited for, every box
// takes its first button and every question its plain default. The simulator, the coach's
// playouts and the benchmarks build theirs on it and answer only what they must.
#pragma once

#include <string>
#include <vector>

#include "game/platform.h"

namespace bsz {

class QuietPlatform : public Platform {
public:
    BoxAnswer ShowMessage(const MessageBoxRequest&) override { return BoxAnswer::Ok; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    int PickNumber(int current) override { return current; }
    int DealHowMany() override { return 7; }
    char NewColor(char) override { return 'R'; }
    int GetEm(const std::vector<VictimLine>&) override { return 0; }
    void ShowBalloon(const BalloonRequest&) override {}
    bool Shows() const override { return false; }
    void Redraw() override {}
    void YieldToEvents() override {}
    void WaitForEvent() override {}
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
};

}  // namespace bsz
