// Front-end tests run on Qt's offscreen platform and never touch the user's settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "table/table_fonts.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    bsz::RegisterFontSubstitutes();
    return RUN_ALL_TESTS();
}
