// Select Deal and Replay Deal: a typed number that is none starts nothing and says why;
// a good one goes the way of New Game, its questions and its name box included.
#include "play/deal_commands.h"

#include <gtest/gtest.h>

#include "play/new_game.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

class DealCommandsTest : public test::TableFixture {
protected:
    void SetUp() override {
        state.NumOppos = 3;
        state.GameSpeed = 2;
        state.WinningScore = 1000;
        // Answers are queued three deep because one test can start more than one game: the
        // abandoning test goes from deal 5 to deal 6.
        ui.DealAnswers = {7, 7, 7};
        ui.ColorAnswers = {'R', 'R', 'R'};
        ui.VictimAnswers = {1, 1, 1};
    }

    // Types the deal into Select Deal and the name into the name box.
    void SelectDeal(const std::string& typed, const std::string& name = "Bob") {
        // The order matters: the command takes the number from the first input box and the name
        // from the second. The question about abandoning a game is a message box and takes its
        // reply from BoxAnswers instead.
        ui.InputAnswers.push_back(typed);
        ui.InputAnswers.push_back(name);
        SelectDealCommand(ctx);
    }
};

TEST_F(DealCommandsTest, ATextThatIsNoDealStartsNothingAndSaysWhy) {
    // 4294967296 is 2 to the 32nd, one past the largest deal, and would wrap to 0 in 32 bits. "12
    // 34" shows that a space between digits is refused.
    for (const char* typed : {"abc", "0", "4294967296", "-3", "12 34", "<i>5</i>"}) {
        ui.Boxes.clear();
        ui.InputAnswers = {typed};
        SelectDealCommand(ctx);
        // An assertion that stops the test, since Boxes[1] is read below.
        ASSERT_EQ(ui.Boxes.size(), 2U) << typed;
        EXPECT_EQ(ui.Boxes[0].Title, "Select Deal");
        EXPECT_EQ(ui.Boxes[0].Text, "Deal number (1 to 4294967295):");
        const MessageBoxRequest& refusal = ui.Boxes[1];
        EXPECT_EQ(refusal.Title, "Select Deal");
        EXPECT_EQ(refusal.Text,
                  "That is not a deal number.\rType a whole number from 1 to 4294967295, in "
                  "digits alone.");
        EXPECT_EQ(refusal.Buttons, BoxButtons::Ok);
        EXPECT_EQ(refusal.Icon, BoxIcon::Exclamation);
        EXPECT_FALSE(state.GameInProgress) << typed;
        EXPECT_EQ(state.DealNumber, kNoDeal);
    }
    // An empty answer stands for Cancel: the number box is the one box shown, with no refusal
    // after it.
    ui.Boxes.clear();
    ui.InputAnswers = {""};
    SelectDealCommand(ctx);
    EXPECT_EQ(ui.Boxes.size(), 1U) << "Cancel asks nothing more";
    EXPECT_FALSE(state.GameInProgress);
}

TEST_F(DealCommandsTest, ATypedDealStartsThatGameAndReportsItsNumber) {
    // Spaces around the number are accepted, unlike a space inside it.
    SelectDeal(" 123456 ");
    EXPECT_TRUE(state.GameInProgress);
    EXPECT_EQ(state.DealNumber, 123456U);
    EXPECT_EQ(ui.Boxes[1].Text, "Please enter your name:");
    EXPECT_EQ(ui.ReportedOf(PlayEventKind::GameStarted),
              (std::vector<PlayEvent>{{.Kind = PlayEventKind::GameStarted, .Deal = 123456}}));
    ExpectSound();
}

TEST_F(DealCommandsTest, InAGameTheDealAsksToAbandonItAndKeepsItWhenDeclined) {
    SelectDeal("5");
    ui.Boxes.clear();
    ui.BoxAnswers = {BoxAnswer::No};
    // The copy is taken before the declined command. Comparing the next number of both shows that
    // declining neither drew from the generator nor reseeded it.
    const Random before = rnd;
    ui.InputAnswers = {"6"};
    SelectDealCommand(ctx);
    ASSERT_EQ(ui.Boxes.size(), 2U);
    EXPECT_EQ(ui.Boxes[1].Text, "Abandon this game and start a new one?");
    EXPECT_EQ(state.DealNumber, 5U);
    EXPECT_EQ(Random(before).Next(), rnd.Next()) << "the game kept goes on with its generator";

    // Abandoned, but the name box cancelled: the old game and its number stay.
    ui.BoxAnswers = {BoxAnswer::Yes, BoxAnswer::No};
    SelectDeal("6", "");
    EXPECT_TRUE(state.GameInProgress);
    EXPECT_EQ(state.DealNumber, 5U);

    ui.BoxAnswers = {BoxAnswer::Yes, BoxAnswer::No};
    SelectDeal("6");
    EXPECT_EQ(state.DealNumber, 6U);
}

TEST_F(DealCommandsTest, ChosenWhileTheComputersPlayTheDealWaitsForTheLoop) {
    // The flag is set by hand to stand for the computers' loop, so the command may only note the
    // deal and leave the start to RunDeferredCommands.
    state.TurnsRunning = true;
    ui.InputAnswers = {"99"};
    SelectDealCommand(ctx);
    EXPECT_TRUE(state.NewGamePending);
    EXPECT_EQ(ui.Boxes.size(), 1U) << "only the number is asked inside the loop";

    // The flag is cleared first, as when the loop has ended. The name is asked only now, and the
    // pending number is used up by the game it starts.
    state.TurnsRunning = false;
    ui.InputAnswers = {"Bob"};
    RunDeferredCommands(ctx);
    EXPECT_TRUE(state.GameInProgress);
    EXPECT_EQ(state.DealNumber, 99U);
    EXPECT_EQ(state.PendingDeal, kNoDeal);
}

TEST_F(DealCommandsTest, ReplayDealDoesNothingBeforeANumberedGame) {
    ReplayDealCommand(ctx);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_FALSE(state.GameInProgress);
}

}  // namespace
}  // namespace bsz
