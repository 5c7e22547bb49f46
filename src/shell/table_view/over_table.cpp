#include "shell/table_view/over_table.h"

#include <QFont>
#include <QWidget>
#include <cmath>

#include "shell/table_view/table_widget.h"

namespace bsz {
namespace {

int Grown(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }

QRect Grown(const QRect& rect, double factor) {
    const QPoint from(Grown(rect.left(), factor), Grown(rect.top(), factor));
    const QPoint to(Grown(rect.left() + rect.width(), factor),
                    Grown(rect.top() + rect.height(), factor));
    return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

void GrowFont(QWidget& widget, double factor) {
    QFont font = widget.font();
    if (font.pixelSize() > 0) {
        font.setPixelSize(Grown(font.pixelSize(), factor));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    widget.setFont(font);
}

}  // namespace

const TableWidget* TableUnder(const QWidget* mainWindow) {
    return mainWindow ? mainWindow->window()->findChild<const TableWidget*>() : nullptr;
}

double TableFactor(const QWidget* mainWindow) {
    const TableWidget* table = TableUnder(mainWindow);
    return table ? table->Scale().Factor() : 1.0;
}

QPoint OverTablePosition(const QWidget* mainWindow, QPoint offset) {
    if (mainWindow == nullptr) {
        return offset;
    }
    const QWidget* window = mainWindow->window();
    const QPoint corner = window->frameGeometry().topLeft();
    const TableWidget* table = TableUnder(mainWindow);
    if (table == nullptr) {
        return corner + offset;
    }
    // The offsets were measured with the table straight under the title and menu bars; the
    // table may stand further right in the window, beside other panels.
    const QPoint frameToClient = window->geometry().topLeft() - corner;
    const QPoint tableInWindow = table->mapTo(window, QPoint(0, 0));
    const QPointF onTable = offset - frameToClient - QPoint(0, tableInWindow.y());
    const QPointF inTable = table->Scale().ToWidget(onTable);
    return window->geometry().topLeft() + tableInWindow + inTable.toPoint();
}

void GrowWithTable(QWidget& dialog) {
    QWidget* mainWindow = dialog.parentWidget();
    if (TableUnder(mainWindow) == nullptr) {
        return;
    }
    const double factor = TableFactor(mainWindow);
    const QPoint offset = dialog.pos() - mainWindow->window()->frameGeometry().topLeft();
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setGeometry(Grown(control->geometry(), factor));
    }
    // A control's own font grows on its own, and so does one that a style sheet has fixed
    // from the dialog's font; the others follow the dialog's.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (control->testAttribute(Qt::WA_SetFont) || !control->styleSheet().isEmpty()) {
            GrowFont(*control, factor);
        }
    }
    GrowFont(dialog, factor);
    dialog.setFixedSize(Grown(dialog.width(), factor), Grown(dialog.height(), factor));
    dialog.move(OverTablePosition(mainWindow, offset));
}

}  // namespace bsz
