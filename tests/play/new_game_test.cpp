/*
 * Checks how a game is started, how its seats are filled, and what becomes of a running game when
 * another is asked for. The recording ui hands out answers queued beforehand, so a test must fill
 * the lists for names, boxes and numbers before it calls NewGame. With a game in progress, NewGame
 * first asks whether to abandon it, and a change of table size takes a second Yes and a number as
 * well. SeatPlayers, KeepAttackerAtTable and NameColor are also called alone, to reach cases a
 * whole game would seldom meet.
 */
#include "play/new_game.h"

#include <gtest/gtest.h>

#include <set>

#include "cards/player_name.h"
#include "game/pile.h"
#include "players/choose_color.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

class NewGameTest : public test::TableFixture {
protected:
    // NewGame goes on to deal the first hand, so answers for the deal, for a colour and for a
    // victim are kept ready for questions that hand may bring.
    void SetUp() override {
        state.NumOppos = 3;
        state.GameSpeed = 2;
        state.WinningScore = 1000;
        ui.DealAnswers = {7, 7, 7};
        ui.ColorAnswers = {'R', 'R', 'R'};
        ui.VictimAnswers = {1, 1, 1};
    }

    void StartGame(const std::string& name) {
        // The name is added to the end of the list and not set in its place, so StartGame can be
        // called twice in a test and each call uses its own name.
        ui.InputAnswers.push_back(name);
        NewGame(ctx);
    }
};

TEST_F(NewGameTest, StartsAGameWithItsSeatsMenusAndFirstHand) {
    StartGame("  Ann of Green Gables  ");
    EXPECT_TRUE(state.GameInProgress);
    // Leading blanks are kept and the end is cut: the 23 characters typed leave 14 once trailing
    // blanks are trimmed.
    EXPECT_EQ(TrimmedName(state.Players[0].Name), "  Ann of Green");
    EXPECT_EQ(controls.PlayerName[0].Caption, "  Ann of Green");
    EXPECT_FALSE(state.FirstGame);
    EXPECT_TRUE(controls.ViewScores.Enabled);
    EXPECT_TRUE(controls.SortCards.Enabled);
    EXPECT_FALSE(controls.ChangeNumOppos.Enabled);
    EXPECT_FALSE(controls.GameMode.Enabled);
    EXPECT_TRUE(controls.SortCardsButtonVisible);
    EXPECT_EQ(state.HandNumber, 1);
    EXPECT_NE(state.TopColor, 'X');
    EXPECT_TRUE(controls.DrawPile.Visible);
    EXPECT_TRUE(controls.PlayPile.Visible);
    std::set<int> personas;
    for (int s = 1; s <= 3; ++s) {
        personas.insert(state.Players[s].Persona);
        // Name labels belong to places around the table, not to seats, so the label has to be
        // found through Slot.
        EXPECT_EQ(controls.PlayerName[state.Players[s].Slot].Caption,
                  TrimmedName(state.Players[s].Name));
        EXPECT_TRUE(controls.PlayerName[state.Players[s].Slot].Visible);
    }
    EXPECT_EQ(personas.size(), 3u);
    EXPECT_EQ(ui.Boxes[0].Title, "New Game");
    EXPECT_EQ(ui.Boxes[0].Text, "Please enter your name:");
}

TEST_F(NewGameTest, PersonasAreDrawnUntilFreeAndDeathIsRare) {
    state.NumOppos = 2;
    // Seat 1: 8 with a second number below 0.8 becomes 5. Seat 2: 5 again is taken, then 8
    // with a second number of 0.9 stays Death.
    rnd.Script({0.99, 0.1, 0.6, 0.5, 0.99, 0.9});
    // The name is asked for here too, because SeatPlayers seats the human along with the
    // opponents.
    ui.InputAnswers.push_back("Bob");
    SeatPlayers(ctx);
    EXPECT_EQ(state.Players[1].Persona, 5);
    EXPECT_EQ(TrimmedName(state.Players[1].Name), "Big Zed");
    EXPECT_EQ(state.Players[2].Persona, 8);
    EXPECT_EQ(TrimmedName(state.Players[2].Name), "Death");
    // Two opponents are spread around the table in places 3 and 5. Only the full table of seven,
    // in the next test, has each seat in the place of its own number.
    EXPECT_EQ(state.Players[1].Slot, 3);
    EXPECT_EQ(state.Players[2].Slot, 5);
}

TEST_F(NewGameTest, SevenOpponentsLeaveOnePersonaOut) {
    state.NumOppos = 7;
    ui.InputAnswers.push_back("Bob");
    SeatPlayers(ctx);
    std::set<int> personas;
    for (int s = 1; s <= 7; ++s) {
        personas.insert(state.Players[s].Persona);
        EXPECT_EQ(state.Players[s].Slot, s);
    }
    // A set drops duplicates, so seven entries mean that no two opponents share a persona.
    EXPECT_EQ(personas.size(), 7u);
}

TEST_F(NewGameTest, ACancelledNameWithoutAGameLeavesTheTableEmpty) {
    ui.InputAnswers.push_back("");
    NewGame(ctx);
    EXPECT_FALSE(state.GameInProgress);
    EXPECT_FALSE(controls.ViewScores.Enabled);
    EXPECT_TRUE(controls.ChangeNumOppos.Enabled);
    EXPECT_FALSE(controls.SortCardsButtonVisible);
    EXPECT_FALSE(controls.PlayerName[0].Visible);
}

TEST_F(NewGameTest, ACancelledNameInAGameReturnsToTheSameGame) {
    StartGame("Bob");
    // The hand and the first opponent are noted before NewGame is called again, since a new deal
    // or a new seating would change them.
    const int hand0 = state.Players[0].CardCount;
    const std::string seat1 = state.Players[1].Name;
    ui.BoxAnswers = {BoxAnswer::Yes, BoxAnswer::Yes};
    ui.PickNumberAnswers = {5};
    ui.InputAnswers.push_back("");
    NewGame(ctx);
    EXPECT_TRUE(state.GameInProgress);
    // Five opponents were picked and abandoning was agreed to, yet the cancelled name undoes it
    // all: the table keeps its three opponents and the menu for their number stays disabled.
    EXPECT_EQ(state.NumOppos, 3);
    EXPECT_EQ(state.Players[1].Name, seat1);
    EXPECT_EQ(state.Players[0].CardCount, hand0);
    EXPECT_FALSE(controls.ChangeNumOppos.Enabled);
}

TEST_F(NewGameTest, DecliningToAbandonChangesNothing) {
    StartGame("Bob");
    // Starting the first game has shown boxes of its own, so the test counts from here. Exactly
    // one more means that a No ends the matter without further questions.
    const std::size_t boxes = ui.Boxes.size();
    ui.BoxAnswers = {BoxAnswer::No};
    NewGame(ctx);
    ASSERT_EQ(ui.Boxes.size(), boxes + 1);
    const MessageBoxRequest& ask = ui.Boxes.back();
    EXPECT_EQ(ask.Text, "Abandon this game and start a new one?");
    EXPECT_EQ(ask.Buttons, BoxButtons::YesNo);
    EXPECT_EQ(ask.Icon, BoxIcon::Question);
    EXPECT_EQ(ask.DefaultButton, 1);
    EXPECT_TRUE(state.GameInProgress);
}

TEST_F(NewGameTest, ANewGameCanChangeTheNumberOfPlayers) {
    StartGame("Bob");
    // The first Yes agrees to abandon the game; the second goes with the number picked below.
    ui.BoxAnswers = {BoxAnswer::Yes, BoxAnswer::Yes};
    ui.PickNumberAnswers = {5};
    StartGame("Bob");
    EXPECT_EQ(state.NumOppos, 5);
    // The hands are counted afresh, so the new game is at its first hand and does not carry on
    // from the old one.
    EXPECT_EQ(state.HandNumber, 1);
    EXPECT_EQ(controls.PlayerName[0].Caption, "Bob");
    ExpectSound();
}

}  // namespace
}  // namespace bsz

namespace bsz {
namespace {

// With three opponents the seats run from 0 to 3, so attacker 5 is forgotten and 3, the last seat,
// is kept. Seat 0 is a real attacker, the human, and must not be mistaken for kNoAttacker.
TEST_F(NewGameTest, AnAttackerFromASeatTheNewTableLacksIsForgotten) {
    struct Case {
        int Attacker;
        int Kept;
    };
    for (const Case& c :
         {Case{5, kNoAttacker}, Case{3, 3}, Case{0, 0}, Case{kNoAttacker, kNoAttacker}}) {
        state.NumOppos = 3;
        state.Attacker = static_cast<int16_t>(c.Attacker);
        KeepAttackerAtTable(state);
        EXPECT_EQ(state.Attacker, c.Kept) << "attacker " << c.Attacker;
    }
}

TEST_F(NewGameTest, DialogAnswersOutOfTheirRangeAreNotTrusted) {
    StartGame("Bob");
    ui.BoxAnswers = {BoxAnswer::Yes, BoxAnswer::Yes};
    // Nine is more than any table holds, so the picked number is dropped and the new game keeps
    // the three opponents of the old one.
    ui.PickNumberAnswers = {9};
    StartGame("Bob");
    EXPECT_EQ(state.NumOppos, 3) << "no table seats nine opponents";

    state.CurrentPlayer = 0;
    NameColorInForce(state, kWildColor);
    // Assigning the list drops any 'R' answers left from SetUp; one of those, handed out first,
    // would let the test pass without the 'W' ever being seen.
    ui.ColorAnswers = {'W'};
    NameColor(ctx, 0);
    EXPECT_EQ(state.TopColor, 'R') << "a wild colour would leave nothing to follow";
}

}  // namespace
}  // namespace bsz
