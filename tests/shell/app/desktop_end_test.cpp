// The built game ended by the desktop: a SIGTERM or a SIGHUP ends it as Quit does, with the
// options and the window's size written, instead of killing it with nothing stored.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "support/game_process.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace bsz {
namespace {

#ifdef Q_OS_UNIX
// Whether the process has a handler of its own for the signal, as /proc tells it.
bool Handles(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            const qulonglong caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
            return ((caught >> (signal - 1)) & 1U) != 0;
        }
    }
    return false;
}

class DesktopEndTest : public ::testing::TestWithParam<int> {};

TEST_P(DesktopEndTest, TheGameEndsAsQuitEndsItWithItsSettingsWritten) {
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config"));
    const QString settingsPath = QDir(config).filePath(QStringLiteral("BSZ/BSZ.conf"));
    {
        QSettings earlier(settingsPath, QSettings::IniFormat);
        earlier.setValue(QStringLiteral("Settings/Talk"), QStringLiteral("False"));
        earlier.setValue(QStringLiteral("Statistics/AllLost"), QStringLiteral("7"));
    }
    QProcess game;
    // Up once it holds its lock; given a while more to hear the signal.
    ASSERT_TRUE(test::StartGameUntilItIsUp(game, QStringLiteral("offscreen"), home.path(), config))
        << "the game never came up";
    for (int tries = 0; tries < 200 && !Handles(game.processId(), GetParam()); ++tries) {
        QTest::qWait(10);
    }
    QTest::qWait(200);
    ::kill(static_cast<pid_t>(game.processId()), GetParam());
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);

    const QSettings stored(settingsPath, QSettings::IniFormat);
    EXPECT_FALSE(stored.value(QStringLiteral("Window/Width")).toString().isEmpty())
        << "the window's size is written as Quit writes it";
    EXPECT_EQ(stored.value(QStringLiteral("Settings/Talk")).toString(), QStringLiteral("False"));
    EXPECT_EQ(stored.value(QStringLiteral("Settings/GameSpeed")).toString(), QStringLiteral("1"));
    EXPECT_EQ(stored.value(QStringLiteral("Statistics/AllLost")).toString(), QStringLiteral("7"));
}

INSTANTIATE_TEST_SUITE_P(Signals, DesktopEndTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& named) {
                             return std::string(named.param == SIGTERM ? "Term" : "HangUp");
                         });
#endif

}  // namespace
}  // namespace bsz
