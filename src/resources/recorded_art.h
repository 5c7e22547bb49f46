// The drawings kept as SVG in the source tree reach the program recorded as paint
// commands (see recorder/), so that no SVG renderer is needed at run time and each one
// still scales as vector art.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace bsz::art {

// The file format the recorder writes and the program reads: a tag, the drawing's frame
// (its SVG view box) and the recorded QPicture, in one QDataStream.
inline constexpr quint32 kRecordedArtTag = 0x42535a41;  // "BSZA"
inline constexpr int kRecordedArtStreamVersion = 20;    // QDataStream::Qt_6_0

// Replays the drawing ":/bsz/art/<name>.pic" with its frame mapped onto the box. A file
// that does not load is a fault of the build and is reported as a warning.
void PaintRecordedArt(QPainter& p, const QString& name, const QRectF& box);

}  // namespace bsz::art
