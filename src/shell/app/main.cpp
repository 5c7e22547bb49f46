#include <QApplication>

#include "resources/picture_library.h"
#include "shell/app/card_table.h"
#include "shell/app/single_copy.h"
#include "shell/drawing/table_fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimstone ZAP"));
    QApplication::setWindowIcon(bsz::AppIcon());
    bsz::RegisterFontSubstitutes();

    const bsz::SingleCopy copy(bsz::SingleCopy::DefaultLockPath());
    if (!copy.Running()) {
        bsz::SayAlreadyRunning();
        return 1;
    }
    bsz::CardTable table;
    table.show();
    return QApplication::exec();
}
