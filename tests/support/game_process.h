// The built game run as a process of its own on an offscreen screen, with its home, settings
// and data folders in the test's own places, for the tests that end it as the desktop does.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

namespace bsz::test {

// Starts the game with QT_QPA_PLATFORM set to `platform`, HOME at `home` (its data folder
// beneath it) and its settings under `config`, and waits until it holds its lock, which it
// takes once it is up. False when it did not start or never came up.
inline bool StartGameUntilItIsUp(QProcess& game, const QString& platform, const QString& home,
                                 const QString& config) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       QDir(home).filePath(QStringLiteral("data")));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(BSZ_GAME_EXECUTABLE), {});
    if (!game.waitForStarted()) {
        return false;
    }
    const QString lock = QDir(config).filePath(QStringLiteral("BSZ/BSZ.lock"));
    for (int tries = 0; !QFile::exists(lock); ++tries) {
        if (tries == 1000) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}

}  // namespace bsz::test
