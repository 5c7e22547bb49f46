/*
 * Polls for the active modal dialog with a timer owned by the application, so the call returns at
 * once and the caller can go on to open the dialog.
 */
#include "shell/modal_answer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace bsz::test {

namespace {

constexpr int kPollMs = 5;
constexpr int kPatienceMs = 5000;

}  // namespace

void WhenModalOpens(std::function<void(QDialog&)> act) {
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(kPatienceMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, act = std::move(act)] {
        // Guarded because act may close the dialog and have it deleted; the pointer then turns
        // null.
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            // Stopped before act runs, since an event loop inside act would let the timer fire
            // again.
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

}  // namespace bsz::test
