// The table keeps a picture of itself under the flying cards and repaints only what
// changed. A picture that missed a change shows a wrong card: after every kind of change,
// what the screen shows must be what a table painted afresh from the same model shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "cards/catalog.h"
#include "game/draw_pile.h"
#include "game/game_context.h"
#include "game/hands.h"
#include "game/random.h"
#include "geometry/display_index.h"
#include "geometry/layout.h"
#include "geometry/seating.h"
#include "resources/picture_library.h"
#include "shell/platform/qt_platform.h"
#include "shell/table_view/table_widget.h"
#include "table/hand_view.h"
#include "table/movement.h"

namespace bsz {
namespace {

constexpr int kOpponents = 3;
constexpr PictureId kFace = kFirstCardFacePicture + 12;

QImage Comparable(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The table as a widget that has never painted paints it, scroll bars and button included,
// into a picture of the given pixel ratio.
QImage FreshPaint(ControlsModel& controls, const TableState& state, QSize size, qreal ratio) {
    TableWidget fresh(controls, state);
    fresh.resize(size);
    fresh.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    // Without the focus ring, like the table it stands for.
    fresh.clearFocus();
    fresh.Refresh();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    fresh.render(&picture);
    return Comparable(picture);
}

void ExpectSame(const QImage& shown, const QImage& fresh) {
    ASSERT_EQ(shown.size(), fresh.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != fresh.pixel(x, y) && differing++ == 0) {
                first = {x, y};
            }
        }
    }
    EXPECT_EQ(differing, 0) << "pixels unlike a fresh paint, the first at " << first.x() << ", "
                            << first.y();
}

// The platform of the game, which looks at the screen after each of its redraws.
class WatchedPlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;
    void Redraw() override {
        QtPlatform::Redraw();
        if (AfterRedraw) {
            AfterRedraw();
        }
    }
    std::function<void()> AfterRedraw;
};

// Four seats in the middle of a hand, the second holding ten cards, on a table in a main
// window that the game redraws through its platform. The table gives up the focus, so no
// focus ring stands on it, as on a fresh one.
class KeptPictureTest : public ::testing::Test {
protected:
    KeptPictureTest()
        : table(new TableWidget(controls, state)),
          platform(window, *table),
          ctx{state, controls, platform, random} {
        BuildCatalog(state);
        ResetDeck(state);
        state.NumOppos = kOpponents;
        int next = 1;
        for (int s = 0; s <= kOpponents; ++s) {
            PlayerRecord& player = state.Players[s];
            player.Slot = static_cast<int16_t>(SeatSlot(kOpponents, s));
            player.ScrollRow = 1;
            for (int n = 0; n < (s == 1 ? 10 : 5); ++n) {
                AddToHand(state, s, next++);
            }
            controls.PlayerName[player.Slot] = {"Seat " + std::to_string(s), true};
            controls.HowMany[player.Slot].Caption = std::to_string(player.CardCount);
            controls.HowMany[player.Slot].Visible = true;
            for (int k = 0; k < kPlacesShown; ++k) {
                controls.Display(DisplayIndex(player.Slot, k)).Visible = true;
            }
            ShowHand(ctx, s);
        }
        controls.DrawPile = {DrawPileLook::CardBack, true};
        controls.PlayPile = {kFace, true};
        controls.CWVisible = true;
        state.GameSpeed = 2;

        window.setCentralWidget(table);
        table->setMinimumSize(table->sizeHint());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        table->clearFocus();
        platform.Redraw();
        EXPECT_FALSE(table->hasFocus());
    }

    int Slot(int seat) const { return state.Players[seat].Slot; }

    // What the window's own pixels show where the table stands: the offscreen screen keeps
    // them in an image.
    QImage OnScreen() const {
        QPaintDevice* pixels = window.backingStore()->paintDevice();
        EXPECT_EQ(pixels->devType(), QInternal::Image);
        const QImage& shown = *static_cast<QImage*>(pixels);
        const qreal ratio = shown.devicePixelRatio();
        const QRectF area(QPointF(table->mapTo(&window, QPoint())) * ratio,
                          QSizeF(table->size()) * ratio);
        return shown.copy(area.toRect()).convertToFormat(QImage::Format_RGB32);
    }
    // At the screen's pixel ratio unless told another.
    QImage Fresh(qreal ratio = 0) {
        return FreshPaint(controls, state, table->size(),
                          ratio > 0 ? ratio : table->devicePixelRatio());
    }
    // The table in the main window painted again from nothing: a paint for another pixel
    // ratio first has it drop its picture.
    QImage RepaintedFromScratch() {
        const qreal other = table->devicePixelRatio() + 1;
        QPixmap elsewhere(table->size() * other);
        elsewhere.setDevicePixelRatio(other);
        table->render(&elsewhere);
        return Comparable(table->grab());
    }

    ControlsModel controls;
    TableState state;
    QMainWindow window;
    TableWidget* table;
    WatchedPlatform platform;
    Random random;
    GameContext ctx;
};

// One change of the model after another, each shown by the game's redraw.
struct ChangeCase {
    const char* name;
    std::vector<std::function<void(ControlsModel&, int opponentSlot)>> steps;
};

class KeptPictureChangeTest : public KeptPictureTest,
                              public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(KeptPictureChangeTest, TheScreenShowsWhatAFreshPaintShows) {
    for (size_t step = 0; step < GetParam().steps.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step + 1);
        GetParam().steps[step](controls, Slot(1));
        platform.Redraw();
        ExpectSame(OnScreen(), Fresh());
    }
}

FlyingPicture Flying(int left, int top) { return {left, top, kFace, true}; }

const ChangeCase kChanges[] = {
    {"ABoxShowsAnotherCard", {[](ControlsModel& c, int) { c.Display(2).Picture = kFace; }}},
    {"ABoxEmpties",
     {[](ControlsModel& c, int slot) { c.Display(DisplayIndex(slot, 4)).Visible = false; }}},
    {"ACardLeavesItsBoxAndFlies",
     {[](ControlsModel& c, int slot) {
          c.Display(DisplayIndex(slot, 1)).Picture = kNoPicture;
          c.FlyingCard[0] = Flying(layout::DisplayRect(DisplayIndex(slot, 1)).Left,
                                   layout::DisplayRect(DisplayIndex(slot, 1)).Top);
      },
      [](ControlsModel& c, int) {
          c.FlyingCard[1] = Flying(c.FlyingCard[0].Left - 300, c.FlyingCard[0].Top + 200);
          c.FlyingCard[0].Visible = false;
      },
      [](ControlsModel& c, int) {
          c.FlyingCard[0] = Flying(c.FlyingCard[1].Left - 3000, c.FlyingCard[1].Top + 900);
          c.FlyingCard[1].Visible = false;
      },
      [](ControlsModel& c, int) {
          c.FlyingCard[0].Visible = false;
          c.PlayPile.Picture = kFirstCardFacePicture;
      }}},
    {"AFlyingCardPassesOverTheHint",
     {[](ControlsModel& c, int) {
          c.Hint = {HintPlace::DrawPile, 0};
      },
      [](ControlsModel& c, int) {
          c.FlyingCard[0] = Flying(layout::kDrawPile.Left + 100, layout::kDrawPile.Top + 100);
      },
      [](ControlsModel& c, int) { c.Hint = {}; },
      [](ControlsModel& c, int) { c.FlyingCard[0].Visible = false; }}},
    {"ATurnPasses",
     {[](ControlsModel& c, int slot) { c.PlayerName[slot].InTurn = true; },
      [](ControlsModel& c, int slot) {
          c.PlayerName[slot].InTurn = false;
          c.PlayerName[slot].Out = true;
      }}},
    {"ThePlayersCardsAreMarkedPlayableAndACountWaitsOnHim",
     {[](ControlsModel& c, int) {
          c.Display(1).Playable = true;
          c.Display(4).Playable = true;
      },
      [](ControlsModel& c, int) { c.CountOnHuman = 8; },
      [](ControlsModel& c, int) {
          c.Display(1).Playable = false;
          c.CountOnHuman = 0;
      }}},
    {"ACounterCountsDown", {[](ControlsModel& c, int slot) { c.HowMany[slot].Caption = "9"; }}},
    {"TheScoreSheetComesUpOverAFlyingCard",
     {[](ControlsModel& c, int) {
          c.FlyingCard[1] = Flying(layout::kScores.Left + 600, layout::kScores.Top + 600);
      },
      [](ControlsModel& c, int) {
          c.Scores.Visible = true;
          c.Scores.Lines = {{{1, "Seat 1"}, {20, "12"}}};
      },
      [](ControlsModel& c, int) {
          c.FlyingCard[1].Left += 900;
          c.Scores.Lines.push_back({{1, "Seat 2"}, {20, "-7"}});
      },
      [](ControlsModel& c, int) {
          c.Scores.Visible = false;
          c.FlyingCard[1].Visible = false;
      }}},
};

INSTANTIATE_TEST_SUITE_P(EveryChange, KeptPictureChangeTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& change) {
                             return std::string(change.param.name);
                         });

TEST_F(KeptPictureTest, EveryFrameOfAFlightShowsTheCardWhereTheModelHasIt) {
    int frames = 0;
    platform.AfterRedraw = [this, &frames] {
        ++frames;
        ExpectSame(OnScreen(), Fresh());
    };
    // The table at its own size and grown by a factor that puts its pictures between
    // pixels: from the second seat's lower row, which its window scrolls to, onto the
    // pile; then from the draw pile into the first seat's hand.
    const QSize sizes[] = {table->sizeHint(), {1300, 900}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << sizes[i].width() << " x " << sizes[i].height());
        window.resize(sizes[i]);
        QApplication::processEvents();
        FlyToPile(ctx, state.Hands.InOrder(1)[8 - i], 1);
        AddToHand(state, 0, 80 + i);
        FlyToHand(ctx, 80 + i, 0);
    }
    platform.AfterRedraw = nullptr;
    EXPECT_EQ(frames, 4 * FlightFrames(state.GameSpeed));
    platform.Redraw();
    ExpectSame(OnScreen(), Fresh());
}

TEST_F(KeptPictureTest, TheFocusRingGoesAndComesWithItsCard) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    table->setFocus();
    platform.Redraw();
    // The ring stands round the first card of the human's hand, partly outside its box.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "card back" : "card gone");
        controls.Display(0).Visible = shown;
        platform.Redraw();
        ExpectSame(OnScreen(), RepaintedFromScratch());
    }
}

TEST_F(KeptPictureTest, AChangeNoRefreshReportedIsPaintedWhereverTheTableNextPaints) {
    controls.Display(DisplayIndex(Slot(1), 3)).Picture = kFace;
    controls.FlyingCard[0] = Flying(layout::kPlayPile.Left, layout::kPlayPile.Top);
    table->repaint(QRect(0, 0, 4, 4));
    QApplication::processEvents();
    ExpectSame(OnScreen(), Fresh());
}

TEST_F(KeptPictureTest, AGrownTableShowsTheModelAtItsNewSize) {
    for (const QSize size : {QSize(1300, 900), QSize(700, 1000), QSize(640, 442)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        window.resize(size);
        QApplication::processEvents();
        ExpectSame(OnScreen(), Fresh());
        controls.FlyingCard[0] = Flying(3000 + size.width(), 2000);
        platform.Redraw();
        ExpectSame(OnScreen(), Fresh());
        controls.FlyingCard[0].Visible = false;
    }
}

TEST_F(KeptPictureTest, APaintForAnotherPixelRatioIsDrawnForThatRatio) {
    for (const qreal ratio : {2.0, 1.5, 3.0}) {
        SCOPED_TRACE(testing::Message() << ratio << "x");
        controls.FlyingCard[0] = Flying(static_cast<int>(2000 * ratio), 3000);
        QPixmap picture(table->size() * ratio);
        picture.setDevicePixelRatio(ratio);
        table->render(&picture);
        ExpectSame(Comparable(picture), Fresh(ratio));
        // And the screen's own ratio again for the next frame.
        controls.FlyingCard[0].Left += 400;
        platform.Redraw();
        ExpectSame(OnScreen(), Fresh());
    }
}

}  // namespace
}  // namespace bsz
