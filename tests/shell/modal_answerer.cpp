/*
 * Polls from a timer started at construction, hands the first visible modal window to the action,
 * and at the timeout reports and rejects whatever dialog is still up.
 */
#include "shell/modal_answerer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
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
        // Set before the action runs: if the action enters an event loop, the next poll must not
        // call it a second time.
        acted_ = true;
        action_(modal);
        return;
    }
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

}  // namespace bsz
