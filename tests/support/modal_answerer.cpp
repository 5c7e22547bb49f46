/*
 * Polls on a timer for the active modal window, since the timer still fires inside the event loop
 * of the dialog that blocks the test. ModalAnswerer acts on one window and keeps watching until
 * its timeout, while WhenModalOpens is a one-shot whose timer deletes itself. Both close a dialog
 * left open, so the blocked test can go on.
 */
#include "support/modal_answerer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace bsz {

ModalAnswerer::ModalAnswerer(Action action, int timeoutMilliseconds)
    : action_(std::move(action)), timeout_(timeoutMilliseconds) {
    clock_.start();
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!acted_ && modal != nullptr && modal->isVisible()) {
        // Polling continues after the action, and this flag keeps later ticks from acting again
        // while the window is still up.
        acted_ = true;
        action_(modal);
        return;
    }
    // The time runs from construction, not from the window's appearance.
    if (clock_.elapsed() < timeout_) {
        return;
    }
    poll_.stop();
    if (!acted_) {
        ADD_FAILURE() << "no modal window appeared within " << timeout_ << " ms";
    } else if (modal != nullptr) {
        ADD_FAILURE() << "the modal window is still up after " << timeout_ << " ms";
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
}

namespace test {

namespace {

constexpr int kPollMs = 5;
constexpr int kPatienceMs = 5000;

}  // namespace

void WhenModalOpens(std::function<void(QDialog&)> act) {
    // The timer must outlive this call, so it belongs to qApp until its own callback disposes of
    // it.
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(kPatienceMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, act = std::move(act)] {
        // A QPointer turns null if act destroys the dialog, which makes the check after act valid.
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
            if (dialog != nullptr && dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open after its answer";
                dialog->done(QDialog::Rejected);
            }
        } else if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal dialog opened";
        }
    });
    poll->start(kPollMs);
}

}  // namespace test
}  // namespace bsz
