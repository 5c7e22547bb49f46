// The main window, CardTable: it owns the game's state for the whole run, shows the table,
// carries the menus, and turns the player's clicks and commands into the game's moves.
// The game under way is saved at every turn boundary, and a game left unfinished by an
// earlier run is offered at start-up. Quitting stores the options and ends the program at
// once, wherever the game stands.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/controls_model.h"
#include "cards/table_state.h"
#include "game/game_context.h"
#include "game/random.h"
#include "shell/platform/game_file.h"

class QAction;
class QPushButton;
class QTimer;

namespace bsz {

class CoachPanel;
class CoachSession;
class GameLog;
class QtPlatform;
class TableWidget;

// Who ends the game: the player, who may still be told that his options could not be
// stored, or the desktop, which waits for no answer.
enum class QuitAsked { ByThePlayer, ByTheDesktop };

class CardTable : public QMainWindow {
    Q_OBJECT

public:
    // endProgram ends the process; tests pass their own.
    explicit CardTable(std::function<void()> endProgram = {}, QWidget* parent = nullptr);
    ~CardTable() override;

    const TableState& State() const { return state_; }
    const ControlsModel& Controls() const { return controls_; }
    GameContext& Context() { return ctx_; }
    TableWidget* Table() const { return table_; }
    GameLog* Log() const { return log_; }
    CoachPanel* Coach() const { return coachPanel_; }
    QAction* Action(const char* name) const;
    // Where the number of an ordinary New Game comes from: the clock, unless a test fixes it.
    void PickDealsWith(std::function<uint32_t()> pick) { pickDeal_ = std::move(pick); }

    // The Quit command: stores the options and the window position, then ends.
    void Quit(QuitAsked by = QuitAsked::ByThePlayer);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Sees Shift+F8 in every window of the game, a balloon or a dialog included.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void ConnectTable();
    // Runs a command of the game, then brings the window up to date.
    void Run(const std::function<void()>& command);
    void SyncWithGame();
    // Writes the marks of the seats and of the human's turn from the game.
    void MarkTable();
    // Shows or hides a panel beside the table, the game log or the coach's.
    void ShowPanel(QWidget* panel, bool shown);
    void RunDeferredSoon();
    // Frames the quick hint at once and asks the coach, whose best move takes the frame
    // once its figures settle.
    void ShowHintForAWhile();
    void BuildCoach();
    // The game left by an earlier run: read back and offered, or refused and moved aside.
    void OfferLeftGame();
    void ContinueGame();
    // At every turn boundary: the game under way replaces the one in the file, and a left
    // game that was not continued is given up with it.
    void SaveGame();
    // Whether a new game may begin over the game an earlier run left: the player is asked, as
    // for a running game; the left game is given up once the new game has begun.
    bool MayLeaveLeftGame();
    void GiveUpLeftGame();
    // Closes the score sheet; the sheet that decides the game removes its file first.
    void CloseSheet(bool byClick);
    void PlaceLeftGameLine();

    TableState state_;
    ControlsModel controls_;
    Random random_;
    TableWidget* table_ = nullptr;
    GameLog* log_ = nullptr;
    std::unique_ptr<QtPlatform> platform_;
    GameContext ctx_;
    std::function<void()> endProgram_;
    std::function<uint32_t()> pickDeal_;
    // How many commands are running, one inside another's yield.
    int running_ = 0;

    QAction* replayDeal_ = nullptr;
    GameFile gameFile_;
    // The game an earlier run left, while it is offered; its display part is this run's.
    std::optional<std::pair<TableState, Random>> left_;
    std::vector<std::string> leftLog_;
    // The newest lines of the log, saved with the game.
    std::deque<std::string> recentLog_;
    // The game under way stands in its file as of its last turn boundary.
    bool saved_ = false;
    bool saveFailureTold_ = false;
    QPushButton* leftGameLine_ = nullptr;
    QAction* continueGame_ = nullptr;

    QAction* viewScores_ = nullptr;
    QAction* sortCards_ = nullptr;
    QAction* changeNumOppos_ = nullptr;
    QAction* talk_ = nullptr;
    QAction* showCards_ = nullptr;
    QAction* showLog_ = nullptr;
    QAction* markPlayable_ = nullptr;
    QAction* gameMode_ = nullptr;
    QAction* hint_ = nullptr;
    QTimer* hintTimer_ = nullptr;
    CoachPanel* coachPanel_ = nullptr;
    // Gone before the table it reads.
    std::unique_ptr<CoachSession> coach_;
    std::array<QAction*, 3> speed_{};
};

}  // namespace bsz
