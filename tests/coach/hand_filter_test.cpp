/*
 * Tests the filter that guesses the hidden hands from the choices the computers make. A HandFilter
 * takes each choice through Observe, starts over through Restart when a hand is dealt, and gives
 * weighted guesses through Snapshot. The tests check that the guesses fit the table and do not
 * depend on hidden cards, that a named colour shifts them, and that playouts dealt from them give
 * the same figures with one thread as with four.
 */
#include "coach/hand_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include "coach/coach_run.h"
#include "coach/knowledge.h"
#include "coach/open_moves.h"
#include "play/hint.h"
#include "sim/auto_play.h"
#include "sim/human_turn_tables.h"

namespace bsz::coach {
namespace {

// A seeded game whose computer choices feed two filters: one that looks at the real table
// and one that looks at a table the human cannot tell from it, its unseen cards laid out in
// an order of their own. Both must keep the same guesses, and the guesses must fit the
// table's counts at every step.
class TwinFilters : public sim::AutoPlatform {
public:
    explicit TwinFilters(uint64_t seed) : AutoPlatform(seed) {}

    void SeatChose(const TableState& table, const SeatChoice& choice) override {
        // Both filters must take in the choice before they are compared, or one would be a step
        // behind the other.
        real.Observe(table, choice);
        lookalike.Observe(PlayoutTable(table), choice);
        Compare(table);
    }
    void Report(const PlayEvent& event) override {
        AutoPlatform::Report(event);
        // Guesses about the last hand say nothing about the new one. Both filters restart at the
        // same event, which keeps them in step.
        if (event.Kind == PlayEventKind::HandDealt) {
            real.Restart();
            lookalike.Restart();
        }
        reshuffles += event.Kind == PlayEventKind::Reshuffled ? 1 : 0;
    }
    void Compare(const TableState& table) {
        const HandGuesses a = real.Snapshot(table);
        const HandGuesses b = lookalike.Snapshot(PlayoutTable(table));
        ++observations;
        // Misfits and differences are counted, not asserted, so the game plays to its end and the
        // test reports totals for each seed.
        misfits += GuessesFit(table, a) ? 0 : 1;
        bool same = a.Unseen == b.Unseen && a.Guesses.size() == b.Guesses.size();
        // Testing same in the loop condition stops at the first difference and also keeps lists of
        // unequal length from being indexed.
        for (std::size_t i = 0; same && i < a.Guesses.size(); ++i) {
            same = a.Guesses[i].Place == b.Guesses[i].Place &&
                   a.Guesses[i].Weight == b.Guesses[i].Weight;
        }
        differences += same ? 0 : 1;
    }

    // Both filters get the same options, so a difference between them can come only from the
    // tables they were shown.
    HandFilter real{{.Particles = 20}};
    HandFilter lookalike{{.Particles = 20}};
    int observations = 0;
    int misfits = 0;
    int differences = 0;
    int reshuffles = 0;
};

TEST(HandFilterTest, FollowsWholeSeededGamesFromWhatTheHumanSeesAndKeepsEveryCount) {
    for (const uint64_t seed : {1U, 2U}) {
        TableState state;
        ControlsModel controls;
        TwinFilters ui(seed);
        Random rnd(seed);
        GameContext ctx{state, controls, ui, rnd};
        sim::PrepareTable(state, 7, false, 1);
        // The guesses are also compared whenever a hint is available to the human, not only after
        // a computer's choice.
        sim::PlayWholeGame(ctx, ui, 100000, [&] {
            if (HintAvailable(state)) {
                ui.Compare(state);
            }
        });
        EXPECT_GT(ui.observations, 200) << seed;
        // Makes sure the game really covers a reshuffle, which changes what is known about the
        // pile.
        EXPECT_GT(ui.reshuffles, 0) << seed << ": the game should reshuffle the pile";
        EXPECT_EQ(ui.misfits, 0) << seed;
        EXPECT_EQ(ui.differences, 0) << seed << ": the guesses read a hidden card";
    }
}

// The share of the guesses, by weight, in which the seat's hidden cards hold more points of
// red than of any other colour.
double RedHeavyShare(const TableState& table, const HandGuesses& guesses, int seat) {
    double share = 0;
    for (const HandGuess& guess : guesses.Guesses) {
        std::array<int, 4> points{};
        guesses.Unseen.ForEachUp([&](int n) {
            // R, G, B and Y become 0 to 3. Any other letter, such as the 'W' of a wild card, gives
            // npos, which fails the size check below and leaves the card out.
            const std::size_t colour = std::string_view("RGBY").find(table.Cards[n].Color);
            if (guess.Place[n] == seat && colour < points.size()) {
                points[colour] += table.Cards[n].Points;
            }
        });
        // A tie counts for red as well: 12 points of red against 12 of green adds the guess's
        // weight, and so does a hand without points in any of the four colours.
        share += points[0] >= std::max({points[1], points[2], points[3]}) ? guess.Weight : 0;
    }
    return share;
}

TEST(HandFilterTest, ASeatThatNamesRedIsGuessedToHoldRed) {
    const TableState table = sim::HumanTurnTables(3, false, 20261226, 1).front();
    HandFilter filter({.OtherChoice = 0.05});
    const double before = RedHeavyShare(table, filter.Snapshot(table), 2);
    // Filter and table are the same before and after, so this one choice must lift the share from
    // below 0.4 to above 0.7.
    filter.Observe(table, {.Kind = SeatChoiceKind::NamedColor, .Seat = 2, .Color = 'R'});
    const double after = RedHeavyShare(table, filter.Snapshot(table), 2);
    EXPECT_LT(before, 0.4);
    EXPECT_GT(after, 0.7);
}

TEST(HandFilterTest, PlayoutsDealtFromTheGuessesGiveTheSameFiguresAtAnyThreadCount) {
    for (const TableState& table : sim::HumanTurnTables(4, false, 20261222, 60)) {
        // Passes over tables with fewer than three open moves or a single card in hand. The first
        // table that qualifies is checked and ends the test, so FAIL is reached only when there is
        // none.
        if (OpenMoves(table).size() <= 2 || table.Players[0].CardCount <= 1) {
            continue;
        }
        HandFilter filter({.Particles = 50});
        const HandGuesses guesses = filter.Snapshot(table);
        ASSERT_TRUE(GuessesFit(table, guesses));
        // Both runs deal from the same guesses, which leaves the number of threads as the only
        // difference between them.
        const CoachFigures one = CoachNow(table, 1, 30, &guesses);
        const CoachFigures four = CoachNow(table, 4, 30, &guesses);
        ASSERT_TRUE(one.LookAhead);
        EXPECT_EQ(one.Best, four.Best);
        ASSERT_EQ(one.Moves.size(), four.Moves.size());
        for (std::size_t i = 0; i < one.Moves.size(); ++i) {
            EXPECT_EQ(one.Moves[i].OutFirst, four.Moves[i].OutFirst);
            EXPECT_EQ(one.Moves[i].PointsHeld, four.Moves[i].PointsHeld);
        }
        return;
    }
    FAIL() << "no table with a choice to weigh";
}

}  // namespace
}  // namespace bsz::coach
