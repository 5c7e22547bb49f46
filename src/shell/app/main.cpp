#include <QApplication>

#include "resources/picture_library.h"
#include "shell/app/card_table.h"
#include "shell/drawing/table_fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimstone ZAP"));
    QApplication::setWindowIcon(bsz::AppIcon());
    bsz::RegisterFontSubstitutes();

    bsz::CardTable table;
    table.show();
    return QApplication::exec();
}
