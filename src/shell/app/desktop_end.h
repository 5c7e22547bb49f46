// The desktop ending the game: a logout, a shutdown or a plain kill sends SIGTERM or SIGHUP,
// and the game then ends as Quit ends it, with the options and the record written. The
// signal's handler only writes a byte to a pipe; the main loop hears it and quits, for
// nothing else may safely be done inside a handler.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace bsz {

class DesktopEnd : public QObject {
    Q_OBJECT

public:
    // Calls end from the main loop when the desktop ends the program; on systems without
    // these signals it does nothing.
    explicit DesktopEnd(std::function<void()> end, QObject* parent = nullptr);
    ~DesktopEnd() override;
    DesktopEnd(const DesktopEnd&) = delete;
    DesktopEnd& operator=(const DesktopEnd&) = delete;

private:
    std::function<void()> end_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace bsz
