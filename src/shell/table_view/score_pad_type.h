// The type of the score pad: the sheet's font, its character columns and its line pitch.
// The game's face and size are kept where they fit; a face too wide for the pad is set a
// little smaller, just as far as the widest total at the last column needs to stay on the
// pad, while the lines keep the pad's ruling.
#pragma once

#include <QFont>
#include <QString>

namespace bsz {

struct ScorePadType {
    QFont Font;
    qreal Column = 0;       // the width of one character column
    qreal LineSpacing = 0;  // the pitch of the printed lines
};

ScorePadType ScorePadTypeFor(const QString& family);

}  // namespace bsz
