// The table grows with its window: what is painted, what a double-click reaches, and the
// real widgets on and over the table all follow one mapping; the window's size is kept
// between runs.
#include "shell/table_view/table_scale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>

#include "geometry/display_index.h"
#include "geometry/layout.h"
#include "resources/picture_library.h"
#include "shell/app/card_table.h"
#include "shell/table_view/table_widget.h"
#include "support/modal_answerer.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

struct FitCase {
    QSize widget;
    qreal factor;
    QPointF offset;
};

TEST(TableScaleTest, TheTableFillsTheWidgetAsFarAsItsShapeAllowsAndStandsInTheMiddle) {
    const FitCase cases[] = {
        {{640, 442}, 1.0, {0, 0}},
        {{1280, 884}, 2.0, {0, 0}},
        {{1600, 884}, 2.0, {160, 0}},  // wider than the table: green left and right
        {{960, 1200}, 1.5, {0, 268}},  // taller: green above and below
        {{1920, 1041}, 1041 / 442.0, {206, 0}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.widget.width() << " x " << c.widget.height());
        const TableScale scale = TableScale::Fitting(c.widget);
        EXPECT_DOUBLE_EQ(scale.Factor(), c.factor);
        EXPECT_EQ(scale.Offset(), c.offset);
    }
}

TEST(TableScaleTest, APointInTheMarginIsOffTheTable) {
    const TableScale scale = TableScale::Fitting({1600, 884});
    EXPECT_LT(scale.ToTwips({159.5, 300}).x(), 0) << "left of the table";
    EXPECT_GE(scale.ToTwips({1441, 300}).x(), layout::kWindowWidth) << "right of it";
    EXPECT_EQ(scale.TwipUnder({160, 0}), QPoint(0, 0));
    EXPECT_EQ(scale.TwipUnder({159.9, 0}).x(), -1) << "rounded down, off the table";
    EXPECT_EQ(scale.FromTwips(scale.ToTwips({700.5, 300.25})), QPointF(700.5, 300.25));
}

QPoint CentreOf(const QRect& r) { return r.topLeft() + QPoint(r.width() / 2, r.height() / 2); }

// The table widget alone, at sizes of every shape.
class GrownTableTest : public ::testing::TestWithParam<QSize> {
protected:
    GrownTableTest() : table(controls, state) {
        table.resize(GetParam());
        table.show();
    }
    QRect OnWidget(const layout::Rect& twips) const { return table.Scale().ToWidget(twips); }

    ControlsModel controls;
    TableState state;
    TableWidget table;
};

TEST_P(GrownTableTest, ADoubleClickReachesTheControlDrawnUnderThePointer) {
    controls.Display(34).Visible = true;
    controls.Display(34).Picture = kCardBackPicture;
    controls.DrawPile.Visible = true;
    controls.DrawPile.Look = DrawPileLook::CardBack;
    const QRect box = OnWidget(layout::CardBoxRect(3, 4));
    const QRect pile = OnWidget(layout::kDrawPile);

    const QImage shown = table.grab().toImage();
    const QColor green(0, 128, 0);
    const qreal ratio = shown.devicePixelRatio();
    EXPECT_NE(shown.pixelColor(CentreOf(box) * ratio), green) << "the card is drawn there";
    EXPECT_NE(shown.pixelColor(CentreOf(pile) * ratio), green);
    EXPECT_EQ(shown.pixelColor(QPoint(1, 1) * ratio), green);

    QSignalSpy boxes(&table, &TableWidget::DisplayDoubleClicked);
    QSignalSpy drawPile(&table, &TableWidget::DrawPileDoubleClicked);
    for (const QPoint corner : {box.topLeft(), box.bottomRight()}) {
        QTest::mouseDClick(&table, Qt::LeftButton, {}, corner);
    }
    QTest::mouseDClick(&table, Qt::LeftButton, {}, CentreOf(pile));
    // Just outside the box: right of it, and below it in the gap to the next row.
    QTest::mouseDClick(&table, Qt::LeftButton, {}, box.topRight() + QPoint(2, 0));
    QTest::mouseDClick(&table, Qt::LeftButton, {}, box.bottomLeft() + QPoint(0, 2));
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(drawPile.count(), 1);
}

TEST_P(GrownTableTest, TheRealWidgetsStandWhereTheTableDrawsTheirPlaces) {
    const qreal factor = table.Scale().Factor();
    for (int slot = 0; slot <= kLastSlot; ++slot) {
        const QRect bar = table.CardScroller(slot)->geometry();
        EXPECT_EQ(bar, OnWidget(layout::CardScrollerRect(slot))) << "slot " << slot;
    }
    const QRect counter = OnWidget(layout::HowManyRect(2));
    const QRect bar = table.CardScroller(2)->geometry();
    EXPECT_EQ(bar.left(), counter.left()) << "the bar stays under its counter";
    EXPECT_NEAR(bar.width(), 18 * factor, 1);
    EXPECT_NEAR(bar.height(), 97 * factor, 1);

    QPushButton* sort = table.SortCardsButton();
    EXPECT_EQ(sort->geometry(), OnWidget(layout::kSortCardsButton));
    EXPECT_NEAR(sort->font().pixelSize(), 13 * factor, 1) << "its caption grows with it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrownTableTest,
                         testing::Values(QSize(640, 442), QSize(1280, 884), QSize(1600, 884),
                                         QSize(960, 1200), QSize(1111, 777)));

void ClearSettings() { QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ")).clear(); }

// Where a window stands, measured from the table's own top left corner on the screen.
QPoint FromTable(const CardTable& window, const QWidget& over) {
    return over.frameGeometry().topLeft() - window.Table()->mapToGlobal(QPoint(0, 0));
}

struct Sighting {
    QPoint at;
    QSize size;
    QRect part;  // the face of a balloon, a button of a dialog
    int fontPixels = 0;
};

Sighting SeeBalloon(CardTable& window) {
    Sighting seen;
    QTimer::singleShot(30, [&] {
        QWidget* balloon = test::StandingBalloon();
        ASSERT_NE(balloon, nullptr);
        seen = {FromTable(window, *balloon), balloon->size(),
                balloon->findChild<QWidget*>(QStringLiteral("Face"))->geometry(),
                balloon->findChild<QLabel*>(QStringLiteral("Outburst"))->font().pixelSize()};
    });
    window.Context().Ui.ShowBalloon({1, 3000, 2000, 3, "Hold on...", 100});
    return seen;
}

// A dialog as it opens, with one of its buttons.
Sighting SeeDialog(CardTable& window, const char* button, const std::function<void()>& open) {
    Sighting seen;
    test::WhenModalOpens([&](QDialog& dialog) {
        auto* pressed = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
        seen = {FromTable(window, dialog), dialog.size(), pressed->geometry(),
                QFontInfo(pressed->font()).pixelSize()};
        QTest::mouseClick(pressed, Qt::LeftButton);
    });
    open();
    return seen;
}

// The dialog of the number of opponents, and the colours' dialog whose buttons carry a
// style sheet of their own.
std::array<Sighting, 3> SeeAll(CardTable& window) {
    Platform& ui = window.Context().Ui;
    return {SeeBalloon(window), SeeDialog(window, "Okay", [&] { ui.PickNumber(3); }),
            SeeDialog(window, "PickColor1", [&] { ui.NewColor('R'); })};
}

// Each number of the grown one is the small one's grown by the factor, to within the pixel
// that rounding may take.
void ExpectGrownBy(double factor, const Sighting& small, const Sighting& grown) {
    const auto near = [factor](int from, int to) { EXPECT_NEAR(to, from * factor, 1); };
    near(small.at.x(), grown.at.x());
    near(small.at.y(), grown.at.y());
    near(small.size.width(), grown.size.width());
    EXPECT_GE(grown.size.height(), small.size.height() * factor - 1);
    near(small.part.left(), grown.part.left());
    near(small.part.top(), grown.part.top());
    near(small.part.width(), grown.part.width());
    near(small.part.height(), grown.part.height());
    near(small.fontPixels, grown.fontPixels);
}

TEST(GrownWindowTest, BalloonsAndDialogsGrowWithTheTableAndKeepTheirPlaceOverIt) {
    ClearSettings();
    CardTable window([] {});
    // The test's screen is 800 x 600: the grown window must still fit on it, or the balloon
    // would rightly be moved back onto the screen.
    window.move(0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::array<Sighting, 3> small = SeeAll(window);

    window.resize(window.size() + QSize(160, 111));
    QTest::qWait(20);
    ASSERT_EQ(window.Table()->size(), QSize(800, 553));
    ASSERT_EQ(window.Table()->Scale().Factor(), 1.25);
    const std::array<Sighting, 3> grown = SeeAll(window);

    // Taller only: the table keeps its size and stands lower, green above and below.
    window.resize(window.size() + QSize(-160, 100 - 111));
    QTest::qWait(20);
    ASSERT_EQ(window.Table()->size(), QSize(640, 542));
    const std::array<Sighting, 3> lower = SeeAll(window);

    for (size_t i = 0; i < small.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectGrownBy(1.25, small[i], grown[i]);
        EXPECT_EQ(lower[i].at, small[i].at + QPoint(0, 50));
        EXPECT_EQ(lower[i].size, small[i].size);
    }
    ClearSettings();
}

struct StoredSize {
    const char* width;
    const char* height;
    const char* maximized;
    QSize expected;  // an empty extent: the window's own
    bool expectMaximized;
};

// The test's screen, 800 x 600, is narrower than the table with the log beside it: these
// windows keep the log hidden, which is also how the size must come back when it was.
void StoreLogHidden(QSettings& stored) {
    stored.setValue(QStringLiteral("Settings/ShowLog"), QStringLiteral("False"));
}

TEST(GrownWindowTest, TheSizeLeftLastTimeComesBackAndADamagedOneIsIgnoredKeyByKey) {
    ClearSettings();
    {
        QSettings stored(QStringLiteral("BSZ"), QStringLiteral("BSZ"));
        StoreLogHidden(stored);
    }
    const QSize own = CardTable([] {}).size();
    ASSERT_EQ(own.width(), 640);
    const StoredSize cases[] = {
        {"11250", "7800", "False", {750, 520}, false},
        {"11250", "tall", "maybe", {750, 0}, false},
        {"wide", "7800", "", {0, 520}, false},
        {"7500", "3000", "False", {0, 0}, false},  // smaller than the table
        {"99999999", "-7800", "False", {0, 0}, false},
        {"1e9", "7800.5", "False", {0, 0}, false},
        {"", "", "True", {0, 0}, true},
    };
    for (const StoredSize& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.maximized);
        {
            QSettings stored(QStringLiteral("BSZ"), QStringLiteral("BSZ"));
            stored.clear();
            StoreLogHidden(stored);
            stored.setValue(QStringLiteral("Window/Width"), QString::fromLatin1(c.width));
            stored.setValue(QStringLiteral("Window/Height"), QString::fromLatin1(c.height));
            stored.setValue(QStringLiteral("Window/Maximized"), QString::fromLatin1(c.maximized));
        }
        CardTable window([] {});
        const QSize expected(c.expected.width() ? c.expected.width() : own.width(),
                             c.expected.height() ? c.expected.height() : own.height());
        EXPECT_EQ(window.size(), expected);
        EXPECT_EQ(window.windowState().testFlag(Qt::WindowMaximized), c.expectMaximized);
    }
    ClearSettings();
}

TEST(GrownWindowTest, QuitStoresTheSizeAndPlaceOfTheWindowAndWhetherItIsMaximised) {
    ClearSettings();
    const auto stored = [](const char* key) {
        return QSettings(QStringLiteral("BSZ"), QStringLiteral("BSZ"))
            .value(QStringLiteral("Window/") + QLatin1String(key))
            .toString();
    };
    {
        QSettings settings(QStringLiteral("BSZ"), QStringLiteral("BSZ"));
        StoreLogHidden(settings);
    }
    CardTable window([] {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(700, 500);
    window.move(60, 40);
    QTest::qWait(20);
    window.Quit();
    EXPECT_EQ(stored("Width"), "10500");
    EXPECT_EQ(stored("Height"), "7500");
    EXPECT_EQ(stored("Left"), "900");
    EXPECT_EQ(stored("Top"), "600");
    EXPECT_EQ(stored("Maximized"), "False");

    window.showMaximized();
    QTest::qWait(20);
    ASSERT_EQ(window.pos(), QPoint(0, 0));
    window.Quit();
    EXPECT_EQ(stored("Width"), "10500") << "the size it goes back to, not the screen's";
    EXPECT_EQ(stored("Left"), "900") << "the place it goes back to, not the screen's corner";
    EXPECT_EQ(stored("Top"), "600");
    EXPECT_EQ(stored("Maximized"), "True");

    CardTable again([] {});
    EXPECT_EQ(again.size(), QSize(700, 500));
    EXPECT_TRUE(again.windowState().testFlag(Qt::WindowMaximized));
    ClearSettings();
}

}  // namespace
}  // namespace bsz
