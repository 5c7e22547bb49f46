// The balloon and the small dialogs stand over the table, at offsets the layout gives from
// the main window's corner. They are built at the table's own size; when the table has
// grown with the window they grow by the same factor and keep their place over it.
#pragma once

#include <QPoint>

class QWidget;

namespace bsz {

class TableWidget;

// The table of the main window a window stands over; none for a window without one.
const TableWidget* TableUnder(const QWidget* mainWindow);

// The factor the table has grown by; 1 when there is no table.
double TableFactor(const QWidget* mainWindow);

// Where on the screen a window goes whose corner the layout puts this many pixels (at the
// table's own size) from the main window's corner.
QPoint OverTablePosition(const QWidget* mainWindow, QPoint offset);

// Grows a dialog built at the table's own size to the table's present size and moves it
// from the place its layout gave it to the same place over the grown table: its size, the
// place of each control, each font.
void GrowWithTable(QWidget& dialog);

}  // namespace bsz
