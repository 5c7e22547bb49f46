// Front-end tests run on Qt's offscreen platform and never touch the user's settings or
// saved game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "shell/drawing/table_fonts.h"
#include "shell/platform/game_file.h"

namespace {

// ctest runs each test in its own process, many at once: each gets a settings store and a
// saved game of its own, shared only with the child processes that a death test starts.
constexpr char kSettingsDirVariable[] = "BSZ_TEST_SETTINGS_DIR";

}  // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    std::unique_ptr<QTemporaryDir> settingsDir;
    if (qEnvironmentVariableIsEmpty(kSettingsDirVariable)) {
        settingsDir = std::make_unique<QTemporaryDir>();
        qputenv(kSettingsDirVariable, settingsDir->path().toLocal8Bit());
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       qEnvironmentVariable(kSettingsDirVariable));
    bsz::GameFile::UseFolderForTests(qEnvironmentVariable(kSettingsDirVariable));
    QApplication app(argc, argv);
    bsz::RegisterFontSubstitutes();
    return RUN_ALL_TESTS();
}
