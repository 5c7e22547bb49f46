// The main window's size between runs, kept beside its stored position in the section
// "Window" under keys of our own: "Width" and "Height" of the window's inside (menus and
// table) in twips, as the position is, and "Maximized". The table's own size is the least
// the window opens at; a stored size that is smaller, that no screen of the desktop could
// show, or that is no number gives the window its own size again, key by key.
#pragma once

#include <QSize>

class QMainWindow;
class QWidget;

namespace bsz {

class Platform;

// Sizes the window as it was left, before it is first shown: a size larger than the screen
// it opens on is cut to that screen, and a window left maximised opens maximised. On a
// first run, with no size stored, it opens at FirstRunSize on the screen it opens on.
void RestoreWindowSize(QMainWindow& window, Platform& ui);

// Writes the size the window has when it is neither maximised nor full screen, and whether
// it is maximised.
void StoreWindowSize(const QWidget& window, Platform& ui);

// The window of own size (the table at its own size, with menus and log) grown by the
// largest whole step of the table's scale that, with room for the window's frame, still fits
// the free area of the screen: 2 on a 1600 x 1000 screen, 1 (own) on a small one.
QSize FirstRunSize(QSize own, QSize table, QSize available);

}  // namespace bsz
