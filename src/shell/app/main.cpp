/*
 * Starts the program: the lock is taken before the window is built, so a second copy shows its
 * message and leaves with exit code 1 without ever making a CardTable.
 */
#include <QApplication>

#include "resources/picture_library.h"
#include "shell/app/card_table.h"
#include "shell/app/desktop_end.h"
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
    // Heard from here on; the window, once it is up, ends the game as Quit does.
    bsz::CardTable* window = nullptr;
    bool endAsked = false;
    const bsz::DesktopEnd desktopEnd([&window, &endAsked] {
        if (window != nullptr) {
            window->Quit(bsz::QuitAsked::ByTheDesktop);
        }
        endAsked = true;
    });
    bsz::CardTable table;
    window = &table;
    // An end heard while the constructor was still running found no window and left only this
    // flag, so it is acted on here.
    if (endAsked) {
        table.Quit(bsz::QuitAsked::ByTheDesktop);
    }
    table.show();
    return QApplication::exec();
}
