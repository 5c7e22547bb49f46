// Answers the modal window a test opens: a modal box or dialog would otherwise block the
// test for ever. It polls for the active modal window, acts on it once, and fails the test
// when none appears in time or the window is still up long after.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QWidget;

namespace bsz {

class ModalAnswerer {
public:
    using Action = std::function<void(QWidget* modal)>;

    explicit ModalAnswerer(Action action, int timeoutMilliseconds = 5000);

    bool Acted() const { return acted_; }

private:
    void Poll();

    Action action_;
    int timeout_;
    bool acted_ = false;
    QElapsedTimer clock_;
    QTimer poll_;
};

}  // namespace bsz
