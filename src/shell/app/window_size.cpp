#include "shell/app/window_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "game/platform.h"
#include "geometry/layout.h"
#include "play/options.h"

namespace bsz {
namespace {

constexpr const char* kWindow = "Window";

// One stored extent in pixels: within least..most, or the fallback.
int ReadExtent(Platform& ui, const char* key, int least, int most, int fallback) {
    const std::string stored = ui.ReadSetting(kWindow, key, "");
    const std::optional<int> twips =
        ParseSettingNumber(stored, least * layout::kTwipsPerPixel, most * layout::kTwipsPerPixel);
    return twips ? *twips / layout::kTwipsPerPixel : fallback;
}

std::string TwipsText(int pixels) { return std::to_string(pixels * layout::kTwipsPerPixel); }

}  // namespace

void RestoreWindowSize(QWidget& window, Platform& ui) {
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QSize own = window.size().expandedTo(least);
    const QScreen* screen = window.screen();
    const QSize desktop = screen ? screen->availableVirtualSize() : own;
    const QSize fits = screen ? screen->availableSize() : own;
    const QSize stored(ReadExtent(ui, "Width", least.width(), desktop.width(), own.width()),
                       ReadExtent(ui, "Height", least.height(), desktop.height(), own.height()));
    window.resize(stored.boundedTo(fits).expandedTo(least));
    if (ParseSettingFlag(ui.ReadSetting(kWindow, "Maximized", "False")).value_or(false)) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

void StoreWindowSize(const QWidget& window, Platform& ui) {
    const bool enlarged = window.isMaximized() || window.isFullScreen();
    const QSize normal = enlarged ? window.normalGeometry().size() : window.size();
    if (!normal.isEmpty()) {
        ui.WriteSetting(kWindow, "Width", TwipsText(normal.width()));
        ui.WriteSetting(kWindow, "Height", TwipsText(normal.height()));
    }
    ui.WriteSetting(kWindow, "Maximized", window.isMaximized() ? "True" : "False");
}

}  // namespace bsz
