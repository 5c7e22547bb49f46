// The window's size on a first run: the largest whole step of the table's scale that leaves
// the desktop room, on the screen the window opens on; a stored size wins afterwards.
#include "shell/app/window_size.h"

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

// The table at its own size, and the window around it with its menus and the log.
constexpr QSize kTable(640, 442);
constexpr QSize kOwn(926, 462);

TEST(FirstRunSizeTest, TheLargestWholeStepThatLeavesTheDesktopRoom) {
    const struct {
        QSize Available;
        int Step;
    } screens[] = {
        {{800, 600}, 1},    // smaller than the window itself
        {{1024, 768}, 1},   //
        {{1600, 1000}, 2},  // 1566 x 904
        {{1600, 900}, 1},   // 904 rows leave no room for the title bar
        {{1920, 1080}, 2},  // three steps are 2206 wide
        {{2560, 1440}, 3},  // 2206 x 1346
        {{3840, 2160}, 4},  // 2846 x 1788
        {{1580, 1000}, 1},  // 1566 leaves no room for the borders
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message()
                     << screen.Available.width() << " x " << screen.Available.height());
        EXPECT_EQ(FirstRunSize(kOwn, kTable, screen.Available), kOwn + kTable * (screen.Step - 1));
    }
}

#ifdef Q_OS_UNIX
// Runs the built game on an offscreen screen of 1600 x 1000, ends it as the desktop does and
// returns the size it stored, in pixels.
QSize StoredAfterARun(const QString& config) {
    QTemporaryDir run;
    const QString screens = run.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600, "height": 1000,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    QProcess game;
    EXPECT_TRUE(test::StartGameUntilItIsUp(game, QStringLiteral("offscreen:configfile=") + screens,
                                           run.path(), config));
    QTest::qWait(500);
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    EXPECT_TRUE(game.waitForFinished(10000));
    const QSettings stored(QDir(config).filePath(QStringLiteral("BSZ/BSZ.conf")),
                           QSettings::IniFormat);
    return {stored.value(QStringLiteral("Window/Width")).toInt() / 15,
            stored.value(QStringLiteral("Window/Height")).toInt() / 15};
}

TEST(FirstRunSizeTest, AFirstRunOpensAtTheStepThatFitsAndTheStoredSizeWinsAfterwards) {
    QTemporaryDir config;
    EXPECT_EQ(StoredAfterARun(config.path()), kOwn + kTable) << "the first run";
    {
        QSettings stored(config.filePath(QStringLiteral("BSZ/BSZ.conf")), QSettings::IniFormat);
        stored.setValue(QStringLiteral("Window/Width"), QString::number(1000 * 15));
        stored.setValue(QStringLiteral("Window/Height"), QString::number(600 * 15));
    }
    EXPECT_EQ(StoredAfterARun(config.path()), QSize(1000, 600)) << "the size stored since";
}
#endif

}  // namespace
}  // namespace bsz
