/*
 * Checks the record of games played at three levels. The first tests feed GameRecords to AddGame
 * and check the sums for each group; the next ones send a Statistics through SaveStatistics and
 * LoadStatistics by way of the fake platform's settings. The last ones let the game do the
 * recording when a score sheet closes, a game is quit or a new one starts, and read the result
 * back from the settings.
 */
#include "play/statistics.h"

#include <gtest/gtest.h>

#include "play/game_end.h"
#include "play/new_game.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

// The score is the human's, and lower is better: a best score is the smallest one and a worst
// score the largest.
GameRecord Game(GameOutcome outcome, float score, int numOppos = 3, PlayMode mode = PlayMode::Full,
                int hands = 10) {
    GameRecord game;
    game.Outcome = outcome;
    game.HumanScore = score;
    game.NumOppos = numOppos;
    game.Mode = mode;
    game.Hands = hands;
    return game;
}

// In order the results are won, won, won, lost, won, abandoned, won. The longest streak is
// therefore 3, and the last win starts a new one at 1. Each game counts in the total, in the group
// for its number of opponents and in the group for its mode.
TEST(StatisticsTest, GamesAddUpInEveryGroupTheyBelongTo) {
    Statistics stats;
    using enum GameOutcome;
    AddGame(stats, Game(Won, 400));
    AddGame(stats, Game(Won, 320, 5));
    AddGame(stats, Game(Won, 610, 5, PlayMode::Sissy, 7));
    AddGame(stats, Game(Lost, 1012, 3, PlayMode::Full, 12));
    AddGame(stats, Game(Won, 250));
    AddGame(stats, Game(Abandoned, 9999, 5, PlayMode::Sissy, 2));
    AddGame(stats, Game(Won, 180, 3, PlayMode::Sissy));

    const Tally& all = stats.Total;
    EXPECT_EQ(all.Played(), 7);
    EXPECT_EQ(all.Won, 5);
    EXPECT_EQ(all.Lost, 1);
    EXPECT_EQ(all.Abandoned, 1);
    // Abandoned games count as played, so five wins out of seven games, not out of the six
    // finished ones.
    EXPECT_DOUBLE_EQ(all.WinRate().value(), 5.0 / 7);
    EXPECT_EQ(all.Hands, 61);
    EXPECT_EQ(all.BestScore, 180);
    EXPECT_EQ(all.WorstScore, 1012) << "an abandoned game's score is no final score";
    EXPECT_EQ(all.LongestStreak, 3);
    EXPECT_EQ(all.CurrentStreak, 1) << "the abandoned game ended the streak of one";

    const Tally& five = stats.ByOpponents[5];
    EXPECT_EQ(five.Played(), 3);
    EXPECT_EQ(five.Won, 2);
    EXPECT_EQ(five.CurrentStreak, 0);
    EXPECT_EQ(five.LongestStreak, 2);
    EXPECT_EQ(five.BestScore, 320);
    EXPECT_EQ(five.WorstScore, 610);
    EXPECT_EQ(stats.ByOpponents[4], Tally{});
    // With no games there is no share to compute, so the rate is empty and not zero.
    EXPECT_FALSE(stats.ByOpponents[4].WinRate().has_value());

    // Index 1 holds the Sissy games and index 0 the full ones. The hands are 7 + 2 + 10, with
    // those of the abandoned game included.
    const Tally& sissy = stats.ByMode[1];
    EXPECT_EQ(sissy.Played(), 3);
    EXPECT_EQ(sissy.Hands, 19);
    EXPECT_EQ(stats.ByMode[0].Played(), 4);
}

TEST(StatisticsTest, PersonasCountFinishedGamesAndRankByTheShareTheyWon) {
    Statistics stats;
    GameRecord game = Game(GameOutcome::Lost, 700);
    // One record is changed and added again, so whatever is not reassigned carries over: the
    // second game has the personas of the first, and the last one differs in personas and outcome.
    game.Personas = {2, 5, 8};
    game.WinningPersonas = {5};
    AddGame(stats, game);
    game.WinningPersonas = {8, 2};
    AddGame(stats, game);
    game.Personas = {5, 6, 1};
    game.WinningPersonas = {};
    game.Outcome = GameOutcome::Won;
    AddGame(stats, game);
    game.Outcome = GameOutcome::Abandoned;
    game.Personas = {3, 4, 7};
    AddGame(stats, game);

    EXPECT_EQ(stats.Personas[5], (PersonaTally{3, 1}));
    EXPECT_EQ(stats.Personas[3], PersonaTally{}) << "met only in an abandoned game";
    std::vector<int> order;
    for (const PersonaRank& rank : RankedPersonas(stats)) {
        // Equal shares are ordered by the lower number, 2 before 8 and 1 before 6. Personas 3, 4
        // and 7 have no finished game and do not appear.
        order.push_back(rank.Persona);
    }
    // 2 and 8 won one of two; 5 one of three; 1 and 6 none of one.
    EXPECT_EQ(order, (std::vector<int>{2, 8, 5, 1, 6}));
}

class StatisticsStoreTest : public test::TableFixture {
protected:
    void Stored(const std::string& key, const std::string& value) {
        ui.Settings[{"Statistics", key}] = value;
    }
};

TEST_F(StatisticsStoreTest, ARecordComesBackAsItWasSaved) {
    Statistics stats;
    // Extremes on purpose: a score below zero, the highest number of opponents used here and a
    // persona for each of them.
    GameRecord game = Game(GameOutcome::Won, -5, 7, PlayMode::Sissy, 4);
    game.Personas = {1, 2, 3, 4, 5, 6, 7};
    game.WinningPersonas = {4};
    AddGame(stats, game);
    AddGame(stats, Game(GameOutcome::Lost, 1084.5F, 2));
    AddGame(stats, Game(GameOutcome::Abandoned, 0, 4));
    SaveStatistics(ui, stats);
    EXPECT_EQ(LoadStatistics(ui), stats);
    EXPECT_EQ(ui.Settings.at({"Statistics", "AllBest"}), "-5");
    EXPECT_EQ(ui.Settings.at({"Statistics", "AllWorst"}), "1084.5") << "a half point is kept";
    EXPECT_EQ(ui.Settings.at({"Statistics", "Opponents7Won"}), "1");
    EXPECT_EQ(ui.Settings.at({"Statistics", "Persona4Won"}), "1");
}

TEST_F(StatisticsStoreTest, BadValuesFallBackKeyByKey) {
    struct Case {
        const char* Key;
        const char* Value;
    };
    // A word, a negative count, a fraction, a number too large for 32 bits and an empty value each
    // fall back to 0.
    for (const Case& c : {Case{"AllWon", "many"}, Case{"AllWon", "-3"}, Case{"AllWon", "7.5"},
                          Case{"AllWon", "99999999999"}, Case{"AllLost", ""}}) {
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Value);
        // Each case starts from empty settings, or a value from the last one would hide what this
        // one does.
        ui.Settings.clear();
        Stored(c.Key, c.Value);
        Stored("AllAbandoned", "2");
        const Statistics stats = LoadStatistics(ui);
        EXPECT_EQ(stats.Total.Won, 0);
        EXPECT_EQ(stats.Total.Lost, 0);
        EXPECT_EQ(stats.Total.Abandoned, 2) << "a good neighbour stays";
    }

    // Each value here can be read but contradicts another. Streaks of 9 and 5 are cut to the 3
    // games won, and Persona 2's 6 wins to its 4 games. A best of 800 with a worst of 200 cannot
    // be, since low is good, so both are dropped.
    ui.Settings.clear();
    Stored("AllWon", "3");
    Stored("AllLost", "1");
    Stored("AllLongestStreak", "9");
    Stored("AllCurrentStreak", "5");
    Stored("AllBest", "800");
    Stored("AllWorst", "200");
    Stored("FullWorst", "200");
    Stored("Persona2Games", "4");
    Stored("Persona2Won", "6");
    const Statistics stats = LoadStatistics(ui);
    EXPECT_EQ(stats.Total.LongestStreak, 3) << "no streak is longer than the games won";
    EXPECT_EQ(stats.Total.CurrentStreak, 3);
    EXPECT_FALSE(stats.Total.BestScore.has_value()) << "a best worse than the worst";
    EXPECT_FALSE(stats.Total.WorstScore.has_value());
    EXPECT_FALSE(stats.ByMode[0].WorstScore.has_value()) << "a score without a finished game";
    EXPECT_EQ(stats.Personas[2], (PersonaTally{4, 4}));
}

// A counter at its limit keeps what it held through one more game and a store.
TEST_F(StatisticsStoreTest, ACounterAtItsLimitStaysThere) {
    const std::string most = std::to_string(kMostCounted);
    struct Case {
        const char* Key;
        GameOutcome Outcome;
    };
    for (const Case& c :
         {Case{"AllWon", GameOutcome::Won}, Case{"AllLost", GameOutcome::Lost},
          Case{"AllAbandoned", GameOutcome::Abandoned}, Case{"AllHands", GameOutcome::Lost},
          Case{"Persona3Games", GameOutcome::Lost}, Case{"Persona3Won", GameOutcome::Won}}) {
        SCOPED_TRACE(c.Key);
        ui.Settings.clear();
        Stored(c.Key, most);
        // These support the counter under test: without the games, Persona3Won would be cut down
        // on loading, and without AllWon the two streaks would be.
        Stored("Persona3Games", most);
        Stored("AllWon", most);
        Stored("AllLongestStreak", most);
        Stored("AllCurrentStreak", most);
        Statistics stats = LoadStatistics(ui);
        GameRecord game = Game(c.Outcome, 100);
        game.Personas = {3};
        // A persona's wins are raised only in the Won cases, which include the one for
        // Persona3Won.
        if (c.Outcome == GameOutcome::Won) {
            game.WinningPersonas = {3};
        }
        AddGame(stats, game);
        SaveStatistics(ui, stats);
        // One more game was added to a full counter, so the stored text must still be the limit,
        // not one above it.
        EXPECT_EQ(ui.Settings.at({"Statistics", c.Key}), most);
        EXPECT_EQ(LoadStatistics(ui), stats) << "read back as it was written";
    }
}

TEST_F(StatisticsStoreTest, ResetEmptiesTheRecordAndLeavesTheOptions) {
    Statistics stats;
    AddGame(stats, Game(GameOutcome::Won, 100));
    SaveStatistics(ui, stats);
    ui.Settings[{"Settings", "NumOppos"}] = "5";
    ResetStatistics(ui);
    EXPECT_EQ(LoadStatistics(ui), Statistics{});
    EXPECT_EQ(ui.Settings.at({"Settings", "NumOppos"}), "5");
}

// Games recorded by the game itself: at GAME OVER, and when a running game is given up.
class StatisticsRecordTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        state.WinningScore = 1000;
        state.HandNumber = 8;
    }
    // Puts up the sheet shown at the end of a hand without playing one. Scores go to the seats in
    // order, the human's first. Whether the sheet decides the game depends on a score reaching the
    // 1000 from SetUp.
    void FinalSheetUp(std::initializer_list<float> scores) {
        int s = 0;
        for (float score : scores) {
            state.Players[s++].Score = score;
        }
        state.HandOver = true;
        controls.Scores.Visible = true;
        controls.Scores.EndOfHand = true;
    }
    // Loads from the settings each time, so the tests see what was really stored.
    Statistics Recorded() { return LoadStatistics(ui); }
};

TEST_F(StatisticsRecordTest, GameOverRecordsAWinOrALossOnce) {
    // Seat 1's 1012 ends the game. The human and seat 2 share the lowest score of 340, so both are
    // winners, and so persona 2 is credited with a win while persona 1 is not.
    FinalSheetUp({340, 1012, 340, 515});
    CloseScoreSheet(ctx, true);
    Statistics stats = Recorded();
    EXPECT_EQ(stats.Total.Won, 1) << "a shared win is a win";
    EXPECT_EQ(stats.Total.Hands, 8);
    EXPECT_EQ(stats.Total.BestScore, 340);
    EXPECT_EQ(stats.ByOpponents[3].Won, 1);
    EXPECT_EQ(stats.Personas[2], (PersonaTally{1, 1}));
    EXPECT_EQ(stats.Personas[1], (PersonaTally{1, 0}));

    RecordAbandonedGame(ui, state, controls.Scores);
    EXPECT_EQ(Recorded(), stats) << "a quit after GAME OVER adds nothing";

    // Closing the deciding sheet ended the game, so a second one has to be marked as running
    // before it can be recorded. This time the human's own 1012 loses and breaks the streak.
    state.GameInProgress = true;
    FinalSheetUp({1012, 100, 340, 515});
    CloseScoreSheet(ctx, false);
    EXPECT_EQ(Recorded().Total.Lost, 1);
    EXPECT_EQ(Recorded().Total.CurrentStreak, 0);
}

TEST_F(StatisticsRecordTest, QuittingOverTheDecidingSheetRecordsTheResult) {
    // With 1012 on the sheet the game is already decided and the human's 340 is the lowest score,
    // so quitting here counts as a win, not as abandoned.
    FinalSheetUp({340, 1012, 400, 515});
    RecordAbandonedGame(ui, state, controls.Scores);
    EXPECT_EQ(Recorded().Total.Won, 1);
    EXPECT_EQ(Recorded().Total.Abandoned, 0);
}

TEST_F(StatisticsRecordTest, QuittingAHandOrAnUndecidedSheetAbandonsTheGame) {
    // No sheet is up, so hand 8 is still being played and 7 hands count. The second call finds
    // hand 8 scored but 999 short of the limit, so the game is undecided and all 8 count.
    // Recording does not clear GameInProgress, which is why the second call still adds a game.
    RecordAbandonedGame(ui, state, controls.Scores);
    FinalSheetUp({340, 999, 400, 515});
    RecordAbandonedGame(ui, state, controls.Scores);
    EXPECT_EQ(Recorded().Total.Abandoned, 2);
    EXPECT_EQ(Recorded().Total.Played(), 2);
    EXPECT_EQ(Recorded().Total.Hands, 7 + 8) << "the hand broken off, then the hand scored";

    state.GameInProgress = false;
    RecordAbandonedGame(ui, state, controls.Scores);
    EXPECT_EQ(Recorded().Total.Played(), 2) << "no game, nothing to abandon";
}

TEST_F(StatisticsRecordTest, AnUnreadableLeftGameCountsAsAbandonedInTheTotalAlone) {
    // A win comes first, so there is a streak for the unreadable game to end. Its opponents and
    // mode cannot be told, so those groups keep just this one game.
    FinalSheetUp({340, 1012, 340, 515});
    CloseScoreSheet(ctx, true);
    RecordUnreadableGame(ui);
    const Statistics stats = Recorded();
    EXPECT_EQ(stats.Total.Abandoned, 1);
    EXPECT_EQ(stats.Total.CurrentStreak, 0);
    EXPECT_EQ(stats.Total.Hands, 8) << "its hands are not known";
    EXPECT_EQ(stats.ByOpponents[3].Abandoned, 0);
    EXPECT_EQ(stats.ByMode[0].Played(), 1);
}

TEST_F(StatisticsRecordTest, ANewGameAbandonsTheRunningOneOnlyWhenItStarts) {
    state.NumOppos = 3;
    ui.BoxAnswers = {BoxAnswer::Yes, BoxAnswer::No};
    ui.InputAnswers = {""};
    NewGame(ctx);
    EXPECT_EQ(Recorded().Total.Played(), 0) << "a cancelled name keeps the game running";

    // The answers are laid out again for the second try. This time the name is given, the new game
    // starts and the running one is recorded as abandoned.
    ui.BoxAnswers = {BoxAnswer::Yes, BoxAnswer::No};
    ui.InputAnswers = {"Tester"};
    ui.Events.clear();
    state.CurrentPlayer = 0;
    NewGame(ctx);
    const Statistics stats = Recorded();
    EXPECT_EQ(stats.Total.Abandoned, 1);
    EXPECT_EQ(stats.Total.Hands, 7) << "the abandoned game's hands, less the one broken off";
}

}  // namespace
}  // namespace bsz
