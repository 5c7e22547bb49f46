// One whole game from a fixed seed, summed up in a few numbers: the final scores, the
// number of hands and the winner. It changes only when the game's behaviour changes; when
// that is meant, look at why, then write the new numbers here.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "cards/player_name.h"
#include "coach/coach_run.h"
#include "play/game_end.h"
#include "play/hint.h"
#include "sim/auto_play.h"

namespace bsz {
namespace {

struct Digest {
    int Hands = 0;
    std::vector<float> Scores;
    std::string Winners;
    int Hints = 0;
    double NextRandom = 0;  // the generator's next number after the game
};

// What is asked before every move of the human, as a player pressing Hint at every turn
// would: nothing, the scoring hint, or the coach's look-ahead too.
enum class Asking { Nothing, Hint, Coach };

Digest PlayDigestGame(int numOppos, bool sissy, uint64_t seed, Asking asking = Asking::Nothing) {
    TableState state;
    ControlsModel controls;
    sim::AutoPlatform ui(seed);
    Random rnd(seed);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state, numOppos, sissy, 1);
    Digest digest;
    const sim::GameReport report = sim::PlayWholeGame(ctx, ui, 100000, [&] {
        if (asking != Asking::Nothing && HintAvailable(state)) {
            ShowHint(ctx);
            if (asking == Asking::Coach) {
                coach::CoachNow(state, 2, 3);
            }
            ++digest.Hints;
        }
    });
    digest.Hands = report.Hands;
    for (int s = 0; s <= numOppos; ++s) {
        digest.Scores.push_back(state.Players[s].Score);
    }
    digest.Winners = TestGameEnd(state).Winners;
    digest.NextRandom = rnd.Next();
    return digest;
}

TEST(DigestTest, AFullGameWithThreeOpponentsPlaysTheSameEveryTime) {
    const Digest d = PlayDigestGame(3, false, 20261222);
    EXPECT_EQ(d.Hands, 9);
    EXPECT_EQ(d.Scores, (std::vector<float>{1010, 100, 495, 362}));
    EXPECT_EQ(d.Winners, "The Warden");
}

TEST(DigestTest, ASissyGameWithSevenOpponentsPlaysTheSameEveryTime) {
    const Digest d = PlayDigestGame(7, true, 42);
    EXPECT_EQ(d.Hands, 9);
    EXPECT_EQ(d.Scores, (std::vector<float>{430, 158, 212, 131, 533, 294, 259, 340}));
    EXPECT_EQ(d.Winners, "Mr. Quimby");
}

TEST(DigestTest, AHintOrTheCoachAtEveryHumanTurnLeavesTheGameAsItWas) {
    for (const auto& [numOppos, sissy, seed] :
         {std::tuple{3, false, 20261222}, std::tuple{7, true, 42}}) {
        const Digest plain = PlayDigestGame(numOppos, sissy, seed);
        for (const Asking asking : {Asking::Hint, Asking::Coach}) {
            SCOPED_TRACE(asking == Asking::Hint ? "hint" : "coach");
            const Digest hinted = PlayDigestGame(numOppos, sissy, seed, asking);
            EXPECT_GT(hinted.Hints, 20);
            EXPECT_EQ(hinted.Hands, plain.Hands);
            EXPECT_EQ(hinted.Scores, plain.Scores);
            EXPECT_EQ(hinted.Winners, plain.Winners);
            EXPECT_EQ(hinted.NextRandom, plain.NextRandom) << "no number was drawn";
        }
    }
}

}  // namespace
}  // namespace bsz
