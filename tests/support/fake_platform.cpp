/*
 * Plays the user interface for core tests: a question from the game is answered from the front of
 * a queue the test filled beforehand, and most of what the game shows is logged for later checks.
 * With an empty queue, message boxes and the number picker quietly fall back to a default, while
 * the other dialogs record a test failure and still return a value so that the game runs on.
 * Yielding and waiting draw on the same event queue.
 */
#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bsz::test {
namespace {

// Leaves out untouched when the queue is empty, so callers load their fallback into it before the
// call.
template <typename T>
bool TakeNext(std::deque<T>& queue, T& out) {
    if (queue.empty()) {
        return false;
    }
    out = queue.front();
    queue.pop_front();
    return true;
}

}  // namespace

BoxAnswer FakePlatform::ShowMessage(const MessageBoxRequest& box) {
    Boxes.push_back(box);
    BoxAnswer answer{};
    if (TakeNext(BoxAnswers, answer)) {
        return answer;
    }
    if (box.Buttons == BoxButtons::Ok) {
        return BoxAnswer::Ok;
    }
    // For example, a box with DefaultButton 1 and no scripted answer gives No.
    return box.DefaultButton == 0 ? BoxAnswer::Yes : BoxAnswer::No;
}

std::string FakePlatform::InputBox(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    Boxes.push_back({title, prompt, BoxButtons::Ok, BoxIcon::None, 0});
    std::string answer;
    if (!TakeNext(InputAnswers, answer)) {
        // ADD_FAILURE does not leave the function, so the game carries on with an empty answer.
        ADD_FAILURE() << "unscripted input box: " << prompt << " (default " << defaultText << ")";
    }
    return answer;
}

int FakePlatform::PickNumber(int current) {
    int answer = current;
    TakeNext(PickNumberAnswers, answer);
    return answer;
}

int FakePlatform::DealHowMany() {
    int answer = 7;
    if (!TakeNext(DealAnswers, answer)) {
        ADD_FAILURE() << "unscripted deal-count dialog";
    }
    return answer;
}

char FakePlatform::NewColor(char topColor) {
    ColorDialogTopColors.push_back(topColor);
    char answer = 'R';
    if (!TakeNext(ColorAnswers, answer)) {
        ADD_FAILURE() << "unscripted colour dialog";
    }
    return answer;
}

int FakePlatform::GetEm(const std::vector<VictimLine>& victims) {
    VictimDialogLines.push_back(victims);
    int answer = 0;
    if (!TakeNext(VictimAnswers, answer)) {
        ADD_FAILURE() << "unscripted victim dialog";
    }
    return answer;
}

void FakePlatform::ShowBalloon(const BalloonRequest& balloon) { Balloons.push_back(balloon); }

void FakePlatform::Redraw() {
    ++Redraws;
    if (OnRedraw) {
        OnRedraw();
    }
}

void FakePlatform::YieldToEvents() {
    ++Yields;
    std::function<void()> event;
    // Runs at most one event per yield. It is off the queue before it runs, so an event may queue
    // others or yield again without being run twice.
    if (TakeNext(Events, event)) {
        event();
    }
}

void FakePlatform::WaitForEvent() {
    std::function<void()> event;
    if (!TakeNext(Events, event)) {
        // The game would sleep for ever; end the test instead of hanging it.
        throw std::runtime_error("the game waits for an event and none is scheduled");
    }
    event();
}

void FakePlatform::Wait(long iterations) { Waits.push_back(iterations); }

std::string FakePlatform::ReadSetting(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) {
    // Uses find, because operator[] would add an empty entry for a missing key and hide the
    // default on the next read.
    const auto found = Settings.find({section, key});
    return found == Settings.end() ? defaultValue : found->second;
}

void FakePlatform::WriteSetting(const std::string& section, const std::string& key,
                                const std::string& value) {
    Settings[{section, key}] = value;
}

std::vector<std::string> FakePlatform::LinesOf(int seat) const {
    std::vector<std::string> lines;
    for (const BalloonRequest& balloon : Balloons) {
        if (balloon.Seat == seat) {
            lines.push_back(balloon.Line);
        }
    }
    return lines;
}

std::vector<PlayEvent> FakePlatform::ReportedOf(PlayEventKind kind) const {
    std::vector<PlayEvent> events;
    for (const PlayEvent& event : Reported) {
        if (event.Kind == kind) {
            events.push_back(event);
        }
    }
    return events;
}

}  // namespace bsz::test
