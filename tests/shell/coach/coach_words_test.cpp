// The coach's figures in words: each move with its chance of going out first and the points
// left on average, the summary the log and a screen reader hear with the best move first,
// and the quick hint that says it is one and why.
#include <gtest/gtest.h>

#include "cards/catalog.h"
#include "shell/coach/coach_words.h"
#include "support/cards.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using coach::CoachFigures;
using coach::CoachMove;
using coach::MoveFigures;
using coach::MoveKind;

// The last figure is the sum of points over all playouts, not the average. The words divide it:
// 18,240 points in 1,000 playouts are told as 18. The braces fill MoveFigures by position, so the
// order here must match its fields.
MoveFigures Figures(CoachMove move, int playouts, int outFirst, long points) {
    return {move, playouts, outFirst, points};
}

CoachMove Card(int n) { return {MoveKind::Card, static_cast<int16_t>(n)}; }

class CoachWordsTest : public ::testing::Test {
protected:
    CoachWordsTest() { BuildCatalog(state); }
    TableState state;
};

TEST_F(CoachWordsTest, EachMoveIsToldWithItsFigures) {
    struct Case {
        MoveFigures Move;
        bool Drawn;
        const char* Words;
    };
    // The cases pin the rounding and the grammar. 336 of 1,000 is 33.6 % and reads 34 %; 230
    // points in 200 playouts are 1.15 and read "1 point", in the singular. With no playouts there
    // is nothing to divide by, so words stand in place of figures.
    for (const Case& c : {
             Case{Figures(Card(cards::Red(7)), 1000, 336, 18'240), false,
                  "Red 7 \u2014 out first 34 %, 18 points left on average"},
             Case{Figures({MoveKind::Draw}, 200, 0, 230), false,
                  "Draw a card \u2014 out first 0 %, 1 point left on average"},
             Case{Figures({MoveKind::Pass}, 10, 10, 0), true,
                  "Pass \u2014 out first 100 %, 0 points left on average"},
             Case{Figures(Card(cards::WildDraw4()), 0, 0, 0), false,
                  "Wild Draw 4 \u2014 not played out yet"},
         }) {
        // The state is shared by the whole loop, so the flag is set anew for each case and cannot
        // leak from the Pass case into the next.
        state.HumanHasDrawn = c.Drawn;
        EXPECT_EQ(FiguresWords(state, c.Move), QString::fromUtf8(c.Words));
    }
}

TEST_F(CoachWordsTest, TheSummaryTellsTheBestMoveFirstThenTheFewestPointsLeft) {
    CoachFigures figures;
    figures.LookAhead = true;
    figures.Finished = true;
    // The averages are 40, 18 and 25 points. The moves are stored in another order than the one
    // told, and Red 7 has the best chance of going out first yet comes last, so the order must
    // come from the points.
    figures.Moves = {Figures(Card(cards::Red(7)), 100, 35, 4'000),
                     Figures(Card(cards::Green(2)), 100, 34, 1'800),
                     Figures({MoveKind::Draw}, 100, 30, 2'500)};
    figures.Best = 1;
    EXPECT_EQ(SummaryWords(state, figures),
              QString::fromUtf8("Coach: play Green 2 \u2014 out first 34 %, 18 points left on "
                                "average; Draw a card \u2014 30 %, 25 points; Red 7 \u2014 35 %, "
                                "40 points."));
    EXPECT_EQ(SourceWords(figures, 100),
              "Look-ahead: the rest of the hand played out 100 times after each move.");

    // The scoring's choice stays framed where another move is not clearly better.
    figures.Best = 2;
    const QString kept =
        QStringLiteral(" The scoring's choice stays framed: no move is clearly better.");
    EXPECT_TRUE(
        SummaryWords(state, figures)
            .startsWith(QString::fromUtf8("Coach: play Draw a card \u2014 out first 30 %")));
    EXPECT_TRUE(SummaryWords(state, figures).endsWith(kept));
    EXPECT_TRUE(SourceWords(figures, 100).endsWith(kept));
    figures.Best = 1;

    figures.Finished = false;
    // Progress counts playouts over all moves: 100 + 100 + 0 of 3 × 100 is 66.67 %, told as 66 %,
    // so it is cut down and not rounded.
    figures.Moves[2].Playouts = 0;
    EXPECT_EQ(SourceWords(figures, 100),
              QString::fromUtf8("Look-ahead: playing the rest of the hand out\u2026 66 %"));
}

TEST_F(CoachWordsTest, AQuickHintSaysItIsOneAndWhy) {
    CoachFigures figures;
    figures.Finished = true;
    // The reason is given in lower case without a full stop; the words capitalise it and close the
    // sentence.
    figures.Reason = "the hand is nearly over";
    figures.Moves = {Figures(Card(cards::Red(7)), 0, 0, 0), Figures({MoveKind::Draw}, 0, 0, 0)};
    figures.Best = 0;
    EXPECT_EQ(SummaryWords(state, figures),
              "Quick hint from the computers' own scoring: play Red 7. The hand is nearly over.");
    EXPECT_EQ(SourceWords(figures, 100),
              "Quick hint from the computers' own scoring. The hand is nearly over.");
    // An index of -1 stands for no best move, so the summary must not look one up in Moves.
    figures.Best = -1;
    EXPECT_EQ(SummaryWords(state, figures),
              "Quick hint from the computers' own scoring: no move to suggest. The hand is nearly "
              "over.");
}

}  // namespace
}  // namespace bsz
