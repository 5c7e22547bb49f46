/*
 * Carries the window's size from one run to the next. RestoreWindowSize reads each extent on its
 * own, with a fallback, then fits the result to the screen and sets the maximised state last.
 * StoreWindowSize writes the same keys, in twips, while all sizes in between are in pixels.
 */
#include "shell/app/window_size.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <string>

#include "game/platform.h"
#include "geometry/layout.h"
#include "play/options.h"

namespace bsz {
namespace {

constexpr const char* kWindow = "Window";
// What a window manager's frame takes around a window that is not yet shown and has none:
// the borders and a title bar.
constexpr QSize kFrameRoom(16, 40);

// One stored extent in pixels: within least..most, or the fallback.
int ReadExtent(Platform& ui, const char* key, int least, int most, int fallback) {
    const std::string stored = ui.ReadSetting(kWindow, key, "");
    const std::optional<int> twips =
        ParseSettingNumber(stored, least * layout::kTwipsPerPixel, most * layout::kTwipsPerPixel);
    return twips ? *twips / layout::kTwipsPerPixel : fallback;
}

std::string TwipsText(int pixels) { return std::to_string(pixels * layout::kTwipsPerPixel); }

}  // namespace

QSize FirstRunSize(QSize own, QSize table, QSize available) {
    QSize size = own;
    // The bounded size equals the size itself only if neither direction is too large. With own 600
    // x 450, table 600 x 420 and 1600 x 1000 free, 1200 x 870 needs 1216 x 910 and is taken; 1800
    // x 1290 ends the loop.
    for (QSize next = own + table; (next + kFrameRoom).boundedTo(available) == next + kFrameRoom;
         next += table) {
        size = next;
    }
    return size;
}

void RestoreWindowSize(QMainWindow& window, Platform& ui) {
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QScreen* screen = window.screen();
    const QSize fits = screen ? screen->availableSize() : window.size();
    // Both keys must be empty: if one is stored, the other falls back to the window's own size,
    // not the grown one.
    const bool firstRun = ui.ReadSetting(kWindow, "Width", "").empty() &&
                          ui.ReadSetting(kWindow, "Height", "").empty();
    // The table's least size is its own, from which its whole steps are counted.
    const QSize own = window.size().expandedTo(least);
    const QSize fallback =
        firstRun ? FirstRunSize(own, window.centralWidget()->minimumSize(), fits) : own;
    const QSize desktop = screen ? screen->availableVirtualSize() : own;
    const QSize stored(
        ReadExtent(ui, "Width", least.width(), desktop.width(), fallback.width()),
        ReadExtent(ui, "Height", least.height(), desktop.height(), fallback.height()));
    // The least size comes last and so wins over the screen: 900 stored, 500 free and 600 least
    // gives 500, then 600.
    window.resize(stored.boundedTo(fits).expandedTo(least));
    if (ParseSettingFlag(ui.ReadSetting(kWindow, "Maximized", "False")).value_or(false)) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

void StoreWindowSize(const QWidget& window, Platform& ui) {
    const bool enlarged = window.isMaximized() || window.isFullScreen();
    const QSize normal = enlarged ? window.normalGeometry().size() : window.size();
    // With no normal size to report, the extents stored earlier stay; only the maximised flag is
    // written.
    if (!normal.isEmpty()) {
        ui.WriteSetting(kWindow, "Width", TwipsText(normal.width()));
        ui.WriteSetting(kWindow, "Height", TwipsText(normal.height()));
    }
    ui.WriteSetting(kWindow, "Maximized", window.isMaximized() ? "True" : "False");
}

}  // namespace bsz
