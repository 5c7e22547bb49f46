// What the coach says about the moves open to the human: for each move, how many playouts
// of the rest of the hand have been played after it, how often the human went out first in
// them and how many points he held at the end. Plain figures; the front end words them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bsz::coach {

// Pass is open only after the human has drawn; Draw also takes a pending wild draw.
enum class MoveKind { Card, Draw, Pass };

struct CoachMove {
    MoveKind Kind = MoveKind::Card;
    int16_t Card = -1;  // the card's number in the catalog when Kind is Card
    bool operator==(const CoachMove&) const = default;
};

struct MoveFigures {
    CoachMove Move;
    int Playouts = 0;     // playouts finished after this move
    int OutFirst = 0;     // of them, those where the human went out first
    long PointsHeld = 0;  // the points the human held at the hand's end, summed over them

    // 0..1, 0 before the first playout.
    double OutFirstShare() const;
    // Points held on average, 0 before the first playout; lower is better.
    double AveragePoints() const;
};

struct CoachFigures {
    // False: the look-ahead did not run and Best is the computers' scoring's choice alone;
    // Reason says why.
    bool LookAhead = false;
    std::string Reason;
    // Every move open to the human now, in the order of OpenMoves.
    std::vector<MoveFigures> Moves;
    // The move to frame, an index into Moves (-1 when there is none): the scoring's choice,
    // or the move that holds the fewest points on average among those whose playouts show
    // them clearly better than it.
    int Best = -1;
    bool Finished = false;
};

}  // namespace bsz::coach
