// Answers a modal dialog in a test. A modal dialog blocks its caller until it closes, so
// the answer has to be arranged beforehand: it runs from the dialog's own event loop once
// the dialog is up.
#pragma once

#include <functional>

class QDialog;

namespace bsz::test {

// Runs act on the next modal dialog once it is shown. Fails the test when none appears
// within a few seconds, and when act leaves the dialog open (it is then closed, so that
// the test goes on).
void WhenModalOpens(std::function<void(QDialog&)> act);

}  // namespace bsz::test
