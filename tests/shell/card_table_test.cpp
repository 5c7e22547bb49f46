/*
 * Checks the main window as it starts, then the table widget on its own over a ControlsModel. The
 * model decides what is shown and what can be clicked, and the user's input comes back as signals,
 * which the tests count with spies. Clicks follow a change to the model at once, whereas the
 * scroll bars take it up at Refresh.
 */
#include "shell/card_table.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "table/layout.h"
#include "table/table_widget.h"

namespace bsz {
namespace {

// Gives the middle of a rectangle laid out in twips as a widget pixel, so that a click lands well
// inside the control whatever rounding does to its edges.
QPoint PixelOf(const layout::Rect& r) {
    return {(r.Left + r.Width / 2) / layout::kTwipsPerPixel,
            (r.Top + r.Height / 2) / layout::kTwipsPerPixel};
}

TEST(CardTableTest, StartsAsAnEmptyGreenTable) {
    CardTable window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Brimstone ZAP!");
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.Table()->size(), QSize(640, 442));

    const QImage table = window.Table()->grab().toImage();
    for (const QPoint p : {QPoint(5, 5), QPoint(320, 221), QPoint(635, 437)}) {
        // The grabbed image is in device pixels, so the point is scaled by the ratio before it is
        // read.
        EXPECT_EQ(table.pixelColor(p * table.devicePixelRatio()), QColor(0, 128, 0));
    }
    for (int slot = 0; slot <= 7; ++slot) {
        EXPECT_FALSE(window.Table()->CardScroller(slot)->isVisible());
    }
    EXPECT_FALSE(window.Table()->SortCardsButton()->isVisible());
    EXPECT_EQ(window.State().Cards[209].DrawValue, '8') << "the catalog is built at start-up";
}

// Runs the widget without the game around it; each test sets the model's fields directly.
class TableWidgetTest : public ::testing::Test {
protected:
    TableWidgetTest() : table(controls) {
        table.resize(table.sizeHint());
        table.show();
    }
    // Declared before the table, which is built on it: members are made in this order and
    // destroyed in reverse, so the model outlives the widget.
    ControlsModel controls;
    TableWidget table;
};

TEST_F(TableWidgetTest, DoubleClicksReachTheControlUnderThePointer) {
    QSignalSpy boxes(&table, &TableWidget::DisplayDoubleClicked);
    QSignalSpy drawPile(&table, &TableWidget::DrawPileDoubleClicked);
    QSignalSpy playPile(&table, &TableWidget::PlayPileDoubleClicked);

    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::CardBoxRect(3, 4)));
    EXPECT_EQ(boxes.count(), 0) << "a hidden box takes no clicks";

    controls.Display(34).Visible = true;
    controls.DrawPile.Visible = true;
    controls.PlayPile.Visible = true;
    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::CardBoxRect(3, 4)));
    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::kDrawPile));
    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::kPlayPile));
    // Stops the test here if nothing was reported, as the next line reads the first signal.
    ASSERT_EQ(boxes.count(), 1);
    // The signal carries the box's index in the model: the one laid out at (3, 4) is Display(34).
    EXPECT_EQ(boxes.at(0).at(0).toInt(), 34);
    EXPECT_EQ(drawPile.count(), 1);
    EXPECT_EQ(playPile.count(), 1);
}

TEST_F(TableWidgetTest, TheScoreSheetLiesOverThePilesAndTakesTheClick) {
    QSignalSpy scores(&table, &TableWidget::ScoresClicked);
    QSignalSpy playPile(&table, &TableWidget::PlayPileDoubleClicked);
    controls.PlayPile.Visible = true;
    controls.Scores.Visible = true;
    QTest::mouseClick(&table, Qt::LeftButton, {}, PixelOf(layout::kScores));
    QTest::mouseDClick(&table, Qt::LeftButton, {}, PixelOf(layout::kPlayPile));
    // One signal comes from the click and at least one from the double click, which also sends
    // ordinary presses; how many it adds is left open.
    EXPECT_GE(scores.count(), 2);
    EXPECT_EQ(playPile.count(), 0);
}

TEST_F(TableWidgetTest, ScrollBarsFollowTheModelAndReportTheUser) {
    controls.CardScroller[2] = {true, 1, 3, 2};
    // Carries the model's values over to the real bar; the expectations below rely on it.
    table.Refresh();
    QScrollBar* bar = table.CardScroller(2);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(bar->geometry(), QRect(464 + 144, 160 + 24, 18, 97));

    QSignalSpy moved(&table, &TableWidget::CardScrollerMoved);
    // Stands for the user dragging the bar: the signal names slot 2, and the new value is written
    // back to the model.
    bar->setValue(3);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 2);
    EXPECT_EQ(controls.CardScroller[2].Value, 3);

    controls.CardScroller[2].Value = 1;
    table.Refresh();
    // The count is still the 1 from the user's move. Setting a bar's value normally emits a
    // change, so Refresh has to keep its own updates from being taken for scrolling.
    EXPECT_EQ(moved.count(), 1) << "the model's own change is not reported back";
}

}  // namespace
}  // namespace bsz
