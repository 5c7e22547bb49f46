// Everything outside the game, as the game expects it: boxes and dialogs, the speech
// balloon, redraws and waits, the beep, the mouse pointer, the score sheet's timer, the
// settings store and the screen, and the events of play. The front end implements it with
// Qt; tests use a scripted fake. Dialog answers come back as values; the callers store them.
#pragma once

#include <string>
#include <vector>

#include "game/play_event.h"

namespace bsz {

struct TableState;

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { None, Information, Question, Exclamation };
enum class BoxAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    std::string Title;
    std::string Text;  // a "\r" is a line break
    BoxButtons Buttons = BoxButtons::Ok;
    BoxIcon Icon = BoxIcon::None;
    int DefaultButton = 0;  // 0 the first button, 1 the second
};

// One line of table talk. Left and Top are the balloon's offset from the main window's
// top left corner in twips; the balloon closes itself after Milliseconds.
struct BalloonRequest {
    int Seat = 0;  // the speaker
    int Left = 0;
    int Top = 0;
    int Persona = 0;
    std::string Line;
    int Milliseconds = 0;
    int Slot = 0;  // the speaker's place at the table, whose cards the balloon leaves clear
};

enum class Pointer { Default, Busy, NoDrop };

// A seat's choice, told at the moment it is made, before anything of it moves on the table:
// what the seat's own hand led it to do (the human's forced draws are told as well). The
// choice itself is public; the hand that led to it is not.
enum class SeatChoiceKind {
    Played,         // the seat chose Card to play
    NothingToPlay,  // the seat held no card it may play and must draw
    ChoseToDraw,    // the seat held a card it may play and drew instead
    NamedColor,     // the seat named Color for a wild card
};

struct SeatChoice {
    SeatChoiceKind Kind = SeatChoiceKind::Played;
    int Seat = 0;
    int Card = 0;
    char Color = '\0';
};

// Controls that can be given the keyboard focus.
enum class FocusTarget { HumanCardScroller, ScoreSheet };

// A line of the victim dialog: an opponent still in the hand, by seat and name.
struct VictimLine {
    int Seat = 0;
    std::string Name;

    bool operator==(const VictimLine&) const = default;
};

struct ScreenSize {
    int Width = 0;   // twips
    int Height = 0;  // twips
};

// A part of the desktop where windows may go: one screen less its task bars.
struct ScreenArea {
    int Left = 0;    // twips
    int Top = 0;     // twips
    int Width = 0;   // twips
    int Height = 0;  // twips
};

struct WindowPosition {
    int Left = 0;  // twips
    int Top = 0;   // twips
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual BoxAnswer ShowMessage(const MessageBoxRequest& box) = 0;
    // The typed text, or "" on Cancel.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;

    // The number-of-opponents dialog: the chosen number 2..7, or current on Cancel.
    virtual int PickNumber(int current) = 0;
    // The deal-count dialog: 5..15.
    virtual int DealHowMany() = 0;
    // The colour dialog: "R", "G", "B" or "Y"; topColor decides the preselected button.
    virtual char NewColor(char topColor) = 0;
    // The victim dialog over the opponents still in the hand, in seat order: the seat of
    // the line chosen, or 0 for none.
    virtual int GetEm(const std::vector<VictimLine>& victims) = 0;

    // Shows the balloon and returns when it has closed itself; as in a wait, the player's
    // commands given meanwhile wait for the next yield.
    virtual void ShowBalloon(const BalloonRequest& balloon) = 0;

    // Whether anything is painted: false for a platform with no screen (the simulator, a
    // playout of the coach), which spares the game the frames of a flight and the hands'
    // boxes and counters that nobody sees. The table state ends every move as it would on
    // a screen.
    virtual bool Shows() const { return true; }
    // Whether anybody follows the play: a log, a balloon, a test, a saved game. Only a
    // playout of the coach, whose table is thrown away at the hand's end, has nobody; the
    // game then skips what only an onlooker would read (the talk, the events, the windows'
    // rows, the messages) or do (give a command between turns, save at a turn boundary,
    // read the seats' choices), and a run plays by the same rules but spends its random
    // numbers otherwise.
    virtual bool Followed() const { return true; }
    // Paints the controls model at once.
    virtual void Redraw() = 0;
    // Handles the pending events once and returns.
    virtual void YieldToEvents() = 0;
    // Sleeps until at least one event has been handled.
    virtual void WaitForEvent() = 0;
    // A counted busy-wait of the given iterations, mapped to time. The player's commands
    // given meanwhile wait for the next yield; quitting does not.
    virtual void Wait(long iterations) = 0;

    virtual void Beep() = 0;
    virtual void SetWindowPointer(Pointer pointer) = 0;
    virtual void SetScreenPointer(Pointer pointer) = 0;
    virtual void Focus(FocusTarget target) = 0;

    virtual void StartScoreTimer() = 0;
    virtual void StopScoreTimer() = 0;
    virtual bool HelpOpen() const = 0;

    virtual std::string ReadSetting(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) = 0;
    virtual void WriteSetting(const std::string& section, const std::string& key,
                              const std::string& value) = 0;

    virtual ScreenSize Screen() const = 0;
    // Every screen of the desktop; a platform with one screen has the whole of it.
    virtual std::vector<ScreenArea> Screens() const {
        const ScreenSize screen = Screen();
        return {{0, 0, screen.Width, screen.Height}};
    }
    virtual std::vector<std::string> FontNames() const = 0;
    virtual WindowPosition MainWindowPosition() const = 0;
    virtual void MoveMainWindow(WindowPosition position) = 0;

    // An event of play, reported as it happens. Platforms that keep no log ignore it.
    virtual void Report(const PlayEvent&) {}

    // The game stands at a turn boundary: a computer seat's turn is next, the human is to
    // play, or a scored hand's sheet is up. The whole game may be saved here; a game
    // restored from here goes on with ResumeGame (play/resume.h). Told where followed only.
    virtual void AtTurnBoundary() {}

    // A seat's choice on the table as the seat saw it. A platform that reads the other hands
    // from the computers' choices (the coach's guess) listens; it must read only what the
    // human can see of the table. Told where followed only.
    virtual void SeatChose(const TableState&, const SeatChoice&) {}
};

// The title of the game's own message boxes.
inline constexpr const char* kAppTitle = "Brimstone ZAP";

}  // namespace bsz
