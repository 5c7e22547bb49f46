// The marks of the human's turn promise exactly what the table then does: over many seeded
// tables, every card marked playable is played by a double-click and every other card of
// the window is refused, at every scroll of the hand; the count said to wait on him is
// the count a double-click on the draw pile makes him draw.
#include "play/turn_marks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/hand_window.h"
#include "play/human_turn.h"
#include "sim/auto_play.h"
#include "support/seeded_tables.h"
#include "table/hand_focus.h"
#include "table/hand_view.h"

namespace bsz {
namespace {

// The automatic platform that keeps the events of play. It paints the hands' boxes, as a
// screen does, since the marks are set on the boxes that show a card.
struct RecordingPlatform : sim::AutoPlatform {
    using AutoPlatform::AutoPlatform;
    bool Shows() const override { return true; }
    void Report(const PlayEvent& event) override { Reported.push_back(event); }
    std::vector<PlayEvent> Reported;
};

// A copy of the whole game, to try a move on without touching the game itself.
struct Trial {
    Trial(const TableState& s, const ControlsModel& c, const Random& r, uint64_t seed)
        : state(s), controls(c), ui(seed), rnd(r), ctx{state, controls, ui, rnd} {}
    TableState state;
    ControlsModel controls;
    RecordingPlatform ui;
    Random rnd;
    GameContext ctx;
};

class TurnMarksTest : public ::testing::TestWithParam<test::SeededTable> {};

TEST_P(TurnMarksTest, TheMarksAgreeWithWhatTheTableAccepts) {
    const test::SeededTable& c = GetParam();
    TableState state;
    ControlsModel controls;
    RecordingPlatform ui(c.Seed);
    Random rnd(c.Seed);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state, c.NumOppos, c.Sissy, 2);
    int turns = 0;
    int marked = 0;
    int counts = 0;
    sim::PlayWholeGame(ctx, ui, 400, [&] {
        if (!HumanToPlay(state)) {
            return;
        }
        ++turns;
        for (int16_t row = 1; row <= LastScrollRow(state.Players[0].CardCount); ++row) {
            Trial scrolled(state, controls, rnd, c.Seed);
            scrolled.state.Players[0].ScrollRow = row;
            ShowHand(scrolled.ctx, 0);
            for (int k = 0; k < kPlacesShown; ++k) {
                scrolled.controls.Display(k).Visible = true;
            }
            const double nextNumber = Random(scrolled.rnd).Next();
            MarkHumanTurn(scrolled.state, scrolled.controls);
            EXPECT_EQ(Random(scrolled.rnd).Next(), nextNumber) << "the marks draw no number";
            for (int k = 0; k < kPlacesShown; ++k) {
                const int card = CardAtPlace(scrolled.state, k);
                Trial click(scrolled.state, scrolled.controls, scrolled.rnd, c.Seed);
                CardDoubleClicked(click.ctx, k);
                const bool played = card != 0 && click.state.Cards[card].Owner != 0;
                EXPECT_EQ(scrolled.controls.Display(k).Playable, played)
                    << "row " << row << " place " << k << " card " << card;
                marked += played ? 1 : 0;
            }
        }
        MarkHumanTurn(state, controls);
        const int waiting = controls.CountOnHuman;
        if (waiting > 0) {
            ++counts;
            Trial draw(state, controls, rnd, c.Seed);
            DrawPileDoubleClicked(draw.ctx);
            const auto taken = std::find_if(
                draw.ui.Reported.begin(), draw.ui.Reported.end(), [](const PlayEvent& e) {
                    return e.Kind == PlayEventKind::CardsDrawn && e.Seat == 0;
                });
            ASSERT_NE(taken, draw.ui.Reported.end());
            EXPECT_EQ(taken->Draw, DrawCause::Attack);
            // The Luck o' the Irish spares one card of it.
            EXPECT_TRUE(taken->Count == waiting || taken->Count == waiting - 1)
                << taken->Count << " of " << waiting;
        }
    });
    EXPECT_GT(turns, 20);
    EXPECT_GT(marked, 10);
    if (!c.Sissy) {
        EXPECT_GT(counts, 0) << "a count waited on the human at least once";
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, TurnMarksTest,
                         ::testing::Values(test::SeededTable{2, false, 101},
                                           test::SeededTable{3, false, 212},
                                           test::SeededTable{5, true, 303},
                                           test::SeededTable{7, false, 404}),
                         [](const auto& table) { return test::TableName(table.param, false); });

// With the option off nothing is marked, and outside the human's turn neither marks nor a
// count show.
TEST(TurnMarks, NothingIsMarkedWithTheOptionOffOrOutsideTheTurn) {
    TableState state;
    ControlsModel controls;
    sim::AutoPlatform ui(5);
    Random rnd(5);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state, 3, false, 2);
    bool sawTurn = false;
    sim::PlayWholeGame(ctx, ui, 200, [&] {
        for (const bool option : {false, true}) {
            controls.MarkPlayable.Checked = option;
            MarkHumanTurn(state, controls);
            for (int k = 0; k < kPlacesShown; ++k) {
                EXPECT_FALSE(controls.Display(k).Playable && (!option || !HumanToPlay(state)));
            }
            EXPECT_TRUE(controls.CountOnHuman == 0 || HumanToPlay(state));
        }
        sawTurn = sawTurn || HumanToPlay(state);
    });
    EXPECT_TRUE(sawTurn);
}

}  // namespace
}  // namespace bsz
