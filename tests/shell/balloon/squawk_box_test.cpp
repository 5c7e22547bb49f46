/*
 * Checks the timed balloon an opponent speaks in: where it stands, what it shows, how long it
 * stays and how it grows with the table. ShowSquawkBox comes back once the balloon has gone, so a
 * look at it must come from a timer started before the call. BalloonWatcher polls for the balloon,
 * ShowAndWatch copies what it finds into a Sighting, and the expectations then run on that copy.
 * The widget tests share a shown main window; the last test calls PlaceBalloon directly, in twips
 * and without a window.
 */
#include "shell/balloon/squawk_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <functional>

#include "cards/controls_model.h"
#include "geometry/display_index.h"
#include "geometry/layout.h"
#include "geometry/seating.h"
#include "resources/picture_library.h"
#include "shell/balloon/balloon_place.h"
#include "shell/table_view/table_widget.h"
#include "support/table_driver.h"

namespace bsz {
namespace {

// What a test saw of the balloon while it stood.
struct Sighting {
    bool visible = false;
    bool stillUpAfterInput = false;
    // Starts at the failing value, as the two flags above do, so a look that never ran cannot pass
    // for a good one.
    bool blocksTheWindow = true;
    QRect frame;
    QString line;
    QString speaker;
    QRect speakerRect;
    int textPixels = 0;
    QRect lineRect;
    // The height the label asks for at the width it was given; a lineRect lower than this would
    // cut words off.
    int lineHeightNeeded = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    QImage face;
};

// Runs look on the balloon once it stands.
class BalloonWatcher {
public:
    // The timer fires inside the event loop that runs while ShowSquawkBox waits, so the watcher
    // must be built before that call and outlive it.
    explicit BalloonWatcher(std::function<void(QWidget*)> look) : look_(std::move(look)) {
        poll_.setInterval(kPollMilliseconds);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QWidget* box = test::StandingBalloon()) {
                // Stopped before look_ runs: a look may spin the event loop itself, as the resize
                // test does with qWait, and a live timer would then call it a second time.
                poll_.stop();
                acted_ = true;
                look_(box);
            }
        });
        poll_.start();
    }
    bool Acted() const { return acted_; }

private:
    static constexpr int kPollMilliseconds = 5;
    std::function<void(QWidget*)> look_;
    bool acted_ = false;
    QTimer poll_;
};

// Shows the balloon, looks at it, clicks it and presses keys at it; returns how long
// the call took in milliseconds.
qint64 ShowAndWatch(QWidget* mainWindow, const BalloonRequest& balloon, Sighting& seen,
                    const QString& speaker = QStringLiteral("Big Zed")) {
    BalloonWatcher answerer([&](QWidget* box) {
        // The readings come before the clicks and keys below, so they show the balloon as it first
        // stood.
        seen.visible = box->isVisible();
        seen.blocksTheWindow = QApplication::activeModalWidget() != nullptr;
        seen.frame = box->frameGeometry();
        seen.cursor = box->cursor().shape();
        auto* outburst = box->findChild<QLabel*>(QStringLiteral("Outburst"));
        // A missing label leaves the defaults in the Sighting, and the caller's expectations then
        // fail instead of a null pointer being read.
        if (outburst != nullptr) {
            seen.line = outburst->text();
            seen.lineRect = outburst->geometry();
            seen.lineHeightNeeded = outburst->heightForWidth(outburst->width());
            // QFontInfo gives the size of the font really in use, in pixels, even where the font
            // was asked for in points.
            seen.textPixels = QFontInfo(outburst->font()).pixelSize();
        }
        if (auto* name = box->findChild<QLabel*>(QStringLiteral("Speaker"))) {
            seen.speaker = name->text();
            seen.speakerRect = name->geometry();
        }
        if (QWidget* face = box->findChild<QWidget*>(QStringLiteral("Face"))) {
            // Brought to the format of NearestPersona's reference pictures, so that the two
            // compare channel by channel.
            seen.face = face->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
            QTest::keyClick(box, key);
        }
        // Read straight after the input and long before the time is up, so false means that a
        // click or key closed the balloon.
        seen.stillUpAfterInput = box->isVisible();
    });
    // The clock spans the whole call, building the balloon included, so it can prove a shortest
    // time but no exact one.
    QElapsedTimer clock;
    clock.start();
    ShowSquawkBox(mainWindow, balloon, speaker);
    const qint64 elapsed = clock.elapsed();
    EXPECT_TRUE(answerer.Acted());
    EXPECT_EQ(test::StandingBalloon(), nullptr) << "the balloon has gone";
    return elapsed;
}

// The persona whose face, painted on the balloon's background, is nearest the image.
int NearestPersona(const QImage& face, const QColor& background) {
    // Adds up the differences in red, green and blue over all pixels: (10, 20, 30) against (13,
    // 20, 25) adds 3 + 0 + 5 = 8. The smallest sum wins, and on a tie the lower persona number
    // stays. A nearest match is used so that small differences in drawing do not matter.
    int best = 0;
    // Below zero means that nothing has been compared yet; a real sum is never negative.
    qint64 bestDistance = -1;
    for (int persona = kFirstPersonaPicture; persona <= kLastPersonaPicture; ++persona) {
        QImage reference(face.size(), QImage::Format_RGB32);
        reference.fill(background);
        {
            // The block ends the painter before the reference's pixels are read.
            QPainter painter(&reference);
            PaintPicture(painter, QRectF(reference.rect()), persona);
        }
        qint64 distance = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                const QRgb a = face.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                distance += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                            std::abs(qBlue(a) - qBlue(b));
            }
        }
        if (bestDistance < 0 || distance < bestDistance) {
            best = persona;
            bestDistance = distance;
        }
    }
    return best;
}

// Gives each test a window of known size, already exposed, because the balloon's place is measured
// from it in screen coordinates.
class SquawkBoxTest : public ::testing::Test {
protected:
    SquawkBoxTest() {
        mainWindow.resize(640, 480);
        mainWindow.move(100, 80);
        mainWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    }
    QWidget mainWindow;
};

TEST_F(SquawkBoxTest, StandsBesideTheSeatWithFaceAndLineUntilItsTimeIsUp) {
    Sighting seen;
    const qint64 elapsed =
        ShowAndWatch(&mainWindow, {2, 6140, 3000, 3, "I'm not <b>x</b>!", 150, 2}, seen);

    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.stillUpAfterInput) << "clicks and keys do not close it early";
    EXPECT_FALSE(seen.blocksTheWindow) << "the menus and the close button stay live";
    // Ten milliseconds of grace, since a timer may fire slightly early.
    EXPECT_GE(elapsed, 150 - 10) << "it stands for the time it was given";
    // The request's 6140 and 3000 are twips; at 15 to the pixel they make 409 and 200, fractions
    // dropped, counted from the window's corner as there is no table in it.
    EXPECT_EQ(seen.frame.topLeft(), mainWindow.frameGeometry().topLeft() + QPoint(409, 200));
    EXPECT_EQ(seen.frame.size(), QSize(233, 42)) << "the face's full height inside the border";
    EXPECT_EQ(seen.line, "I'm not <b>x</b>!");
    EXPECT_EQ(seen.speaker, "Big Zed:") << "the name heads the line";
    EXPECT_LE(seen.speakerRect.bottom(), seen.lineRect.top());
    EXPECT_EQ(seen.cursor, Qt::ForbiddenCursor);
    // Must hold before the faces are compared: with an empty image every sum would be 0 and the
    // first persona would win.
    ASSERT_EQ(seen.face.size(), QSize(33, 33));
    EXPECT_EQ(NearestPersona(seen.face, mainWindow.palette().color(QPalette::Base)), 3);
}

TEST_F(SquawkBoxTest, ALongLineGrowsTheBalloonToShowEveryWord) {
    const std::string line =
        "Thank you, sir, may I have another ... and another, and another, and yet another "
        "one after that, until the whole deck is mine to hold.";
    Sighting seen;
    ShowAndWatch(&mainWindow, {5, 140, 840, 8, line, 50, 5}, seen);
    EXPECT_EQ(seen.line.toStdString(), line);
    // The width stays that of a one-line balloon, so the extra words can only add height.
    EXPECT_EQ(seen.frame.width(), 233);
    EXPECT_GT(seen.frame.height(), 42);
    EXPECT_GE(seen.lineRect.height(), seen.lineHeightNeeded);
    // The balloon's last pixel row is height - 1, and the line has to end above it.
    EXPECT_LT(seen.lineRect.bottom(), seen.frame.height() - 1) << "inside the border";
}

TEST_F(SquawkBoxTest, AnEmptyLineClosesAtOnce) {
    // A balloon with no time of its own would otherwise stand for ever.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the balloon did not close itself";
        if (auto* box = qobject_cast<QDialog*>(test::StandingBalloon())) {
            box->reject();
        }
    });
    // Runs in the same event loop as the balloon; closing it after three seconds turns an endless
    // wait into a failed test.
    guard.start(3000);
    ShowSquawkBox(&mainWindow, {1, 6140, 5160, 1, "", 0, 1}, QStringLiteral("Big Zed"));
    // A single-shot timer goes inactive when it fires, so an active one shows that the call came
    // back within the three seconds.
    EXPECT_TRUE(guard.isActive());
}

TEST_F(SquawkBoxTest, OverTheTableItStandsOnTheTableAndOffTheSpeakersCards) {
    // The right-hand seat's spot puts the balloon over the seat's own cards and past the
    // table's right edge.
    ControlsModel controls;
    const TableState state;
    TableWidget table(controls, state, &mainWindow);
    table.setGeometry(0, 20, 640, 442);
    table.show();
    Sighting seen;
    // The spot starts at pixel 409 and the balloon is 233 wide, so left alone it would end at 642,
    // two past the table's 640.
    ShowAndWatch(&mainWindow, {2, 6140, 3000, 3, "Take that!", 50, 2}, seen);
    const QRect onScreen(table.mapToGlobal(QPoint(0, 0)), table.size());
    EXPECT_TRUE(onScreen.contains(seen.frame)) << "wholly on the table";
    const QRect area = SpeakerArea(2);
    const int twips = layout::kTwipsPerPixel;
    // SpeakerArea answers in twips from the table's corner, while the frame is in screen pixels:
    // the area is scaled first, then moved to the table's place on the screen.
    const QRect cards(area.topLeft() / twips, area.size() / twips);
    EXPECT_FALSE(seen.frame.intersects(cards.translated(onScreen.topLeft())));
}

// A table grown to twice its size, as a larger window grows it, grows the balloon's
// words alike, the name's with them: a balloon that comes after the resize, and one that
// stands through it.
TEST_F(SquawkBoxTest, ItsWordsGrowWithTheTable) {
    ControlsModel controls;
    const TableState state;
    TableWidget table(controls, state, &mainWindow);
    table.setGeometry(0, 20, 640, 442);
    table.show();
    const BalloonRequest balloon{2, 6140, 3000, 3, "Take that!", 30, 2};
    Sighting small;
    // Must be measured before anything grows, as both cases below are compared with it.
    ShowAndWatch(&mainWindow, balloon, small);
    const auto grow = [&] {
        mainWindow.resize(1280, 904);
        table.setGeometry(0, 20, 1280, 884);
    };
    const auto expectGrown = [&small](const Sighting& large) {
        EXPECT_EQ(large.frame.width(), 2 * small.frame.width());
        // Font sizes are whole pixels, so doubling may be one off through rounding; the name's
        // height gets two.
        EXPECT_NEAR(large.textPixels, 2 * small.textPixels, 1);
        EXPECT_NEAR(large.speakerRect.height(), 2 * small.speakerRect.height(), 2);
        EXPECT_EQ(large.speaker, small.speaker);
    };
    {
        SCOPED_TRACE("standing through the resize");
        Sighting large;
        BalloonWatcher watcher([&](QWidget* box) {
            grow();
            // Lets the events that the resize set off be handled before the balloon is measured.
            QTest::qWait(20);
            large.frame = box->frameGeometry();
            auto* outburst = box->findChild<QLabel*>(QStringLiteral("Outburst"));
            auto* name = box->findChild<QLabel*>(QStringLiteral("Speaker"));
            // ASSERT leaves just this lambda, not the test.
            ASSERT_TRUE(outburst != nullptr && name != nullptr);
            large.textPixels = QFontInfo(outburst->font()).pixelSize();
            large.speakerRect = name->geometry();
            large.speaker = name->text();
        });
        ShowSquawkBox(&mainWindow, balloon, QStringLiteral("Big Zed"));
        ASSERT_TRUE(watcher.Acted());
        expectGrown(large);
    }
    {
        // Relies on the block above having left the window and table at double size; grow is not
        // called again.
        SCOPED_TRACE("after the resize");
        Sighting large;
        ShowAndWatch(&mainWindow, balloon, large);
        expectGrown(large);
    }
}

TEST_F(SquawkBoxTest, ByTheScreensEdgeItStaysOnTheScreen) {
    const QRect screen = mainWindow.screen()->availableGeometry();
    // Measured from the window's corner as in the first test, the spot is 409 right and 344 down,
    // so it lies 109 pixels beyond the right edge and 94 below the bottom.
    mainWindow.move(screen.right() - 300, screen.bottom() - 250);
    Sighting seen;
    ShowAndWatch(&mainWindow, {1, 6140, 5160, 1, "Ha!", 30, 1}, seen);
    EXPECT_TRUE(screen.contains(seen.frame));
}

TEST(BalloonPlace, EachSeatsBalloonLiesOnTheTableBesideTheSpeaker) {
    const QRect table(0, 0, layout::kWindowWidth, layout::kWindowHeight);
    // The game's spots with its corrections, read as the table's own twips.
    const QPoint spots[8] = {{3140, 5160}, {6140, 5160}, {6140, 3000}, {6140, 840},
                             {3140, 840},  {140, 840},   {140, 3000},  {140, 5160}};
    for (const int opponents : {2, 3, 7}) {
        // Sets the first slot alone; the loop then marks one slot for each opponent.
        SeatedSlots seated{true};
        for (int seat = 1; seat <= opponents; ++seat) {
            seated[static_cast<std::size_t>(SeatSlot(opponents, seat))] = true;
        }
        for (int seat = 1; seat <= opponents; ++seat) {
            const int slot = SeatSlot(opponents, seat);
            // A one-line balloon and one of four lines.
            for (const int height : {630, 1350}) {
                SCOPED_TRACE(testing::Message()
                             << opponents << " opponents, slot " << slot << ", height " << height);
                // The spots are indexed by slot, not by seat, so the seat has to go through
                // SeatSlot first.
                const QRect spot(spots[slot], QSize(3495, height));
                const QRect placed = PlaceBalloon(spot, slot, table, seated);
                EXPECT_EQ(placed.size(), spot.size());
                EXPECT_TRUE(table.contains(placed));
                EXPECT_FALSE(placed.intersects(SpeakerArea(slot)));
                // A four-line balloon may cover other players; it must only stay on the table and
                // off its own speaker.
                if (height > 630) {
                    continue;
                }
                for (int other = 0; other <= kLastSlot; ++other) {
                    EXPECT_FALSE(other != slot && seated[static_cast<std::size_t>(other)] &&
                                 placed.intersects(SpeakerArea(other)))
                        << "a one-line balloon covers no other player, here slot " << other;
                }
                // With up to three opponents the balloon may move sideways but not up or down;
                // with seven its height is left open.
                if (opponents < 7) {
                    EXPECT_EQ(placed.top(), spot.top())
                        << "beside the cards, where a place is free";
                }
            }
        }
    }
    // A spot already clear of the speaker and on the table is kept.
    const QRect clear(3000, 2500, 3495, 630);
    EXPECT_EQ(PlaceBalloon(clear, 2, table, {}), clear);
}

}  // namespace
}  // namespace bsz
