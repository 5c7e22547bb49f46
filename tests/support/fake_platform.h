// A scripted Platform for core tests: it answers boxes and dialogs from queues, runs
// queued events when the game yields, and records everything the game showed.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/platform.h"

namespace bsz::test {

struct PointerChange {
    bool Screen = false;
    Pointer Shape = Pointer::Default;
};

class FakePlatform : public Platform {
public:
    // Scripts.
    std::deque<BoxAnswer> BoxAnswers;  // unscripted boxes take their default button
    std::deque<std::string> InputAnswers;
    std::deque<int> PickNumberAnswers;
    std::deque<int> DealAnswers;
    std::deque<char> ColorAnswers;
    std::deque<int> VictimAnswers;
    // Run one by one when the game yields or waits for an event.
    std::deque<std::function<void()>> Events;
    std::function<void()> OnRedraw;
    bool HelpIsOpen = false;
    // Whether anybody follows the play; a context built while it is false skips the talk.
    bool IsFollowed = true;
    ScreenSize ScreenTwips{1920 * 15, 1080 * 15};
    // The desktop's screens; none means one screen of ScreenTwips.
    std::vector<ScreenArea> ScreenAreas;
    std::vector<std::string> Fonts;
    WindowPosition Window;
    std::map<std::pair<std::string, std::string>, std::string> Settings;

    // Records.
    std::vector<MessageBoxRequest> Boxes;
    std::vector<BalloonRequest> Balloons;
    std::vector<long> Waits;
    std::vector<PointerChange> Pointers;
    std::vector<FocusTarget> Focused;
    std::vector<char> ColorDialogTopColors;
    std::vector<std::vector<VictimLine>> VictimDialogLines;
    std::vector<PlayEvent> Reported;
    int Beeps = 0;
    int Redraws = 0;
    int Yields = 0;
    int ScoreTimerStarts = 0;
    int ScoreTimerStops = 0;

    BoxAnswer ShowMessage(const MessageBoxRequest& box) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    int PickNumber(int current) override;
    int DealHowMany() override;
    char NewColor(char topColor) override;
    int GetEm(const std::vector<VictimLine>& victims) override;
    void ShowBalloon(const BalloonRequest& balloon) override;
    bool Followed() const override { return IsFollowed; }
    void Redraw() override;
    void YieldToEvents() override;
    void WaitForEvent() override;
    void Wait(long iterations) override;
    void Beep() override { ++Beeps; }
    void SetWindowPointer(Pointer pointer) override { Pointers.push_back({false, pointer}); }
    void SetScreenPointer(Pointer pointer) override { Pointers.push_back({true, pointer}); }
    void Focus(FocusTarget target) override { Focused.push_back(target); }
    void StartScoreTimer() override { ++ScoreTimerStarts; }
    void StopScoreTimer() override { ++ScoreTimerStops; }
    bool HelpOpen() const override { return HelpIsOpen; }
    std::string ReadSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    void WriteSetting(const std::string& section, const std::string& key,
                      const std::string& value) override;
    ScreenSize Screen() const override { return ScreenTwips; }
    std::vector<ScreenArea> Screens() const override {
        return ScreenAreas.empty() ? Platform::Screens() : ScreenAreas;
    }
    std::vector<std::string> FontNames() const override { return Fonts; }
    WindowPosition MainWindowPosition() const override { return Window; }
    void MoveMainWindow(WindowPosition position) override { Window = position; }
    void Report(const PlayEvent& event) override { Reported.push_back(event); }

    // The lines said by a seat, in order.
    std::vector<std::string> LinesOf(int seat) const;
    // The events of one kind reported so far, in order.
    std::vector<PlayEvent> ReportedOf(PlayEventKind kind) const;
};

}  // namespace bsz::test
