// A deal number seats and deals the same game wherever and whenever it is played: the
// same personas, the same hands, the same first card and the same dealer for the same
// table. The golden table pins a few deals, so that a change of the shuffle or the
// seating shows here, and the same numbers hold on every platform the tests run on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "cards/player_name.h"
#include "play/deal_commands.h"
#include "play/game_end.h"
#include "play/new_game.h"
#include "sim/auto_play.h"

namespace bsz {
namespace {

// What a deal gives out, taken as the first card is turned up.
struct FirstDeal {
    std::string Personas;  // seat 1 up
    int Dealer = -1;
    int Count = 0;
    int FirstCard = 0;
    uint32_t Hands = 0;  // FNV-1a over every seat's cards in hand order

    friend bool operator==(const FirstDeal&, const FirstDeal&) = default;
    friend std::ostream& operator<<(std::ostream& out, const FirstDeal& d) {
        return out << "{\"" << d.Personas << "\", " << d.Dealer << ", " << d.Count << ", "
                   << d.FirstCard << ", 0x" << std::hex << d.Hands << std::dec << "}";
    }
};

uint32_t HandsSignature(const TableState& state) {
    uint32_t h = 2166136261U;
    const auto mix = [&h](int value) {
        for (int byte = 0; byte < 2; ++byte) {
            h = (h ^ ((static_cast<uint32_t>(value) >> (8 * byte)) & 0xFFU)) * 16777619U;
        }
    };
    for (int seat = 0; seat <= state.NumOppos; ++seat) {
        mix(state.Players[seat].CardCount);
        for (int pos = 1; pos <= state.Players[seat].CardCount; ++pos) {
            mix(state.Hands.At(seat, pos));
        }
    }
    return h;
}

// Answers as the automatic player does, deals nine when the human deals, abandons a game
// in progress without changing the table, and notes the first deal of every game.
class DealRecorder : public sim::AutoPlatform {
public:
    DealRecorder(uint64_t seed, const TableState& state) : AutoPlatform(seed), state_(state) {}

    BoxAnswer ShowMessage(const MessageBoxRequest& box) override {
        if (box.Text == "Abandon this game and start a new one?") {
            ++Abandoned;
            return BoxAnswer::Yes;
        }
        return AutoPlatform::ShowMessage(box);
    }
    int DealHowMany() override { return 9; }

    void Report(const PlayEvent& e) override {
        if (e.Kind == PlayEventKind::GameStarted) {
            Deals.emplace_back();
        }
        if (Deals.empty() || state_.HandNumber != 1) {
            return;
        }
        FirstDeal& deal = Deals.back();
        if (e.Kind == PlayEventKind::HandDealt) {
            deal.Dealer = e.Seat;
            deal.Count = e.Count;
        } else if (e.Kind == PlayEventKind::FirstCard && deal.FirstCard == 0) {
            deal.FirstCard = e.Card;
            deal.Hands = HandsSignature(state_);
            for (int seat = 1; seat <= state_.NumOppos; ++seat) {
                deal.Personas +=
                    (seat > 1 ? " " : "") + std::to_string(state_.Players[seat].Persona);
            }
        }
    }

    std::vector<FirstDeal> Deals;
    int Abandoned = 0;

private:
    const TableState& state_;
};

// One table of the game, whose generator has come from anywhere; the player's answers
// are the same at every table.
struct Table {
    explicit Table(int numOppos, bool sissy, uint64_t history = 1) : ui(1, state), rnd(history) {
        sim::PrepareTable(state, numOppos, sissy, 2);
        controls.Talk.Checked = false;
    }

    FirstDeal Deal(uint32_t deal) {
        EXPECT_TRUE(NewGame(ctx, deal));
        EXPECT_EQ(state.DealNumber, deal);
        return ui.Deals.empty() ? FirstDeal{} : ui.Deals.back();
    }

    TableState state;
    ControlsModel controls;
    DealRecorder ui;
    Random rnd;
    GameContext ctx{state, controls, ui, rnd};
};

struct GoldenDeal {
    uint32_t Deal;
    int NumOppos;
    bool Sissy;
    FirstDeal Dealt;
};

TEST(DealReplayTest, EachDealNumberDealsItsOwnGoldenHands) {
    // deal, opponents, Sissy, {personas of seats 1 up, dealer, cards each, first card,
    // signature of the hands}
    const GoldenDeal golden[] = {
        {1, 3, false, {"2 4 3", 0, 9, 14, 0xb095413c}},
        {123456, 3, false, {"2 5 3", 3, 12, 157, 0x4cf2abbc}},
        {20261222, 2, false, {"4 2", 0, 9, 124, 0x5515d2b4}},
        {42, 5, true, {"7 5 3 1 6", 1, 7, 50, 0x6f2b369d}},
        {4294967295U, 7, true, {"2 7 3 4 5 6 1", 5, 7, 97, 0xcc0125e2}},
    };
    for (const GoldenDeal& g : golden) {
        Table table(g.NumOppos, g.Sissy);
        EXPECT_EQ(table.Deal(g.Deal), g.Dealt) << "deal " << g.Deal;
    }
}

TEST(DealReplayTest, ADealIsTheSameWhateverThePlayBeforeIt) {
    for (const uint32_t deal : {1U, 123456U, 4294967295U}) {
        Table fresh(4, false, 1);
        const FirstDeal first = fresh.Deal(deal);

        // Another generator, and a whole game played on it first.
        Table played(4, false, 987654321);
        sim::PlayWholeGame(played.ctx, played.ui, 100000, [] {});
        EXPECT_FALSE(played.state.GameInProgress);
        EXPECT_EQ(played.Deal(deal), first) << "deal " << deal;
    }
}

TEST(DealReplayTest, ReplayDealInAGameAbandonsItAndDealsTheSameAgain) {
    Table table(3, false);
    const FirstDeal first = table.Deal(777);
    ASSERT_TRUE(table.state.GameInProgress);
    ReplayDealCommand(table.ctx);
    EXPECT_EQ(table.ui.Abandoned, 1);
    ASSERT_EQ(table.ui.Deals.size(), 2U);
    EXPECT_EQ(table.ui.Deals.back(), first);
    EXPECT_EQ(table.state.DealNumber, 777U);
}

// A whole game of one deal, as brimstone-sim --deal plays it.
auto WholeGame(uint32_t deal, uint64_t history) {
    Table table(3, false, history);
    const sim::GameReport report = sim::PlayWholeGame(
        table.ctx, table.ui, 100000, [] {}, deal);
    std::vector<float> scores;
    for (int s = 0; s <= 3; ++s) {
        scores.push_back(table.state.Players[s].Score);
    }
    return std::make_tuple(report.Ended, report.Hands, scores, TestGameEnd(table.state).Winners);
}

TEST(DealReplayTest, TheSameDealPlaysTheSameWholeGameTwice) {
    const auto once = WholeGame(20261222, 1);
    EXPECT_TRUE(std::get<0>(once)) << "the game reached its end";
    EXPECT_EQ(WholeGame(20261222, 55555), once);
}

}  // namespace
}  // namespace bsz
