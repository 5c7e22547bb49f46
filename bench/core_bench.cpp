// Speed of the core's hot operations: the shuffle, the legality
// question the turn loop asks before every turn, a hand's redraw, the computer's choice
// and a whole computer turn, with the events of play ignored or kept as a log keeps them;
// a computer turn and the rest of a hand as a look-ahead's playout plays them;
// and the saving and loading of a game, which happen at every turn boundary and start-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/catalog.h"
#include "effects/forced_draws.h"
#include "effects/play_card.h"
#include "game/draw_pile.h"
#include "game/hands.h"
#include "game/quiet_platform.h"
#include "geometry/hand_window.h"
#include "geometry/seating.h"
#include "play/deal.h"
#include "play/hint.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "play/turn_loop.h"
#include "players/computer_play.h"
#include "rules/legality.h"
#include "save/saved_game.h"
#include "table/hand_view.h"
#include "table/turn_order.h"

namespace bsz {
namespace {

// A platform that does nothing but work out each flight's frames, as the window's does, so
// that only the game's own work is measured.
class SilentPlatform : public QuietPlatform {
public:
    bool Shows() const override { return true; }
};

// Keeps every event of play, as the game log does, and forgets them now and then so that
// memory stays flat over millions of turns.
class KeepingPlatform : public SilentPlatform {
public:
    void Report(const PlayEvent& event) override {
        if (kept_.size() == kKept) {
            kept_.clear();
        }
        kept_.push_back(event);
    }

private:
    static constexpr std::size_t kKept = 4096;
    std::vector<PlayEvent> kept_;
};

// A platform that paints nothing and that nobody follows, as a playout's: no flight is
// worked out frame by frame, nobody talks.
class PlayoutPlatform : public QuietPlatform {
public:
    bool Followed() const override { return false; }
};

template <typename Ui = SilentPlatform>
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
    Ui ui;
    Random rnd{1};
    GameContext ctx{state, controls, ui, rnd};
};

void BM_ShuffleFullDeck(benchmark::State& run) {
    Table<> t;
    for (auto _ : run) {
        Shuffle(t.ctx);
        benchmark::DoNotOptimize(PileCard(t.state, 1));
    }
}
BENCHMARK(BM_ShuffleFullDeck);

// Mid-hand: most cards in hands, a few played cards to reshuffle.
void BM_ShuffleFewPlayed(benchmark::State& run) {
    Table<> t;
    for (int n = 1; n <= kCardCount; ++n) {
        AddToHand(t.state, n % 8, n);
    }
    for (auto _ : run) {
        run.PauseTiming();
        for (int n = 1; n <= 8; ++n) {
            TakeFromHand(t.state, n * 20);
        }
        run.ResumeTiming();
        Shuffle(t.ctx);
        run.PauseTiming();
        for (int n = 1; n <= 8; ++n) {
            AddToHand(t.state, (n * 20) % 8, n * 20);
        }
        run.ResumeTiming();
    }
}
BENCHMARK(BM_ShuffleFewPlayed);

// A seat of ten cards none of which may go on a yellow 7: the whole hand is looked at.
void BM_MustDraw(benchmark::State& run) {
    Table<> t;
    for (int n : {2, 4, 6, 8, 27, 29, 31, 33, 52, 54}) {
        AddToHand(t.state, 1, n);
    }
    t.state.TopColor = 'Y';
    t.state.TopFace = '7';
    t.state.TopPower = kNone;
    if (!MustDraw(t.state, 1)) {
        run.SkipWithError("the seat may play");
    }
    for (auto _ : run) {
        benchmark::DoNotOptimize(MustDraw(t.state, 1));
    }
}
BENCHMARK(BM_MustDraw);

void BM_ShowHand(benchmark::State& run) {
    Table<> t;
    for (int n = 1; n <= 15; ++n) {
        AddToHand(t.state, 1, n * 7);
    }
    for (auto _ : run) {
        ShowHand(t.ctx, 1);
        benchmark::DoNotOptimize(t.controls.Display(10).Picture);
    }
}
BENCHMARK(BM_ShowHand);

// A hand under way at a table of seven opponents, about ten cards each, the human out so
// that every turn is a computer's.
template <typename Ui = SilentPlatform>
struct MidGame : Table<Ui> {
    using Table<Ui>::state;
    using Table<Ui>::ctx;

    // A table of seven opponents unless told; play goes round, as a new game sets it.
    explicit MidGame(int opponents = 7) {
        state.NumOppos = static_cast<int16_t>(opponents);
        for (int s = 0; s <= opponents; ++s) {
            state.Players[s].Slot = SeatSlot(opponents, s);
        }
        for (int s = 1; s <= opponents; ++s) {
            AssignPersona(state, s, s);
        }
        state.Grudge.Fill(1);
        state.GameSpeed = 2;
        state.Direction = 1;
        Deal();
    }
    void Deal() {
        state.CurrentPlayer = 1;
        StartHand(ctx);
        state.Players[0].Out = true;
        state.PlayersIn = static_cast<int16_t>(state.PlayersIn - 1);
        if (state.CurrentPlayer == 0) {
            state.CurrentPlayer = 1;
        }
    }
    // A hand can circle for ever; the turn loop stops it after kMaxTurnsPerHand turns, and so
    // does the bench, whose figure would otherwise be that of the one endless hand it reaches.
    bool HandGoesOn() const {
        return !state.HandOver && state.PlayersIn > 1 && state.TurnsThisHand < kMaxTurnsPerHand;
    }
};

void BM_ComputerPlay(benchmark::State& run) {
    MidGame<> t;
    const int seat = t.state.CurrentPlayer;
    for (auto _ : run) {
        benchmark::DoNotOptimize(ComputerPlay(t.ctx, seat));
    }
}
BENCHMARK(BM_ComputerPlay);

// One whole computer turn as the turn loop takes it: the draw when nothing can be played,
// the choice, the play and what it leaves pending, and the turn counted. A finished hand is
// dealt anew off the clock. Run with the events ignored and with them kept, which is the price of
// the log.
template <typename Ui>
void TimeComputerTurns(benchmark::State& run, MidGame<Ui>& t) {
    TableState& state = t.state;
    for (auto _ : run) {
        const int seat = state.CurrentPlayer;
        const CardSet sparingDraw = HeldAnswers(state, seat, Judge::MustDraw);
        if (sparingDraw.Empty()) {
            DrawCards(t.ctx, seat, 1, DrawCause::NothingToPlay);
            if (MustDraw(state, seat)) {
                AdvanceTurn(state);
            }
        } else {
            const int16_t c = ComputerPlay(t.ctx, seat, ComputerPlayable(state, seat, sparingDraw));
            if (c == kNoPlay) {
                DrawCards(t.ctx, seat, 1, DrawCause::Chosen);
                AdvanceTurn(state);
            } else {
                PlayCard(t.ctx, c, seat);
                ResolvePending(t.ctx);
            }
        }
        CountMove(state);
        if (!t.HandGoesOn()) {
            run.PauseTiming();
            t.Deal();
            run.ResumeTiming();
        }
    }
}

template <typename Ui>
void BM_ComputerTurn(benchmark::State& run) {
    MidGame<Ui> t;
    TimeComputerTurns(run, t);
}
BENCHMARK(BM_ComputerTurn<SilentPlatform>)->Name("BM_ComputerTurn/EventsIgnored");
BENCHMARK(BM_ComputerTurn<KeepingPlatform>)->Name("BM_ComputerTurn/EventsKept");

// The same turn in a playout: nothing painted, no flight's frames, nobody talks; at a table
// of four opponents, as the coach's playouts below, and of seven.
void BM_PlayoutComputerTurn(benchmark::State& run) {
    MidGame<PlayoutPlatform> t(static_cast<int>(run.range(0)));
    t.controls.Talk.Checked = false;
    TimeComputerTurns(run, t);
}
BENCHMARK(BM_PlayoutComputerTurn)->Arg(4)->Arg(7);

// The human's move in a playout: the move the computers' scoring picks for him, made
// through his own handlers, which run the turn loop on to his next move.
void PlayHintedMove(GameContext& ctx) {
    const Hint hint = ChooseHint(ctx.State);
    if (hint.Target != HintTarget::Card) {
        DrawPileDoubleClicked(ctx);
        return;
    }
    PlayerRecord& human = ctx.State.Players[0];
    const int handPos = ctx.State.Cards[hint.Card].HandPos;
    human.ScrollRow =
        static_cast<int16_t>(std::min<int>(HandRow(handPos), LastScrollRow(human.CardCount)));
    ShowHand(ctx, 0);
    CardDoubleClicked(ctx, WindowPlace(human.ScrollRow, handPos));
}

// The rest of a hand at four opponents from the human's first move, as a look-ahead
// plays it out: the table is put back as it was dealt, then every seat plays by the
// computers' scoring until the hand is over and scored. The generator runs on, so each
// playout is another one.
void BM_PlayoutRestOfHand(benchmark::State& run) {
    Table<PlayoutPlatform> t;
    TableState& state = t.state;
    state.NumOppos = 4;
    ResetDeck(state);
    for (int s = 1; s <= 4; ++s) {
        AssignPersona(state, s, s);
        state.Players[s].Slot = SeatSlot(4, s);
    }
    state.Players[0].Slot = SeatSlot(4, 0);
    state.Grudge.Fill(1);
    state.GameSpeed = 2;
    state.Direction = 1;
    state.GameInProgress = true;
    state.WinningScore = 30000;
    // As in the coach's playouts, nobody reads what would be said or shown at the hand's end.
    t.controls.Talk.Checked = false;
    t.controls.ShowCards.Checked = false;
    // A deal that reaches the human's move with the hand still going.
    for (uint64_t seed = 1; state.CurrentPlayer != 0 || state.HandOver || state.HandNumber == 0;
         ++seed) {
        t.rnd.Seed(seed);
        t.controls.Scores.Visible = false;
        state.HandOver = false;
        state.CurrentPlayer = 1;
        StartHand(t.ctx);
        RunTurns(t.ctx);
    }
    const GameValue dealt = state;
    long turns = 0;
    for (auto _ : run) {
        static_cast<GameValue&>(state) = dealt;
        t.controls.Scores.Visible = false;
        while (!state.HandOver) {
            PlayHintedMove(t.ctx);
        }
        turns += state.TurnsThisHand - dealt.TurnsThisHand;
    }
    run.counters["turns"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayoutRestOfHand)->Unit(benchmark::kMicrosecond);

// A game under way at a table of seven opponents with a full log, as the front end saves
// it at every turn boundary; the file's size is reported beside the time.
struct SavedMidGame : MidGame<> {
    std::vector<std::string> log;
    SavedMidGame() {
        for (std::size_t i = 0; i < kSavedLogLines; ++i) {
            log.push_back("Mr. Quimby played the Wild Draw 4 on Blue 7 and named Red; 5 left.");
        }
        state.GameInProgress = true;
        state.WinningScore = 1000;
        state.Direction = 1;
        for (int s = 0; s <= 7; ++s) {
            state.Players[s].Name = "Player " + std::to_string(s) + "       ";
        }
    }
};

void BM_SaveGame(benchmark::State& run) {
    SavedMidGame t;
    std::size_t size = 0;
    for (auto _ : run) {
        const std::string text = WriteSavedGame(t.state, t.rnd, t.log);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    run.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& run) {
    SavedMidGame t;
    const std::string text = WriteSavedGame(t.state, t.rnd, t.log);
    TableState target;
    BuildCatalog(target);
    Random rnd;
    std::string reason;
    std::vector<std::string> log;
    for (auto _ : run) {
        if (!ReadSavedGame(text, target, rnd, reason, &log)) {
            run.SkipWithError(reason.c_str());
            break;
        }
        benchmark::DoNotOptimize(target.Cards[1].Owner);
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bsz
