// How the window paces the game: processor time against wall time during the waits and a
// flight at each speed, while the card help (in front of the table or behind it) or the
// score sheet holds the turn loop, the cost of the game log's lines, the time from start
// to the first painted table beside a bare window with a menu bar, what a table grown to
// fill a large screen costs, and the peak memory. Run it on a display or offscreen:
//
//   QT_QPA_PLATFORM=offscreen brimstone-pace
#include "process_usage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "cards/catalog.h"
#include "game/draw_pile.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "geometry/seating.h"
#include "play/turn_loop.h"
#include "shell/app/card_table.h"
#include "shell/drawing/table_fonts.h"
#include "shell/help/help_window.h"
#include "shell/table_view/table_widget.h"
#include "table/hand_view.h"
#include "table/movement.h"

namespace {

using bsz::bench::ProcessorSeconds;

// How long each hold of the turn loop is measured.
constexpr int kHeldMilliseconds = 2000;

template <typename Work>
void Measure(const char* what, Work work) {
    QElapsedTimer wall;
    const double cpuBefore = ProcessorSeconds();
    wall.start();
    work();
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double cpu = ProcessorSeconds() - cpuBefore;
    std::printf("%-28s wall %7.3f s  processor %6.3f s  (%4.1f%%)\n", what, seconds, cpu,
                seconds > 0 ? 100.0 * cpu / seconds : 0.0);
}

// Six cards in each of the four hands, every box on show, as in the middle of a hand.
void DealSixEach(bsz::GameContext& ctx) {
    bsz::TableState& state = ctx.State;
    int next = 1;
    for (int s = 0; s <= 3; ++s) {
        state.Players[s].CardCount = 0;
        for (int k = 0; k < bsz::kPlacesShown; ++k, ++next) {
            state.Cards[next].Owner = static_cast<int16_t>(s);
            state.Cards[next].HandPos = ++state.Players[s].CardCount;
            ctx.Controls.Display(bsz::DisplayIndex(state.Players[s].Slot, k)).Visible = true;
        }
        bsz::ShowHand(ctx, s);
    }
}

double MillisecondsToFirstPaint(QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
    }
    QApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer launch;
    launch.start();
    QApplication app(argc, argv);
    bsz::RegisterFontSubstitutes();

    QMainWindow bare;
    bare.menuBar()->addMenu(QStringLiteral("&Game"));
    bare.resize(640, 442);
    const double bareMs = MillisecondsToFirstPaint(bare);

    QElapsedTimer tableClock;
    tableClock.start();
    bsz::CardTable table([] {});
    const double tableMs =
        static_cast<double>(tableClock.nsecsElapsed()) / 1e6 + MillisecondsToFirstPaint(table);
    std::printf("first paint: bare window %.1f ms, the table %.1f ms (%.2fx)\n", bareMs, tableMs,
                tableMs / bareMs);

    bsz::GameContext& ctx = table.Context();
    bsz::TableState& state = const_cast<bsz::TableState&>(table.State());
    state.NumOppos = 3;
    bsz::ResetDeck(state);
    for (int s = 0; s <= 3; ++s) {
        state.Players[s].Slot = bsz::SeatSlot(3, s);
        state.Players[s].ScrollRow = 1;
    }
    for (int speed = 0; speed <= 2; ++speed) {
        state.GameSpeed = static_cast<int16_t>(speed);
        char label[64];
        std::snprintf(label, sizeof label, "pause, speed %d", speed);
        Measure(label, [&] { bsz::Pause(ctx); });
        std::snprintf(label, sizeof label, "reveal wait, speed %d", speed);
        Measure(label, [&] { ctx.Ui.Wait(bsz::RevealIterations(speed)); });
        std::snprintf(label, sizeof label, "flight, speed %d", speed);
        state.Cards[5].Owner = 1;
        state.Cards[5].HandPos = 1;
        state.Players[1].CardCount = 1;
        Measure(label, [&] { bsz::FlyToPile(ctx, 5, 1); });
    }
    // A held turn loop must sleep: it once woke itself with its own repaints.
    for (const bool behind : {false, true}) {
        bsz::HelpWindow* help = bsz::ShowCardHelp(&table, state);
        if (behind) {
            table.raise();
            table.activateWindow();
        }
        // Opening and painting the help is the player's own doing, not the hold's.
        if (!QTest::qWaitForWindowExposed(help)) {
            std::fprintf(stderr, "the help was never shown\n");
        }
        QApplication::processEvents();
        Measure(behind ? "held by the help, behind" : "held by the help, in front", [&] {
            QTimer::singleShot(kHeldMilliseconds, help, &QWidget::close);
            bsz::WaitWhilePlayIsHeld(ctx);
        });
    }
    Measure("held by the score sheet", [&] {
        ctx.Controls.Scores.Visible = true;
        QTimer::singleShot(kHeldMilliseconds, &table,
                           [&ctx] { ctx.Controls.Scores.Visible = false; });
        bsz::WaitWhilePlayIsHeld(ctx);
    });
    // The log's price for a turn: each event put into words and added to the shown panel,
    // then laid out and painted.
    constexpr int kLogLines = 1000;
    QElapsedTimer logClock;
    logClock.start();
    Measure("game log, 1000 lines", [&] {
        for (int i = 0; i < kLogLines; ++i) {
            ctx.Ui.Report(
                {.Kind = bsz::PlayEventKind::CardPlayed, .Seat = 1, .Card = 5, .Count = 7});
        }
        QApplication::processEvents();
    });
    std::printf("game log: %.1f us a line\n",
                static_cast<double>(logClock.nsecsElapsed()) / 1e3 / kLogLines);
    // Each step of dragging the window's edge gives the table a new size, for which every
    // picture on it is rendered afresh; a flight on the grown table paints from them again.
    state.GameSpeed = 1;
    DealSixEach(ctx);
    bsz::TableWidget& grown = *table.Table();
    for (const int times : {1, 2, 3}) {
        char label[64];
        std::snprintf(label, sizeof label, "new size, table at %dx", times);
        Measure(label, [&] {
            table.resize(table.size() - grown.size() + grown.sizeHint() * times);
            grown.repaint();
        });
        std::snprintf(label, sizeof label, "10 frames, table at %dx", times);
        Measure(label, [&] {
            for (int frame = 0; frame < 10; ++frame) {
                grown.repaint();
            }
        });
        std::snprintf(label, sizeof label, "flight, table at %dx", times);
        state.Cards[30].Owner = 1;
        state.Cards[30].HandPos = 7;
        state.Players[1].CardCount = 7;
        Measure(label, [&] { bsz::FlyToPile(ctx, 30, 1); });
        // The peak so far: the window's backing store and the table's kept picture grow
        // with the square of the size.
        std::printf("peak memory up to the table at %dx: %.1f MB\n", times,
                    bsz::bench::PeakMemoryMegabytes());
    }
    std::printf("peak memory %.1f MB, whole run %.2f s\n", bsz::bench::PeakMemoryMegabytes(),
                static_cast<double>(launch.nsecsElapsed()) / 1e9);
    return 0;
}
