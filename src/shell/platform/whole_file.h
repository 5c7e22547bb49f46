// Our files are replaced whole or not at all: the new text goes to a temporary file beside
// the old one, every write is checked and the data is on the disk before the temporary
// takes the old file's name. A full disk, a read-only folder or a kill in the middle of a
// write leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace bsz {

// Replaces the file at path with bytes, making its folder if need be; false with the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& error);

// Removes the temporary files a write of this file left when the program was killed before
// it ended: only those beside the file named as such a write names them, the file's own
// name and six letters ("BSZ.conf.AbCdEf").
void RemoveLeftTemporaries(const QString& path);

}  // namespace bsz
