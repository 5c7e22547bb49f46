// Speed of the core's hot operations: the shuffle's rejection sampling, the legality scan
// the turn loop runs before every turn, and a hand's redraw.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cards/catalog.h"
#include "game/draw_pile.h"
#include "game/seating_layout.h"
#include "rules/legality.h"
#include "table/hands.h"

namespace bsz {
namespace {

// A platform that does nothing, so that only the game's own work is measured.
class SilentPlatform : public Platform {
public:
    BoxAnswer ShowMessage(const MessageBoxRequest&) override { return BoxAnswer::Ok; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    int PickNumber(int current) override { return current; }
    int DealHowMany() override { return 7; }
    char NewColor(char) override { return 'R'; }
    int GetEm(const std::vector<std::string>&) override { return 0; }
    void ShowBalloon(const BalloonRequest&) override {}
    void Redraw() override {}
    void YieldToEvents() override {}
    void WaitForEvent() override {}
    void Wait(long) override {}
    void Beep() override {}
    void SetWindowPointer(Pointer) override {}
    void SetScreenPointer(Pointer) override {}
    void Focus(FocusTarget) override {}
    void StartScoreTimer() override {}
    void StopScoreTimer() override {}
    bool HelpOpen() const override { return false; }
    std::string ReadSetting(const std::string&, const std::string&, const std::string& d) override {
        return d;
    }
    void WriteSetting(const std::string&, const std::string&, const std::string&) override {}
    ScreenSize Screen() const override { return {}; }
    std::vector<std::string> FontNames() const override { return {}; }
    WindowPosition MainWindowPosition() const override { return {}; }
    void MoveMainWindow(WindowPosition) override {}
};

struct Table {
    Table() {
        BuildCatalog(state);
        state.NumOppos = 7;
        ResetDeck(state);
        for (int s = 0; s <= 7; ++s) {
            state.Players[s].Slot = SeatSlot(7, s);
            state.Players[s].ScrollRow = 1;
        }
    }
    TableState state;
    ControlsModel controls;
    SilentPlatform ui;
    Random rnd{1};
    GameContext ctx{state, controls, ui, rnd};
};

void BM_ShuffleFullDeck(benchmark::State& run) {
    Table t;
    for (auto _ : run) {
        Shuffle(t.ctx);
        benchmark::DoNotOptimize(t.state.DrawOrder[1]);
    }
}
BENCHMARK(BM_ShuffleFullDeck);

// Mid-hand: most cards in hands, a few played cards to reshuffle.
void BM_ShuffleFewPlayed(benchmark::State& run) {
    Table t;
    for (int n = 1; n <= kCardCount; ++n) {
        t.state.Cards[n].Owner = static_cast<int16_t>(n % 8);
    }
    for (auto _ : run) {
        run.PauseTiming();
        for (int n = 1; n <= 8; ++n) {
            t.state.Cards[n * 20].Owner = kPlayed;
        }
        run.ResumeTiming();
        Shuffle(t.ctx);
        run.PauseTiming();
        for (int n = 1; n <= 8; ++n) {
            t.state.Cards[n * 20].Owner = static_cast<int16_t>((n * 20) % 8);
        }
        run.ResumeTiming();
    }
}
BENCHMARK(BM_ShuffleFewPlayed);

void BM_MustDraw(benchmark::State& run) {
    Table t;
    for (int n = 1; n <= 15; ++n) {
        t.state.Cards[n * 7].Owner = 1;
    }
    t.state.TopColor = 'Y';
    t.state.TopFace = '7';
    t.state.TopPower = kNone;
    for (auto _ : run) {
        benchmark::DoNotOptimize(MustDraw(t.state, 1));
    }
}
BENCHMARK(BM_MustDraw);

void BM_ShowHand(benchmark::State& run) {
    Table t;
    for (int n = 1; n <= 15; ++n) {
        t.state.Cards[n * 7].Owner = 1;
        t.state.Cards[n * 7].HandPos = static_cast<int16_t>(n);
    }
    t.state.Players[1].CardCount = 15;
    for (auto _ : run) {
        ShowHand(t.ctx, 1);
        benchmark::DoNotOptimize(t.controls.Display(10).Picture);
    }
}
BENCHMARK(BM_ShowHand);

}  // namespace
}  // namespace bsz
