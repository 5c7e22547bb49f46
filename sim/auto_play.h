// Whole games without a player at the screen: a platform that answers every box and dialog
// by itself, and a human seat that plays the first card the rules accept, the scoring hint's
// card or the coach's move. The soak test and the simulator drive the real game code with
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <optional>

#include "coach/hand_filter.h"
#include "game/deal_number.h"
#include "game/game_context.h"
#include "game/quiet_platform.h"
#include "game/random.h"

namespace bsz::sim {

class AutoPlatform : public QuietPlatform {
public:
    explicit AutoPlatform(uint64_t seed) : answers_(seed) {}

    BoxAnswer ShowMessage(const MessageBoxRequest& box) override;
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return "Tester";
    }
    int DealHowMany() override { return 5 + answers_.Below(11); }
    char NewColor(char) override;
    int GetEm(const std::vector<VictimLine>& victims) override;
    void YieldToEvents() override;
    void WaitForEvent() override;
    void Beep() override { ++Beeps; }
    void Report(const PlayEvent& event) override;
    void SeatChose(const TableState& table, const SeatChoice& choice) override;

    // Passes of the turn loop since the counter was last reset; a loop that never hands
    // the table back is stopped with an exception instead of hanging the run.
    long YieldsSinceReset = 0;
    long YieldLimit = 200000;
    // Hands that could not end by themselves: stopped by the cap on turns, or blocked with
    // nothing left to play or draw.
    int CappedHands = 0;
    int BlockedHands = 0;
    int Beeps = 0;
    // Given a table, the human's colour and victim are those a computer seat would choose
    // on it; without one they are drawn at random.
    const TableState* ChoosesLikeAComputer = nullptr;
    // The coached human's guess at the other hands, read from the computers' choices in
    // the hand in play; started afresh at every deal.
    std::optional<coach::HandFilter> Guess;

private:
    Random answers_;
};

// The table as the window's start-up leaves it, for a game of numOppos opponents in the
// full or the Sissy game.
void PrepareTable(TableState& state, int numOppos, bool sissy, int gameSpeed);
// The same for a table that has its catalog already, a copy of a fresh table that had it
// built: many games are prepared without building the catalog for each.
void PrepareCataloguedTable(TableState& state, int numOppos, bool sissy, int gameSpeed);

// How the automatic human chooses his move: the first card the rules accept (now and then
// sorting his hand or trying a refused move first), the scoring hint's move, or the coach's
// best move from CoachPlayouts playouts of each move, dealt from the guesses of a hand filter
// that follows the computers' choices (from the odds of each card's kind alone when
// Guesses.Particles is 0).
enum class HumanStyle { FirstCard, Hint, Coach };

struct HumanPlayer {
    HumanStyle Style = HumanStyle::FirstCard;
    int CoachPlayouts = 200;
    coach::FilterSettings Guesses;
};

struct GameReport {
    bool Ended = false;
    // The turn loop ran on and on without handing the table back.
    bool Endless = false;
    int Hands = 0;
    long Turns = 0;  // moves at the table, every seat's
    int HumanActions = 0;
};

// Plays one game from New Game to GAME OVER; afterEachAction runs after every human move
// and every closing of the score sheet. Gives up after maxActions. With a deal number the
// game is that deal's, and the automatic human's choices are drawn from the number too.
GameReport PlayWholeGame(GameContext& ctx, AutoPlatform& ui, int maxActions,
                         const std::function<void()>& afterEachAction, uint32_t deal = kNoDeal,
                         const HumanPlayer& human = {});

}  // namespace bsz::sim
