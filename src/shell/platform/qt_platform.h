// The platform of the game on Qt: boxes, dialogs and the balloon; redraws, waits and
// yields; the beep, the pointers, the score sheet's timer, the settings store and the
// screen. Waits and flights never spin: they run a local event loop that repaints. The
// player's input is taken even then, so that menus open and Quit ends the game at once,
// but the game's own commands that it asks for wait until the game is ready for them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <vector>

#include "game/platform.h"
#include "shell/platform/settings_store.h"

class QMainWindow;

namespace bsz {

class TableWidget;

// One iteration of the game's counted waits, in microseconds: the pause between turns is
// about a quarter of a second at normal speed.
inline constexpr double kMicrosecondsPerWaitIteration = 3.0;
// The shortest time between two redraws: a flight of 33 frames takes a third of a second
// at normal speed, 49 frames half a second slow, 17 a sixth fast.
inline constexpr int kFrameMilliseconds = 10;

class QtPlatform : public QObject, public Platform {
    Q_OBJECT

public:
    QtPlatform(QMainWindow& window, TableWidget& table);
    // What is left of the settings is written as the window goes.
    ~QtPlatform() override;

    // Called when the score sheet's ten seconds are up.
    std::function<void()> OnScoreTimer;
    // Brings the window's widgets and menus in line with the game before it repaints.
    std::function<void()> OnRepaint;
    // Hears every event of play as it is reported.
    std::function<void(const PlayEvent&)> OnEvent;
    // Called at every turn boundary, where the game is saved.
    std::function<void()> OnTurnBoundary;
    // Hears every seat's choice as it is made, for the coach's guess at the other hands.
    std::function<void(const TableState&, const SeatChoice&)> OnSeatChoice;

    BoxAnswer ShowMessage(const MessageBoxRequest& box) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    int PickNumber(int current) override;
    int DealHowMany() override;
    char NewColor(char topColor) override;
    int GetEm(const std::vector<VictimLine>& victims) override;
    void ShowBalloon(const BalloonRequest& balloon) override;
    void Redraw() override;
    void YieldToEvents() override;
    void WaitForEvent() override;
    void Wait(long iterations) override;
    void Beep() override;
    void SetWindowPointer(Pointer pointer) override;
    void SetScreenPointer(Pointer pointer) override;
    void Focus(FocusTarget target) override;
    void StartScoreTimer() override;
    void StopScoreTimer() override;
    bool HelpOpen() const override;
    std::string ReadSetting(const std::string& section, const std::string& key,
                            const std::string& defaultValue) override;
    void WriteSetting(const std::string& section, const std::string& key,
                      const std::string& value) override;
    ScreenSize Screen() const override;
    std::vector<ScreenArea> Screens() const override;
    std::vector<std::string> FontNames() const override;
    WindowPosition MainWindowPosition() const override;
    void MoveMainWindow(WindowPosition position) override;
    void Report(const PlayEvent& event) override;
    void AtTurnBoundary() override;
    void SeatChose(const TableState& table, const SeatChoice& choice) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Writes the settings through to their file now. When they cannot be stored the player
    // is told, once in a run, unless mayTell is false (the desktop is ending the game).
    void FlushSettings(bool mayTell = true);

    // Whether the game is in the middle of a wait or a flight, where none of its commands
    // may run.
    bool Holding() const { return holding_ > 0; }
    // Keeps a command asked for during a wait until the game next looks at the player's
    // input: its next yield, or its return to the main loop.
    void Defer(std::function<void()> command);
    // Runs the commands kept so far, in the order they were asked for.
    void RunDeferred();

private:
    void Sync();
    // Tells the player, once, that his options and statistics cannot be stored; in a wait
    // or a flight, when it is over.
    void TellSettingsTrouble(const QString& reason);
    // Around each wait, flight and balloon: the game's commands and the table's presses
    // wait until it is over.
    void StartHolding();
    void StopHolding();
    // Lets the window repaint and take timers and input for a while (for 0 ms: what is
    // pending), while the game's commands wait.
    void HoldFor(int milliseconds);

    QMainWindow& window_;
    TableWidget& table_;
    SettingsStore settings_;
    // The window's inside from its frame's corner while it is neither maximised nor full
    // screen.
    QPoint normalFrame_;
    bool settingsSaveDue_ = false;
    bool settingsTroubleTold_ = false;
    QTimer scoreTimer_;
    QElapsedTimer sinceRedraw_;
    int screenOverrides_ = 0;
    int holding_ = 0;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace bsz
