#include "effects/play_card.h"

#include <gtest/gtest.h>

#include "cards/player_name.h"
#include "effects/forced_draws.h"
#include "game/draw_pile.h"
#include "game/pile.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

constexpr int kRed2 = 3;
constexpr int kRed5 = 11;
constexpr int kRed7 = 15;
constexpr int kRed9 = 19;
constexpr int kRedDraw2 = 20;
constexpr int kRedSkip = 22;
constexpr int kRedReverse = 24;
constexpr int kGreen4 = 34;
constexpr int kBlue3 = 57;
constexpr int kYellow7 = 90;
constexpr int kWild = 101;

class PlayCardTest : public test::TableFixture {
protected:
    void SetUp() override {
        StartPlay(3, 2, kRed5);
        ui.ColorAnswers.push_back('G');
    }

    // The seat plays the card on its turn; then the power left in force is settled.
    void Play(int card, int seat) {
        state.CurrentPlayer = static_cast<int16_t>(seat);
        PlayCard(ctx, card, seat);
        ResolvePending(ctx);
        ExpectSound();
    }

    void Leave(std::initializer_list<int> seatsOut) {
        for (int s : seatsOut) {
            state.Players[s].Out = true;
            --state.PlayersIn;
        }
    }

    int Count(int seat) const { return state.Players[seat].CardCount; }
};

TEST_F(PlayCardTest, TheHandClosesUpAndTheCardGoesToThePile) {
    Give(1, {kRed2, kRed7, kRed9, kBlue3});
    Play(kRed7, 1);
    EXPECT_EQ(state.Cards[kRed7].Owner, kPlayed);
    EXPECT_EQ(state.Cards[kRed7].HandPos, 0);
    EXPECT_EQ(state.Cards[kRed9].HandPos, 2);
    EXPECT_EQ(state.Cards[kBlue3].HandPos, 3);
    EXPECT_EQ(controls.HowMany[state.Players[1].Slot].Caption, "3");
    EXPECT_EQ(controls.PlayPile.Picture, state.Cards[kRed7].Picture + 100);
    EXPECT_EQ(state.TopFace, '7');
    EXPECT_EQ(state.CurrentPlayer, 2);
    EXPECT_EQ(controls.ColorStatus.Caption, "[Red]");
    EXPECT_EQ(controls.ColorStatus.BackColor, 0x0000FFu);
    EXPECT_TRUE(controls.ColorStatus.Visible);
}

TEST_F(PlayCardTest, AComputerSeatCallsZapAtItsLastCard) {
    Give(1, {kRed7, kRed9});
    Give(2, {kRed2, kBlue3});
    SeatDeath(2);
    Give(0, {kRed5 + 1, kGreen4});
    Play(kRed7, 1);
    Play(kRed2, 2);
    Play(kRed5 + 1, 0);
    EXPECT_EQ(ui.LinesOf(1), std::vector<std::string>{"ZAP!"});
    EXPECT_EQ(ui.LinesOf(2), std::vector<std::string>{"ZAP."});
    EXPECT_TRUE(ui.LinesOf(0).empty());
}

TEST_F(PlayCardTest, TheLastCardEndsTheHandButStillStrikes) {
    Give(1, {kRedDraw2});
    Give(2, {kBlue3});
    Play(kRedDraw2, 1);
    EXPECT_TRUE(state.HandOver);
    EXPECT_EQ(Count(2), 3);
    EXPECT_EQ(state.CurrentPlayer, 3);
}

struct TwoPlayerCase {
    std::string Name;
    int Card;
};

class TwoPlayersTest : public PlayCardTest, public ::testing::WithParamInterface<TwoPlayerCase> {};

TEST_P(TwoPlayersTest, SkipsAndReversesLetThePlayerGoAgain) {
    Leave({2, 3});
    Give(1, {GetParam().Card, kBlue3});
    Give(0, {kRed9});
    Play(GetParam().Card, 1);
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_EQ(state.TopPower, kNone);
}

INSTANTIATE_TEST_SUITE_P(Cards, TwoPlayersTest,
                         ::testing::Values(TwoPlayerCase{"Skip", kRedSkip},
                                           TwoPlayerCase{"Reverse", kRedReverse},
                                           TwoPlayerCase{"ReverseSkip", 133},
                                           TwoPlayerCase{"DoubleSkip", 131}),
                         [](const auto& test) { return test.param.Name; });

TEST_F(PlayCardTest, BetweenTwoPlayersASpreaderIsADrawTwoAndTheQuitterIsNothing) {
    Leave({2, 3});
    Give(1, {129, card::kQuitter, kBlue3});
    Give(0, {kRed9, kGreen4});
    Play(129, 1);
    EXPECT_EQ(Count(0), 4);
    EXPECT_EQ(state.CurrentPlayer, 1);
    Play(card::kQuitter, 1);
    EXPECT_FALSE(state.Players[0].Out);
    EXPECT_EQ(state.CurrentPlayer, 0);
}

TEST_F(PlayCardTest, BetweenTwoPlayersTheDelayedBlastIsAPlainWildDrawFour) {
    Leave({2, 3});
    Give(1, {card::kDelayedBlast, kBlue3});
    Give(0, {kRed9});
    Play(card::kDelayedBlast, 1);
    EXPECT_EQ(Count(0), 5);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(PlayCardTest, TheDelayedBlastSkipsTheNextPlayerFirst) {
    Give(1, {card::kDelayedBlast, kBlue3});
    Give(2, {kRed9});
    Give(3, {kGreen4});
    Play(card::kDelayedBlast, 1);
    EXPECT_EQ(Count(2), 1);
    EXPECT_EQ(Count(3), 5);
    EXPECT_EQ(state.Attacker, 1);
    EXPECT_EQ(state.CurrentPlayer, 0);
}

TEST_F(PlayCardTest, StackedWildDrawsAddUp) {
    Give(1, {105, kBlue3});
    Give(2, {card::kBrimstone, kRed2});
    Give(3, {106, kGreen4});
    Give(0, {kRed9});
    Play(105, 1);
    EXPECT_EQ(state.TopDraw, '4');
    EXPECT_EQ(state.TopPower, 'K');
    Play(card::kBrimstone, 2);
    EXPECT_EQ(state.TopDraw, '<');
    EXPECT_TRUE(state.BrimstoneOnTop);
    state.CurrentPlayer = 3;
    PlayCard(ctx, 106, 3);
    EXPECT_EQ(state.TopDraw, '@') << "sixteen";
    ResolvePending(ctx);
    EXPECT_EQ(Count(0), 17);
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_NE(state.TopColor, 'W');
}

TEST_F(PlayCardTest, TheMagicRedFiveOnBrimstoneCancelsTheCount) {
    // The human may answer the Brimstone with the Magic Red 5 when he holds an answer
    // that keeps the draw waiting.
    Give(3, {card::kBrimstone, kBlue3});
    Give(0, {card::kMagicRed5, card::kHolyDefender});
    Give(1, {kGreen4});
    Play(card::kBrimstone, 3);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_EQ(state.TopPower, 'K');
    state.CurrentPlayer = 0;
    PlayCard(ctx, card::kMagicRed5, 0);
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.TopPower, '5');
    ResolvePending(ctx);
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(state.CurrentPlayer, 1);
    EXPECT_EQ(state.TopPower, '5');
}

struct MysteryCase {
    std::string Name;
    int Below;
    int Drawn;
    int NextPlayer;
};

class MysteryDrawTest : public PlayCardTest, public ::testing::WithParamInterface<MysteryCase> {};

TEST_P(MysteryDrawTest, CountsTheNumberOfTheCardBelow) {
    InForce(GetParam().Below);
    Give(1, {card::kMysteryDraw, kBlue3});
    Give(2, {kRed2});
    Play(card::kMysteryDraw, 1);
    EXPECT_EQ(Count(2), 1 + GetParam().Drawn);
    EXPECT_EQ(state.CurrentPlayer, GetParam().NextPlayer);
    EXPECT_EQ(state.TopFace, 'W');
}

INSTANTIATE_TEST_SUITE_P(Below, MysteryDrawTest,
                         ::testing::Values(MysteryCase{"YellowSeven", kYellow7, 7, 3},
                                           MysteryCase{"SixtyNine", card::kSixtyNine, 69, 3},
                                           MysteryCase{"Skip", kRedSkip, 0, 2},
                                           MysteryCase{"Wild", kWild, 0, 2}),
                         [](const auto& test) { return test.param.Name; });

TEST_F(PlayCardTest, ASpreaderMakesEveryOtherPlayerDrawAndPennStateSendsItBack) {
    Give(1, {129, kBlue3});
    Give(2, {kRed2});
    Give(3, {card::kPennState});
    Give(0, {kRed9});
    Play(129, 1);
    EXPECT_EQ(Count(2), 3);
    EXPECT_EQ(Count(3), 1) << "Penn State spares its holder";
    EXPECT_EQ(Count(0), 3);
    EXPECT_EQ(Count(1), 1 + 2) << "the Spreader's player draws in Penn State's place";
    EXPECT_EQ(state.Grudge(2, 1), 3);
    EXPECT_EQ(state.Grudge(3, 1), 1);
    EXPECT_EQ(state.CurrentPlayer, 3) << "play goes on from Penn State's holder";
}

TEST_F(PlayCardTest, ASpreaderPlayerWithTheLuckDrawsOneForPennState) {
    Give(1, {129, card::kLuckOfTheIrish});
    Give(3, {card::kPennState});
    Play(129, 1);
    EXPECT_EQ(Count(1), 2);
}

TEST_F(PlayCardTest, WithoutPennStateTheSpreadersPlayerGoesAgain) {
    Give(2, {129, kBlue3});
    Give(3, {card::kLuckOfTheIrish});
    state.Direction = -1;
    Play(129, 2);
    EXPECT_EQ(Count(1), 2);
    EXPECT_EQ(Count(3), 2) << "the Luck spares one card";
    EXPECT_EQ(Count(0), 2);
    EXPECT_EQ(state.Grudge(3, 2), 2);
    EXPECT_EQ(state.CurrentPlayer, 2);
}

TEST_F(PlayCardTest, AidsSplitsAPendingWildDraw) {
    Give(1, {card::kBrimstone, kBlue3});
    Give(2, {card::kAids, card::kLuckOfTheIrish, kRed2});
    Play(card::kBrimstone, 1);
    EXPECT_EQ(state.CurrentPlayer, 2);
    Play(card::kAids, 2);
    EXPECT_EQ(Count(1), 1 + 4);
    EXPECT_EQ(Count(2), 2 + 3);
    EXPECT_EQ(state.Grudge(2, 1), 1 + 3);
    EXPECT_TRUE(NothingPending(state));
    EXPECT_EQ(state.TopPower, kNone);
    EXPECT_EQ(state.CurrentPlayer, 3);
}

TEST_F(PlayCardTest, AidsAgainstTheQuitterTakesBothOut) {
    Give(1, {card::kQuitter, kBlue3});
    Give(2, {card::kAids, kRed2});
    Play(card::kQuitter, 1);
    EXPECT_EQ(state.TopPower, 'Q');
    Play(card::kAids, 2);
    EXPECT_TRUE(state.Players[1].Out);
    EXPECT_TRUE(state.Players[2].Out);
    EXPECT_EQ(state.PlayersIn, 2);
    EXPECT_EQ(state.CurrentPlayer, 3);
}

TEST_F(PlayCardTest, TheHolyDefenderPassesTheAttackOn) {
    Give(1, {105, kBlue3});
    Give(2, {card::kHolyDefender, kRed2});
    Give(3, {kGreen4});
    Play(105, 1);
    Play(card::kHolyDefender, 2);
    EXPECT_EQ(Count(3), 5);
    EXPECT_EQ(state.Attacker, 2);
    EXPECT_EQ(state.Grudge(3, 2), 5);
}

TEST_F(PlayCardTest, TheFuckerSendsTheAttackBack) {
    Give(1, {105, kBlue3});
    Give(2, {card::kFucker, kRed2});
    Play(105, 1);
    Play(card::kFucker, 2);
    EXPECT_EQ(state.Direction, -1);
    EXPECT_EQ(Count(1), 1 + 4);
    EXPECT_EQ(state.Grudge(1, 2), 5);
    EXPECT_EQ(state.CurrentPlayer, 0);
}

TEST_F(PlayCardTest, GlasnostPlaysTheVictimsDefendersForHim) {
    // Seat 1's Glasnost: the computer picks the seat that threatens most; make it seat 2.
    Give(1, {card::kGlasnost, card::kHolyDefender, kRed2});
    Give(2, {card::kFucker, kRed7, kRed9, kBlue3, kGreen4, kYellow7});
    Give(3, {kRed2 + 1});
    Give(0, {kWild});
    state.Grudge(1, 2) = 10;
    Play(card::kGlasnost, 1);

    EXPECT_EQ(state.Cards[card::kFucker].Owner, kPlayed);
    EXPECT_EQ(state.Cards[card::kHolyDefender].Owner, kPlayed);
    EXPECT_EQ(state.Direction, -1);
    // After the Fucker and the Holy Defender the next seat from the Glasnost player in the
    // new direction is exposed.
    EXPECT_TRUE(state.Cards[kWild].FaceUp);
    EXPECT_FALSE(state.Cards[kRed7].FaceUp);
    EXPECT_EQ(state.CurrentPlayer, 0);
    EXPECT_EQ(ui.LinesOf(1).front(), "I choose Seat 2!");
}

TEST_F(PlayCardTest, TheHumansGlasnostExposesTheChosenHand) {
    Give(0, {card::kGlasnost, kRed2});
    Give(2, {kRed7, kRed9});
    ui.VictimAnswers.push_back(2);
    Play(card::kGlasnost, 0);
    ASSERT_EQ(ui.VictimDialogNames.size(), 1u);
    EXPECT_EQ(ui.VictimDialogNames[0], (std::vector<std::string>{"Seat 1", "Seat 2", "Seat 3"}));
    EXPECT_TRUE(state.Cards[kRed7].FaceUp);
    EXPECT_TRUE(state.Cards[kRed9].FaceUp);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(PlayCardTest, AVictimCardWithNoVictimChosenOnlyPassesTheTurn) {
    StartPlay(4, 2, kYellow7);
    Give(0, {card::kMad, card::kGlasnost, kRed2});
    ui.VictimAnswers = {0, 0};
    Play(card::kMad, 0);
    EXPECT_EQ(state.PlayersIn, 5);
    EXPECT_FALSE(state.Players[0].Out);
    EXPECT_EQ(state.CurrentPlayer, 1);
    InForce(kRed5);
    Play(card::kGlasnost, 0);
    EXPECT_FALSE(state.Cards[kRed2].FaceUp);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(PlayCardTest, MadTakesThePlayerAndTheVictimOut) {
    InForce(kYellow7);
    Give(1, {card::kMad, kBlue3});
    Give(2, {kRed2, kRed7, kRed9});
    state.Grudge(1, 2) = 10;
    controls.Talk.Checked = false;
    Play(card::kMad, 1);
    EXPECT_TRUE(state.Players[1].Out);
    EXPECT_TRUE(state.Players[2].Out);
    EXPECT_EQ(state.Grudge(2, 1), 1 + 3);
    EXPECT_EQ(state.CurrentPlayer, 3);
    ASSERT_FALSE(ui.Boxes.empty());
    EXPECT_EQ(ui.Boxes[0].Text, "Seat 1 has targeted Seat 2.");
}

TEST_F(PlayCardTest, MadWithThreePlayersDoesNothingButPass) {
    InForce(kYellow7);
    Leave({3});
    Give(1, {card::kMad, kBlue3});
    Give(2, {kRed2});
    Play(card::kMad, 1);
    EXPECT_EQ(state.PlayersIn, 3);
    EXPECT_EQ(state.CurrentPlayer, 2);
}

TEST_F(PlayCardTest, AReverseHandsTheTurnToThePreviousPlayer) {
    Give(2, {kRedReverse, kBlue3});
    Play(kRedReverse, 2);
    EXPECT_EQ(state.Direction, -1);
    EXPECT_TRUE(controls.CWVisible);
    EXPECT_EQ(state.CurrentPlayer, 1);
}

TEST_F(PlayCardTest, AWildCardHasItsColourNamed) {
    Give(0, {kWild, kBlue3});
    Play(kWild, 0);
    EXPECT_EQ(ui.ColorDialogTopColors, std::vector<char>{'W'}) << "no colour preselected";
    EXPECT_EQ(state.TopColor, 'G');
    EXPECT_EQ(controls.ColorStatus.Caption, "[Green]");

    Give(1, {kWild + 1, kBlue3 + 1, kBlue3 + 2});
    Play(kWild + 1, 1);
    EXPECT_EQ(state.TopColor, 'B') << "the computer names its best colour";
    EXPECT_EQ(controls.ColorStatus.Caption, "[Blue]");
}

}  // namespace
}  // namespace bsz
