// Every picture of the game, looked up by the id the game gives it. The art is vector
// (painting code and SVG compiled into the program), so each picture is rendered for the
// screen's pixel ratio and kept, crisp at 1x, 2x and the fractional scales between.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace bsz {

// Picture ids: 100 the card back, 101..181 the 81 card faces (picture number + 100),
// 1..8 the persona faces, and these:
inline constexpr int kCardBackPicture = 100;
inline constexpr int kFirstCardFacePicture = 101;
inline constexpr int kLastCardFacePicture = 181;
inline constexpr int kFirstPersonaPicture = 1;
inline constexpr int kLastPersonaPicture = 8;
inline constexpr int kScorePadPicture = 200;        // 266 x 405, ruled yellow pad, red margin
inline constexpr int kShufflingPicture = 201;       // 137 x 23, "Shuffling..." white on green
inline constexpr int kArrowClockwisePicture = 202;  // 33 x 33, shown when play runs clockwise
inline constexpr int kArrowCounterClockwisePicture = 203;  // 33 x 33
inline constexpr int kHelpArrowPicture = 204;              // 32 x 32, points down at a help button
inline constexpr int kAppIconPicture = 205;                // square, drawn at any size

// Whether the id names a picture of the game.
bool HasPicture(int id);

// The logical size in pixels (cards 43 x 59, faces 32 x 32, ...); empty for an unknown id.
QSize PictureSize(int id);

// The picture rendered at its logical size for the given device pixel ratio (the pixmap's
// devicePixelRatio set accordingly), kept per (id, ratio). A null pixmap for an unknown id.
QPixmap Picture(int id, qreal devicePixelRatio);

// Renders the picture into any rectangle of a painter, as vector art.
void PaintPicture(QPainter& painter, const QRectF& target, int id);

// The application icon at the sizes a window and a task bar ask for (16..256), each drawn
// when first asked for.
QIcon AppIcon();

}  // namespace bsz
