/*
 * Puts the coach's figures into words for the panel and for a one-line summary. MoveWords,
 * OutFirstWords and PointsWords give the pieces, FiguresWords joins them into a sentence for one
 * move, and SummaryWords strings the moves together in the order Ranked gives. SourceWords
 * describes the hint as a whole. Nothing is kept between calls; a move without playouts gets a
 * dash or a phrase instead of numbers, and Best is checked against the list before it serves as an
 * index.
 */
#include "shell/coach/coach_words.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/words/table_words.h"

namespace bsz {
namespace {

// Between a move and its figures, as a printed table would set it.
const QString kDash = QStringLiteral(" \u2014 ");

long Percent(const coach::MoveFigures& figures) {
    return std::lround(figures.OutFirstShare() * 100.0);
}

// The moves in the order the coach weighs them: its best first, then the fewer points left
// on average, going out first more often breaking a tie.
std::vector<const coach::MoveFigures*> Ranked(const coach::CoachFigures& figures) {
    // The pointers lead into figures.Moves, so the result is good only while those figures live
    // unchanged.
    std::vector<const coach::MoveFigures*> ranked;
    for (const coach::MoveFigures& move : figures.Moves) {
        ranked.push_back(&move);
    }
    // Without a valid best move this is null, and the order rests on points and share alone.
    const coach::MoveFigures* best = figures.Best >= 0 && figures.Best < std::ssize(figures.Moves)
                                         ? &figures.Moves[static_cast<size_t>(figures.Best)]
                                         : nullptr;
    // Stable, so moves equal in both figures keep the order they came in. With averages of 20, 15
    // and 18 and the last one best, the order is 18, 15, 20.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [best](const coach::MoveFigures* a, const coach::MoveFigures* b) {
                         if ((a == best) != (b == best)) {
                             return a == best;
                         }
                         if (a->AveragePoints() != b->AveragePoints()) {
                             return a->AveragePoints() < b->AveragePoints();
                         }
                         return a->OutFirstShare() > b->OutFirstShare();
                     });
    return ranked;
}

// Why the look-ahead gave way, as a sentence of its own after the hint, or nothing.
QString Reason(const coach::CoachFigures& figures) {
    // Trimmed first, so that the first letter is the one raised and blank text counts as no
    // reason. "no time" becomes " No time.", its leading space parting it from the hint.
    QString reason = QString::fromStdString(figures.Reason).trimmed();
    if (reason.isEmpty()) {
        return {};
    }
    reason[0] = reason[0].toUpper();
    if (!reason.endsWith(QLatin1Char('.'))) {
        reason += QLatin1Char('.');
    }
    return QStringLiteral(" ") + reason;
}

// The coach frames another move than the scoring's only when its playouts show it clearly
// better: where a move left fewer points by chance alone, the player is told why it is not
// the one framed.
QString CloseCallWords(const coach::CoachFigures& figures) {
    // Unfinished averages still shift, so nothing is said about them.
    if (!figures.LookAhead || !figures.Finished || figures.Best < 0 ||
        figures.Best >= std::ssize(figures.Moves)) {
        return {};
    }
    const double best = figures.Moves[static_cast<size_t>(figures.Best)].AveragePoints();
    // Compares the exact averages, not the rounded ones on show: a best move at 18.2 and another
    // at 17.9 both read "18 points", yet the sentence appears.
    const bool fewer =
        std::any_of(figures.Moves.begin(), figures.Moves.end(),
                    [best](const coach::MoveFigures& move) { return move.AveragePoints() < best; });
    return fewer ? QStringLiteral(" The scoring's choice stays framed: no move is clearly better.")
                 : QString();
}

}  // namespace

QString MoveWords(const TableState& state, const coach::CoachMove& move) {
    if (move.Kind == coach::MoveKind::Card) {
        return CardName(state, move.Card);
    }
    // The draw pile's one move at this moment: draw, take a pending count, or pass.
    return DrawPileAction(state);
}

QString OutFirstWords(const coach::MoveFigures& figures) {
    return figures.Playouts == 0 ? QStringLiteral("\u2014")
                                 : QStringLiteral("%1 %").arg(Percent(figures));
}

QString PointsWords(const coach::MoveFigures& figures) {
    if (figures.Playouts == 0) {
        return QStringLiteral("\u2014");
    }
    // The singular follows the rounded number: 0.6 and 1.4 both give "1 point", 0.4 gives "0
    // points".
    const long points = std::lround(figures.AveragePoints());
    return points == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(points);
}

QString FiguresWords(const TableState& state, const coach::MoveFigures& figures) {
    const QString move = MoveWords(state, figures.Move);
    if (figures.Playouts == 0) {
        return move + kDash + QStringLiteral("not played out yet");
    }
    return move + kDash +
           QStringLiteral("out first %1, %2 left on average")
               .arg(OutFirstWords(figures), PointsWords(figures));
}

QString SourceWords(const coach::CoachFigures& figures, int playoutsPerMove) {
    if (!figures.LookAhead) {
        return QStringLiteral("Quick hint from the computers' own scoring.") + Reason(figures);
    }
    // Playouts of all the moves together, used below for both the finished count and the progress.
    int played = 0;
    for (const coach::MoveFigures& move : figures.Moves) {
        played += move.Playouts;
    }
    // Groups the digits in the English way whatever the system's locale, so 2000 reads "2,000".
    const QLocale locale(QLocale::English);
    if (figures.Finished) {
        const int moves = static_cast<int>(figures.Moves.size());
        // The playouts really made, shared out evenly and rounded down; an empty list gives 0
        // instead of a division by zero.
        const int perMove = moves == 0 ? 0 : played / moves;
        return QStringLiteral(
                   "Look-ahead: the rest of the hand played out %1 times after each "
                   "move.")
                   .arg(locale.toString(perMove)) +
               CloseCallWords(figures);
    }
    // Progress is measured over all the moves at once. With 2000 playouts wanted for each of 4
    // moves, 3000 played out of 8000 is 37 %, rounded down. The cap holds it at 100 should more be
    // played than asked for.
    const long whole = static_cast<long>(playoutsPerMove) * std::ssize(figures.Moves);
    const long done = whole > 0 ? std::min(100L, 100L * played / whole) : 0;
    return QStringLiteral("Look-ahead: playing the rest of the hand out\u2026 %1 %").arg(done);
}

QString SummaryWords(const TableState& state, const coach::CoachFigures& figures) {
    const std::vector<const coach::MoveFigures*> ranked = Ranked(figures);
    // Until the leading move has a playout there is no look-ahead to report, so the line falls
    // back to the quick hint's wording.
    if (!figures.LookAhead || ranked.empty() || ranked.front()->Playouts == 0) {
        const QString quick = QStringLiteral("Quick hint from the computers' own scoring: ");
        if (figures.Best < 0 || figures.Best >= std::ssize(figures.Moves)) {
            return quick + QStringLiteral("no move to suggest.") + Reason(figures);
        }
        return quick + QStringLiteral("play ") +
               MoveWords(state, figures.Moves[static_cast<size_t>(figures.Best)].Move) +
               QStringLiteral(".") + Reason(figures);
    }
    // The first move gets the full sentence, which explains the two figures; the later ones give
    // just the numbers.
    QStringList parts{QStringLiteral("Coach: play ") + FiguresWords(state, *ranked.front())};
    for (size_t i = 1; i < ranked.size(); ++i) {
        const coach::MoveFigures& move = *ranked[i];
        // A move not yet played out keeps the full phrase, as the short form would show only
        // dashes.
        parts << (move.Playouts == 0 ? FiguresWords(state, move)
                                     : MoveWords(state, move.Move) + kDash + OutFirstWords(move) +
                                           QStringLiteral(", ") + PointsWords(move));
    }
    return parts.join(QStringLiteral("; ")) + QStringLiteral(".") + CloseCallWords(figures);
}

}  // namespace bsz
