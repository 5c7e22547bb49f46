// One running copy per player: a second start while the first runs is refused, and a lock
// left behind by a copy that was killed does not block the next start.
#include "shell/app/single_copy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <memory>

namespace bsz {
namespace {

TEST(SingleCopyTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BSZ/BSZ.lock"));
    auto first = std::make_unique<SingleCopy>(path);
    EXPECT_TRUE(first->Running()) << "the folder is made when it is missing";
    EXPECT_FALSE(SingleCopy(path).Running());
    first.reset();
    EXPECT_TRUE(SingleCopy(path).Running()) << "the next start after a quit runs";
}

// A lock that cannot be written says nothing of another copy: the game runs, and the player
// is not told that it already does.
TEST(SingleCopyTest, ALockThatCannotBeWrittenRefusesNoStart) {
    const QTemporaryDir dir;
    QFile notAFolder(dir.filePath(QStringLiteral("BSZ")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    EXPECT_TRUE(SingleCopy(dir.filePath(QStringLiteral("BSZ/BSZ.lock"))).Running());
}

TEST(SingleCopyTest, ALockLeftByAKilledCopyIsTakenOver) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BSZ.lock"));
    // A process that has ended stands for the killed copy; the lock file names it.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    QFile lock(path);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nbrimstone-zap\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    EXPECT_TRUE(SingleCopy(path).Running());
}

}  // namespace
}  // namespace bsz
