/*
 * Turns a signal into a plain call on the main loop through a socket pair. The constructor makes
 * the pair and its notifier before it installs the handler, so the handler has somewhere to write
 * from its first run. The pair is shared by the whole process, so only one DesktopEnd may live at
 * a time.
 */
#include "shell/app/desktop_end.h"

#include <utility>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace bsz {
namespace {

#ifdef Q_OS_UNIX
// The pipe's two ends: the handler writes to the first, the main loop reads the second.
int ends[2] = {-1, -1};

extern "C" void HandleEndSignal(int) {
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(ends[0], &byte, 1);
    errno = saved;
}
#endif

}  // namespace

DesktopEnd::DesktopEnd(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(ends[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        notifier_->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(ends[1], &byte, 1);
        end_();
    });
    struct sigaction action {};
    action.sa_handler = HandleEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
#endif
}

DesktopEnd::~DesktopEnd() {
#ifdef Q_OS_UNIX
    if (notifier_) {
        // The handler goes first, since a signal after the close would write to a descriptor that
        // is gone.
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        notifier_.reset();
        ::close(ends[0]);
        ::close(ends[1]);
        ends[0] = ends[1] = -1;
    }
#endif
}

}  // namespace bsz
