#include "shell/dialogs/dialog_frame.h"

#include <QDialog>
#include <QPalette>

#include "shell/drawing/table_fonts.h"

namespace bsz {

namespace {}  // namespace

void SetUpDialog(QDialog& dialog, const DialogDesign& design) {
    const bool titled = design.Caption[0] != '\0';
    // No close, minimise or maximise button: the dialog's own buttons are the only way out.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if (titled) {
        flags |= Qt::WindowTitleHint;
    }
    dialog.setWindowFlags(flags);
    dialog.setWindowTitle(QString::fromUtf8(design.Caption));
    dialog.setFixedSize(Pixels(design.Width), Pixels(design.Height));
    dialog.setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    if (design.WindowBackground) {
        QPalette palette = dialog.palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        dialog.setPalette(palette);
    }
    if (design.ArrowPointer) {
        dialog.setCursor(Qt::ArrowCursor);
    }

    // Moved before it is first shown, a window's position is its frame's.
    if (QWidget* main = dialog.parentWidget()) {
        const QPoint corner = main->window()->frameGeometry().topLeft();
        dialog.move(corner + QPoint(Pixels(design.LeftOffset), Pixels(design.TopOffset)));
    }
}

}  // namespace bsz
