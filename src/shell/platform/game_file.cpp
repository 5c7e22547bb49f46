/*
 * Keeps one saved game on disk as plain bytes, leaving their meaning to the caller. Nothing is
 * cached, so each call looks at the disk afresh. Moving the file aside leaves the path unchanged,
 * and the next write makes a new file there.
 */
#include "shell/platform/game_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/platform/whole_file.h"

namespace bsz {
namespace {

// Set by the tests alone, before any window.
QString& FolderForTests() {
    static QString folder;
    return folder;
}

}  // namespace

QString GameFile::DefaultPath() {
    const QString folder = FolderForTests().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : FolderForTests();
    return QDir(folder).filePath(QStringLiteral("saved-game.json"));
}

void GameFile::UseFolderForTests(const QString& folder) { FolderForTests() = folder; }

bool GameFile::Exists() const { return QFileInfo::exists(path_); }

std::optional<std::string> GameFile::Read(QString& error) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a cut-short
    // read from a full one; an empty file still succeeds.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return bytes.toStdString();
}

bool GameFile::Write(const std::string& text, QString& error) {
    return WriteWholeFile(path_, QByteArray::fromStdString(text), error);
}

void GameFile::Remove() {
    if (Exists()) {
        QFile::remove(path_);
    }
}

QString GameFile::MoveAside() {
    // With .unreadable-1 and .unreadable-2 taken, n reaches 3. A failed rename ends the search,
    // and with all 999 names taken the file stays put.
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path_ + QStringLiteral(".unreadable-%1").arg(n);
        if (QFileInfo::exists(aside)) {
            continue;
        }
        return QFile::rename(path_, aside) ? aside : QString();
    }
    return {};
}

}  // namespace bsz
