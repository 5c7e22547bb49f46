// Our files on a disk that fails: the settings file is written in the form Qt's settings
// read back, never replaced by a shorter or failed write, and the player is told once when
// it cannot be stored; temporaries a kill left beside our files go at the next start.
#include "shell/platform/settings_store.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "shell/app/card_table.h"
#include "shell/platform/game_file.h"
#include "shell/platform/whole_file.h"
#include "support/modal_answerer.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

namespace bsz {
namespace {

using test::WhenModalOpens;

QString SettingsPath() { return SettingsStore::DefaultPath(); }

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The options and a record of games, as an earlier run stored them.
void StoreEarlierRun() {
    QSettings stored(QStringLiteral("BSZ"), QStringLiteral("BSZ"));
    // Tests in one process share this store, so values left by an earlier one are dropped first.
    stored.clear();
    stored.setValue(QStringLiteral("Settings/NumOppos"), QStringLiteral("6"));
    stored.setValue(QStringLiteral("Settings/Talk"), QStringLiteral("False"));
    // Six pairs of counts, for 2 to 7 opponents. They make the file long enough for a write to be
    // cut off partway in the full disk test.
    for (int n = 2; n <= 7; ++n) {
        stored.setValue(QStringLiteral("Statistics/Opponents%1Won").arg(n), QStringLiteral("12"));
        stored.setValue(QStringLiteral("Statistics/Opponents%1Lost").arg(n), QStringLiteral("30"));
    }
    // Writes to disk now, so that the bytes read afterwards are the stored ones; status() is only
    // telling once the write has been tried.
    stored.sync();
    ASSERT_EQ(stored.status(), QSettings::NoError);
}

// Counts the boxes that tell the settings cannot be stored, answering each.
class TroubleBoxes {
public:
    // The answer is arranged before act, because the box holds act up until it is closed.
    // WhenModalOpens serves a single dialog, so a second box during act would find nobody to
    // answer it.
    void ExpectOne(const std::function<void()>& act) {
        WhenModalOpens([this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            // A failed assertion returns from this callback with the dialog still open;
            // WhenModalOpens then closes it, so act can finish.
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->text().contains(QStringLiteral("cannot be stored")))
                << box->text().toStdString();
            ++told_;
            dialog.accept();
        });
        act();
        EXPECT_EQ(told_, 1);
    }

private:
    int told_ = 0;
};

TEST(SettingsFileTest, WhatTheStoreWritesQtsSettingsReadBackAsItWasSet) {
    // The values hold characters that mean something in Qt's INI format: commas make lists, a
    // semicolon starts a comment, a leading @ marks a special type. The control character literal
    // is split because a hex escape takes all hex digits after it: the text is character 1
    // followed by "1f", and the written file must keep them apart as well. Keys without a section
    // go under General, so a section really called General has to be told from them.
    const QMap<QString, QString> values{
        {QStringLiteral("Settings/Plain"), QStringLiteral("Rumbler")},
        {QStringLiteral("Settings/Commas"), QStringLiteral("a, b, c")},
        {QStringLiteral("Settings/Semicolon"), QStringLiteral("x; not a comment")},
        {QStringLiteral("Settings/Quotes"), QStringLiteral("say \"ZAP!\"")},
        {QStringLiteral("Settings/Backslash"), QStringLiteral("C:\\games\\")},
        {QStringLiteral("Settings/Spaces"), QStringLiteral("  both ends  ")},
        {QStringLiteral("Settings/Equals"), QStringLiteral("a=b")},
        {QStringLiteral("Settings/At"), QStringLiteral("@Invalid()")},
        {QStringLiteral("Settings/Letters"), QStringLiteral("Zoë Ñandú 日本 🂡")},
        {QStringLiteral("Settings/Controls"), QStringLiteral("tab\there\nnew line\r\x01"
                                                             "1f")},
        {QStringLiteral("Settings/Empty"), QString()},
        {QStringLiteral("Settings/Key with spaces"), QStringLiteral("1")},
        {QStringLiteral("General/Own"), QStringLiteral("section called General")},
        {QStringLiteral("Loose"), QStringLiteral("no section")},
        {QStringLiteral("Window/Nested/Key"), QStringLiteral("deeper")},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.conf"));
    QString error;
    ASSERT_TRUE(WriteWholeFile(path, IniText(values), error)) << error.toStdString();
    const QSettings read(path, QSettings::IniFormat);
    EXPECT_EQ(read.status(), QSettings::NoError);
    // Catches a value that spilled over into a key of its own, which the loop below would not
    // notice.
    EXPECT_EQ(read.allKeys().size(), values.size());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // A value misread as a list fails here: toString() on a list of three gives an empty
        // string, not "a, b, c".
        EXPECT_EQ(read.value(it.key()).toString(), it.value());
    }
}

#ifdef Q_OS_UNIX
// A disk with no room past this many bytes of any file the process writes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The write fails with an error instead of ending the process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before_;
        // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again,
        // so the destructor could not restore it.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back before the signal handler, so no write can meet the small limit while
    // the signal would again end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would put the limit and the handler back a second time, at the wrong moment.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};

TEST(SettingsFileTest, QuittingOnAFullDiskKeepsTheStoredFileAndTellsThePlayerOnce) {
    StoreEarlierRun();
    const QByteArray before = Bytes(SettingsPath());
    // Makes sure the stored file is well past the 64 bytes allowed below, so that rewriting it
    // must fail partway.
    ASSERT_GT(before.size(), 200);
    CardTable window([] {});
    // Changes an option, so that this run has something of its own to store.
    window.Action("Fast")->trigger();
    TroubleBoxes boxes;
    {
        const FullDisk full(64);
        boxes.ExpectOne([&window] { window.Quit(); });
        // Told once: a second try says nothing more.
        window.Quit();
    }
    EXPECT_EQ(Bytes(SettingsPath()), before);
    // Read after the limit is lifted; the settings file has to be alone in its folder, without the
    // remains of the failed write.
    const QStringList left = QFileInfo(SettingsPath()).absoluteDir().entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QFileInfo(SettingsPath()).fileName()}) << "no temporary stays";

    // With room again, the options of this run are stored.
    window.Quit();
    // A new reader looks at what reached the disk: the speed chosen in this run, next to the
    // counts of the earlier run, which must be carried over.
    QSettings stored(QStringLiteral("BSZ"), QStringLiteral("BSZ"));
    EXPECT_EQ(stored.value(QStringLiteral("Settings/GameSpeed")).toString(), QStringLiteral("2"));
    EXPECT_EQ(stored.value(QStringLiteral("Statistics/Opponents7Lost")).toString(),
              QStringLiteral("30"));
}
#endif

// Each way the settings file cannot be stored, made in the test's own settings folder.
struct TroubleCase {
    const char* Name;
    // Gets the path of the settings file and may change the file itself or the folder around it.
    std::function<void(const QString& path)> Make;
    bool RootIgnores;  // permissions that the superuser writes through
};

class SettingsTroubleTest : public ::testing::TestWithParam<TroubleCase> {};

TEST_P(SettingsTroubleTest, ThePlayerIsToldOnceAndTheGameGoesOnWithoutWritingOverIt) {
    const TroubleCase& c = GetParam();
#ifdef Q_OS_UNIX
    if (c.RootIgnores && geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes whatever the permissions say";
    }
#endif
    StoreEarlierRun();
    const QString path = SettingsPath();
    c.Make(path);
    // Taken after the trouble is made, so the comparison at the end covers only what the game did.
    const QByteArray before = Bytes(path);
    {
        TroubleBoxes boxes;
        // The whole life of the window lies inside act, because the trouble may be noticed at the
        // start, at the change of an option or on quitting. Wherever it is told, one box must do
        // for all of them.
        boxes.ExpectOne([] {
            CardTable window([] {});
            window.show();
            QCoreApplication::processEvents();
            window.Action("Fast")->trigger();
            window.Quit();
            EXPECT_TRUE(window.isVisible()) << "the game goes on";
        });
    }
    EXPECT_EQ(Bytes(path), before);
    // Gives the permissions back, so that later tests in this process can write here and the
    // temporary folder can be removed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(QFileInfo(path).absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Clears away the folder that one case puts in the file's place; where the path is an ordinary
    // file this does nothing.
    QDir(path).removeRecursively();
}

// The file has to go first, since mkpath cannot make a folder where a file of that name stands.
void FolderInItsPlace(const QString& path) {
    QFile::remove(path);
    QDir().mkpath(path);
}

void ReadOnlyFile(const QString& path) { QFile::setPermissions(path, QFile::ReadOwner); }

// The file could be written but not read, so the game cannot know which stored values it would be
// overwriting.
void UnreadableFile(const QString& path) { QFile::setPermissions(path, QFile::WriteOwner); }

// The file itself stays writable, but no new file can be created beside it. The execute permission
// is kept so that the file can still be reached and read.
void ReadOnlyFolder(const QString& path) {
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
}

// The case names become part of the test names, where googletest accepts only letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Ways, SettingsTroubleTest,
                         ::testing::Values(TroubleCase{"FolderInItsPlace", FolderInItsPlace, false},
                                           TroubleCase{"ReadOnlyFile", ReadOnlyFile, true},
                                           TroubleCase{"UnreadableFile", UnreadableFile, true},
                                           TroubleCase{"ReadOnlyFolder", ReadOnlyFolder, true}),
                         [](const auto& named) { return std::string(named.param.Name); });

// A temporary is the file's full name, a dot and exactly six letters. The names that stay each
// break one part of that: five or seven letters, a digit, another separator, something added
// before or after, or another file's name.
TEST(LeftTemporariesTest, OnlyTheTemporariesOfAWriteOfOurFileGo) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("BSZ.conf"));
    struct Name {
        const char* File;
        bool Stays;
    };
    const Name names[] = {
        {"BSZ.conf", true},          {"BSZ.conf.AbCdEf", false}, {"BSZ.conf.zzzzzz", false},
        {"BSZ.conf.lock", true},     {"BSZ.conf.AbCdE", true},   {"BSZ.conf.AbCdEfG", true},
        {"BSZ.conf.AbC1Ef", true},   {"BSZ.confXAbCdEf", true},  {"Other.conf.AbCdEf", true},
        {"BSZ.conf.AbCdEf.x", true}, {"xBSZ.conf.AbCdEf", true},
    };
    // All the files exist before the removal, so one call has to tell them apart in the same
    // folder.
    for (const Name& name : names) {
        QFile file(folder.filePath(QString::fromLatin1(name.File)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RemoveLeftTemporaries(path);
    for (const Name& name : names) {
        EXPECT_EQ(QFileInfo::exists(folder.filePath(QString::fromLatin1(name.File))), name.Stays)
            << name.File;
    }
}

TEST(LeftTemporariesTest, AStartTidiesThoseOfTheSettingsAndOfTheSavedGame) {
    StoreEarlierRun();
    const QString settingsLeft = SettingsPath() + QStringLiteral(".QwErTy");
    const QString gameLeft = GameFile::DefaultPath() + QStringLiteral(".AsDfGh");
    // The folder of the saved game may not exist yet, and opening a file does not create it.
    QDir().mkpath(QFileInfo(gameLeft).absolutePath());
    for (const QString& left : {settingsLeft, gameLeft}) {
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a wri");
    }
    // Constructing the window is enough to tidy up; it is neither shown nor quit here.
    const CardTable window([] {});
    EXPECT_FALSE(QFileInfo::exists(settingsLeft));
    EXPECT_FALSE(QFileInfo::exists(gameLeft));
}

}  // namespace
}  // namespace bsz
