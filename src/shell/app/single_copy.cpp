#include "shell/app/single_copy.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace bsz {

SingleCopy::SingleCopy(const QString& lockPath) : lock_(lockPath) {
    // A copy may run for hours: the lock is never stale by its age, only when the process
    // it names is gone.
    lock_.setStaleLockTime(0);
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    // Only a lock held by another copy refuses the start: a lock that cannot be written (a
    // full disk, a read-only folder) says nothing of another copy, and the game runs.
    running_ = lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
}

QString SingleCopy::DefaultLockPath() {
    // Where the settings file lives on Linux (BSZ/BSZ.conf); on Windows, whose settings
    // are in the registry, the user's local application data.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("BSZ/BSZ.lock"));
}

void SayAlreadyRunning() {
    QMessageBox::information(nullptr, QStringLiteral("Brimstone ZAP"),
                             QStringLiteral("Brimstone ZAP is already running.\n\n"
                                            "Only one game can run at a time: switch to the "
                                            "window that is open."));
}

}  // namespace bsz
