// Answers the modal window a test opens: a modal box or dialog would otherwise block the
// test for ever. It polls for the active modal window, acts on it once, and fails the test
// when none appears in time or the window is still up long after.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QDialog;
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

namespace test {

// Runs act on the next modal dialog once it is shown, from the dialog's own event loop.
// Fails the test when none appears within a few seconds, and when act leaves the dialog
// open (it is then closed, so that the test goes on).
void WhenModalOpens(std::function<void(QDialog&)> act);

}  // namespace test
}  // namespace bsz
