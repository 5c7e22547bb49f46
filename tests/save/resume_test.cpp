// A game saved and put back at turn boundaries plays on exactly as the game played
// straight through: seeded whole games, restored again and again into a fresh table, end
// in the same hands, scores, winners and next random number.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "play/game_end.h"
#include "play/resume.h"
#include "save/saved_game.h"
#include "sim/auto_play.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

struct Outcome {
    std::string FinalGame;  // the whole game at its end, hands and generator included
    std::vector<float> Scores;
    std::string Winners;
    double NextRandom = 0;
    int Restores = 0;
};

// The automatic player, who now and then, at a turn boundary, saves the game and puts it
// back from the text into a fresh table and generator, as a new process would.
class RestoringPlatform : public sim::AutoPlatform {
public:
    RestoringPlatform(uint64_t seed, int numOppos, bool sissy, double share)
        : AutoPlatform(seed), numOppos_(numOppos), sissy_(sissy), share_(share), when_(seed + 1) {}

    void Attach(GameContext& ctx) { ctx_ = &ctx; }
    int Restores = 0;

    // Inside the turn loop the loop's own flags stay; the game, the generator and the
    // controls are all put back from the file.
    void AtTurnBoundary() override {
        if (ctx_ == nullptr || share_ == 0 || when_.Next() >= share_) {
            return;
        }
        TableState fresh = Restored();
        static_cast<GameValue&>(ctx_->State) = static_cast<GameValue&>(fresh);
        ctx_->Controls = ControlsModel{};
        ShowRestoredGame(*ctx_);
    }

    // Between two of the player's moves the whole table is new, and the game resumes.
    void RestartBetweenMoves() {
        if (share_ == 0 || when_.Next() >= share_ || !ctx_->State.GameInProgress) {
            return;
        }
        ctx_->State = Restored();
        ctx_->Controls = ControlsModel{};
        ResumeGame(*ctx_);
    }

private:
    TableState Restored() {
        const std::string text = WriteSavedGame(ctx_->State, ctx_->Rnd);
        TableState fresh;
        sim::PrepareTable(fresh, numOppos_, sissy_, 1);
        Random rnd(12345);
        std::string reason;
        EXPECT_TRUE(ReadSavedGame(text, fresh, rnd, reason)) << reason;
        ctx_->Rnd = rnd;
        ++Restores;
        return fresh;
    }

    int numOppos_;
    bool sissy_;
    double share_;
    Random when_;
    GameContext* ctx_ = nullptr;
};

// share: the part of the turn boundaries and of the player's moves at which the game is
// saved and put back; 0 plays it straight through.
Outcome PlayGame(int numOppos, bool sissy, uint64_t seed, double share) {
    TableState state;
    ControlsModel controls;
    RestoringPlatform ui(seed, numOppos, sissy, share);
    Random rnd(seed);
    GameContext ctx{state, controls, ui, rnd};
    ui.Attach(ctx);
    sim::PrepareTable(state, numOppos, sissy, 1);
    const sim::GameReport report =
        sim::PlayWholeGame(ctx, ui, 100000, [&ui] { ui.RestartBetweenMoves(); });
    EXPECT_TRUE(report.Ended);
    Outcome outcome;
    outcome.FinalGame = WriteSavedGame(state, rnd);
    for (int s = 0; s <= numOppos; ++s) {
        outcome.Scores.push_back(state.Players[s].Score);
    }
    outcome.Winners = TestGameEnd(state).Winners;
    outcome.NextRandom = rnd.Next();
    outcome.Restores = ui.Restores;
    return outcome;
}

TEST(ResumeTest, AGameRestoredAtManyTurnBoundariesEndsAsTheGamePlayedStraight) {
    for (const auto& [numOppos, sissy, seed] :
         {std::tuple{3, false, 20261222}, std::tuple{7, true, 42}, std::tuple{2, false, 7},
          std::tuple{5, false, 1234}, std::tuple{4, true, 99}, std::tuple{6, false, 31337}}) {
        const Outcome straight = PlayGame(numOppos, sissy, seed, 0);
        const Outcome restored = PlayGame(numOppos, sissy, seed, 0.2);
        EXPECT_GT(restored.Restores, 50) << "seed " << seed;
        EXPECT_EQ(restored.Scores, straight.Scores) << "seed " << seed;
        EXPECT_EQ(restored.Winners, straight.Winners) << "seed " << seed;
        EXPECT_EQ(restored.NextRandom, straight.NextRandom) << "seed " << seed;
        EXPECT_EQ(restored.FinalGame, straight.FinalGame) << "seed " << seed;
    }
}

// The table put back shows what the table showed: a seat that went out keeps the count it
// went out with beside its name, as in play.
class RestoredTableTest : public test::TableFixture {};

TEST_F(RestoredTableTest, ASeatOutShowsTheCountItWentOutWith) {
    namespace cards = test::cards;
    Seat(3);
    Give(2, {cards::Red(1), cards::Red(2), cards::Red(3)});
    Give(1, {cards::Blue(4)});
    InForce(cards::Green(5));
    state.Players[2].Out = true;
    state.PlayersIn = 3;
    ShowRestoredGame(ctx);
    const Counter& out = controls.HowMany[state.Players[2].Slot];
    EXPECT_TRUE(out.Visible);
    EXPECT_EQ(out.Caption, "3");
    EXPECT_EQ(controls.HowMany[state.Players[1].Slot].Caption, "1");
    EXPECT_EQ(controls.HowMany[state.Players[1].Slot].BackColor, kRed) << "the last card";
}

}  // namespace
}  // namespace bsz
