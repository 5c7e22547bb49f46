// The game log follows play with its newest line in view, unless the player has scrolled
// back to read, and tells each new line to whoever listens.
#include "shell/log/game_log.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace bsz {
namespace {

// Goes through the three states in turn: following at the bottom, held while scrolled back, and
// following again, then lines added while hidden. The panel is kept small so that 60 lines
// overflow it; without a scroll range the positions would all be 0.
TEST(GameLogTest, TheNewestLineShowsUnlessThePlayerHasScrolledBack) {
    GameLog log;
    log.resize(280, 200);
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    QSignalSpy added(&log, &GameLog::LineAdded);
    for (int i = 1; i <= 60; ++i) {
        log.Add(QStringLiteral("Line %1: somebody draws four cards, forced by you.").arg(i));
    }
    EXPECT_EQ(added.count(), 60);
    EXPECT_EQ(added.last().at(0).toString(), "Line 60: somebody draws four cards, forced by you.");
    QScrollBar* bar = log.Lines()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the lines overflow the panel";
    EXPECT_EQ(bar->value(), bar->maximum());

    // Any value below the maximum counts as scrolled back; the new line raises the maximum but
    // must leave the 3 alone.
    bar->setValue(3);
    log.Add(QStringLiteral("Line 61."));
    EXPECT_EQ(bar->value(), 3) << "the player reading back keeps his place";

    bar->setValue(bar->maximum());
    log.Add(QStringLiteral("Line 62."));
    EXPECT_EQ(bar->value(), bar->maximum()) << "back at the bottom, the log follows again";
    EXPECT_TRUE(log.Lines()->toPlainText().endsWith("Line 61.\nLine 62."));

    // The log was at the bottom when hidden, so the 18 lines added meanwhile must not leave it
    // behind when it returns.
    log.hide();
    for (int i = 63; i <= 80; ++i) {
        log.Add(QStringLiteral("Line %1: said while the log was hidden.").arg(i));
    }
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    EXPECT_EQ(bar->value(), bar->maximum()) << "shown again at its newest line";
}

}  // namespace
}  // namespace bsz
