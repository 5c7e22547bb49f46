/*
 * Checks the card flights, pauses and reveals by recording what the table shows at each redraw,
 * with no real painting or waiting. The fixture hooks the fake platform's redraw and notes where
 * the flying pictures stand; waits are read from the platform's own list. A flight also scrolls
 * the hand's window to the card, and that row belongs to the table state, so it is compared
 * between painted and unpainted runs. For a play the flight comes before the card leaves the hand;
 * for a draw the card is added first and then flown.
 */
#include "table/movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/hands.h"
#include "game/quiet_platform.h"
#include "geometry/display_index.h"
#include "geometry/layout.h"
#include "support/cards.h"
#include "support/table_fixture.h"
#include "table/hand_view.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;
using cards::Deck;

// The redraw hook set here fills frames. A test that assigns its own OnRedraw replaces it, and
// frames then stays empty.
class MovementTest : public test::TableFixture {
protected:
    void SetUp() override {
        Seat(3);
        ui.OnRedraw = [this] {
            // Hidden pictures leave no frame, so with one picture visible at a time a flight gives
            // one frame per redraw.
            for (int i = 0; i <= 1; ++i) {
                if (controls.FlyingCard[i].Visible) {
                    frames.push_back(
                        {i, controls.FlyingCard[i].Left, controls.FlyingCard[i].Top,
                         controls.FlyingCard[0].Visible && controls.FlyingCard[1].Visible});
                }
            }
        };
    }

    // Gives the seat `count` plain cards of the first deck in number order from the first 1
    // of a colour's run: red for seat 0, green for seat 1, blue, yellow.
    void GiveCards(int seat, int count) {
        const cards::Colour runs[] = {cards::Red, cards::Green, cards::Blue, cards::Yellow};
        for (int i = 0; i < count; ++i) {
            Give(seat, {runs[seat](1) + i});
        }
    }

    PictureId Face(int n) const { return static_cast<PictureId>(state.Cards[n].Picture + 100); }

    // One flying picture at one redraw. Picture is its index, 0 or 1, not a picture id, and Both
    // tells whether the two were visible together.
    struct Frame {
        int Picture;
        int Left;
        int Top;
        bool Both;
    };
    std::vector<Frame> frames;
};

TEST_F(MovementTest, FlightsTakeTheFramesOfTheSpeed) {
    const std::pair<int, int> speeds[] = {{0, 49}, {1, 33}, {2, 17}};
    for (const auto& [speed, expected] : speeds) {
        state.GameSpeed = static_cast<int16_t>(speed);
        frames.clear();
        // The flight leaves the card in the hand, so the count grows by one each round and picks
        // the next red number: the first card, then the second, then the third.
        const int card = cards::Red(1) + static_cast<int>(state.Players[0].CardCount);
        Give(0, {card});
        FlyToPile(ctx, card, 0);
        EXPECT_EQ(static_cast<int>(frames.size()), expected) << "speed " << speed;
    }
}

TEST_F(MovementTest, APlayedCardFliesFromItsBoxToThePlayPile) {
    state.GameSpeed = 2;
    GiveCards(0, 5);
    ShowHand(ctx, 0);
    controls.Display(4).Visible = true;
    FlyToPile(ctx, cards::Red(3), 0);  // position 5: lower row, middle box

    ASSERT_EQ(frames.size(), 17u);
    const layout::Rect from = layout::CardBoxRect(0, 4);
    // The flight starts on the box itself: frame 0 of 17 has not moved yet.
    EXPECT_EQ(frames.front().Left, from.Left);
    EXPECT_EQ(frames.front().Top, from.Top);
    // One step short of the pile: 16/17 of the way.
    EXPECT_EQ(frames.back().Left, std::lround(from.Left + (4800 - from.Left) * 16.0 / 17));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].Picture, i % 2 == 0 ? 1 : 0) << "the pictures take turns";
        EXPECT_FALSE(frames[i].Both);
    }
    // On landing the box left behind is empty, the pile shows the face, and both flying pictures
    // are hidden again with picture 0 back to the card back.
    EXPECT_EQ(controls.Display(4).Picture, kNoPicture);
    EXPECT_EQ(controls.PlayPile.Picture, Face(cards::Red(3)));
    EXPECT_FALSE(controls.FlyingCard[0].Visible);
    EXPECT_FALSE(controls.FlyingCard[1].Visible);
    EXPECT_EQ(controls.FlyingCard[0].Picture, kCardBackId);
}

// At row 1 the window shows positions 1 to 6, so the eighth card is out of sight. It must scroll
// to row 2, where position 8 stands at place 4, and the flight starts from that box.
TEST_F(MovementTest, AnOpponentsHandScrollsToTheCardItPlays) {
    GiveCards(2, 9);
    ShowHand(ctx, 2);
    const int slot = state.Players[2].Slot;
    FlyToPile(ctx, 2 + 50 + 7, 2);  // the 8th card of 9
    EXPECT_EQ(state.Players[2].ScrollRow, 2);
    const layout::Rect from = layout::CardBoxRect(slot, 4);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().Left, from.Left);
    EXPECT_EQ(frames.front().Top, from.Top);
}

TEST_F(MovementTest, WhereNothingIsPaintedOnlyTheWindowMoves) {
    GiveCards(1, 9);
    GiveCards(2, 6);
    Give(2, {cards::Green(8, Deck::Second, Copy::Second)});
    ShowHand(ctx, 1);
    ShowHand(ctx, 2);
    // A copy taken before the flights, to compare the boxes, the pile and the flying pictures with
    // afterwards.
    const ControlsModel shown = controls;
    QuietPlatform quiet;
    // Shares state, controls and random numbers with ctx and differs in the platform alone, so any
    // difference in behaviour comes from that.
    GameContext unseen{state, controls, quiet, rnd};

    FlyToPile(unseen, cards::Green(1) + 7, 1);  // the 8th card of 9
    EXPECT_EQ(state.Players[1].ScrollRow, 2);
    FlyToHand(unseen, cards::Green(8, Deck::Second, Copy::Second), 2);
    EXPECT_EQ(state.Players[2].ScrollRow, 2);
    EXPECT_EQ(controls.PlayPile.Picture, shown.PlayPile.Picture);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int place = 0; place < kPlacesShown; ++place) {
            const int box = DisplayIndex(slot, place);
            EXPECT_EQ(controls.Display(box).Picture, shown.Display(box).Picture) << "box " << box;
        }
    }
    EXPECT_EQ(controls.FlyingCard[0].Visible, shown.FlyingCard[0].Visible);
    EXPECT_EQ(controls.FlyingCard[1].Visible, shown.FlyingCard[1].Visible);
}

struct LandingCase {
    int Held;  // cards held before the draw
    int ScrollRow;
    int Box;
};

class LandingTest : public MovementTest, public ::testing::WithParamInterface<LandingCase> {};

// The card is already in the hand when it flies, so its position decides the place. With six held
// it is the seventh: the window moves to row 2 and shows it at place 3. With ten held the eleventh
// lands at row 3, place 4. A hand of up to three cards has one row, so there the card lands in the
// upper one.
TEST_P(LandingTest, ADrawnCardLandsInTheLowerRowOfTheWindow) {
    state.GameSpeed = 1;
    GiveCards(1, GetParam().Held);
    // A second-deck card cannot clash with the first-deck run given above, whatever its length.
    Give(1, {cards::Green(8, Deck::Second, Copy::Second)});
    ShowHand(ctx, 1);
    FlyToHand(ctx, cards::Green(8, Deck::Second, Copy::Second), 1);
    const int slot = state.Players[1].Slot;
    EXPECT_EQ(state.Players[1].ScrollRow, GetParam().ScrollRow);
    const CardBox& box = controls.Display(DisplayIndex(slot, GetParam().Box));
    EXPECT_EQ(box.Picture, kCardBackId);
    EXPECT_TRUE(box.Visible);
    ASSERT_EQ(frames.size(), 33u);
    EXPECT_EQ(frames.front().Left, layout::kDrawPile.Left);
    EXPECT_EQ(frames.front().Top, layout::kDrawPile.Top);
    EXPECT_FALSE(controls.FlyingCard[1].Visible);
}

INSTANTIATE_TEST_SUITE_P(Hands, LandingTest,
                         ::testing::Values(LandingCase{0, 1, 0}, LandingCase{2, 1, 2},
                                           LandingCase{3, 1, 3}, LandingCase{6, 2, 3},
                                           LandingCase{10, 3, 4}),
                         [](const auto& test) { return std::to_string(test.param.Held) + "Held"; });

TEST_F(MovementTest, TheHumansDrawnCardFliesFaceDownAndLandsFaceUp) {
    GiveCards(0, 2);
    Give(0, {cards::Green(8, Deck::Second, Copy::Second)});
    std::vector<PictureId> flyingPictures;
    // Takes the place of the fixture's recorder and reads the flying picture itself, which must
    // not give the face away before the card lands.
    ui.OnRedraw = [&] { flyingPictures.push_back(controls.FlyingCard[1].Picture); };
    FlyToHand(ctx, cards::Green(8, Deck::Second, Copy::Second), 0);
    for (PictureId p : flyingPictures) {
        EXPECT_EQ(p, kCardBackId);
    }
    EXPECT_EQ(controls.Display(2).Picture, Face(cards::Green(8, Deck::Second, Copy::Second)));
}

// The deal without flight still scrolls to the seventh card and asks for one redraw, but no flying
// picture is ever visible in it.
TEST_F(MovementTest, TheFastDealPutsTheCardInPlaceAtOnce) {
    GiveCards(3, 6);
    Give(3, {cards::Green(8, Deck::Second, Copy::Second)});
    FlyToHandFast(ctx, cards::Green(8, Deck::Second, Copy::Second), 3);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(ui.Redraws, 1);
    EXPECT_EQ(state.Players[3].ScrollRow, 2);
    EXPECT_EQ(controls.Display(DisplayIndex(state.Players[3].Slot, 3)).Picture, kCardBackId);
}

// A platform that paints nothing works out no frame and moves no picture, but the windows'
// rows are part of the table: each flight must leave them where a painted one does.
TEST_F(MovementTest, APlatformThatPaintsNothingLeavesTheWindowsRowsOfAPaintedOne) {
    GiveCards(0, 8);
    GiveCards(1, 9);
    GiveCards(2, 6);
    GiveCards(3, 2);
    state.Players[0].ScrollRow = 2;
    state.Players[1].ScrollRow = 2;
    // Copied once the hands and rows are set, so both runs start from the same table and neither
    // touches the other's.
    TableState quietState = state;
    ControlsModel quietControls = controls;
    QuietPlatform quiet;
    Random quietRnd(1);
    GameContext quietCtx{quietState, quietControls, quiet, quietRnd};

    const int drawn = cards::Green(8, Deck::Second, Copy::Second);
    // The same four flights for either context: two plays, a normal draw and a fast one. Seat 1
    // must scroll up from row 2 for its second card, while the human's eighth card is already in
    // view at row 2.
    const auto flights = [drawn](GameContext& c) {
        FlyToPile(c, cards::Green(1) + 1, 1);  // the second card: back to the top row
        TakeFromHand(c.State, cards::Green(1) + 1);
        FlyToPile(c, cards::Red(1) + 7, 0);  // the human's window stays put
        TakeFromHand(c.State, cards::Red(1) + 7);
        AddToHand(c.State, 2, drawn);  // the seventh card opens the second row
        FlyToHand(c, drawn, 2);
        AddToHand(c.State, 3, cards::Yellow(3, Copy::Second));
        FlyToHandFast(c, cards::Yellow(3, Copy::Second), 3);
    };
    flights(ctx);
    flights(quietCtx);

    for (int seat = 0; seat <= 3; ++seat) {
        EXPECT_EQ(quietState.Players[seat].ScrollRow, state.Players[seat].ScrollRow)
            << "seat " << seat;
    }
    // Fixed rows as well, because two runs that both failed to scroll would also agree with each
    // other.
    EXPECT_EQ(state.Players[1].ScrollRow, 1);
    EXPECT_EQ(state.Players[2].ScrollRow, 2);
}

// PauseWaits is empty where the speed does not wait at all. RevealWait is twice the pause at
// speeds 0 and 1, and at speed 2 it stays at 180000, so a revealed card can still be seen.
struct SpeedCase {
    int Speed;
    std::vector<long> PauseWaits;
    long RevealWait;
};

class PaceTest : public MovementTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PaceTest, WaitsScaleWithTheSpeed) {
    state.GameSpeed = static_cast<int16_t>(GetParam().Speed);
    Pause(ctx);
    EXPECT_EQ(ui.Waits, GetParam().PauseWaits);
    EXPECT_GE(ui.Redraws, 1);
    GiveCards(1, 3);
    // Drops the pause's waits, so that the list holds the reveal's alone.
    ui.Waits.clear();
    RevealCard(ctx, cards::Green(1, Copy::Second));
    EXPECT_EQ(ui.Waits, std::vector<long>{GetParam().RevealWait});
}

INSTANTIATE_TEST_SUITE_P(Speeds, PaceTest,
                         ::testing::Values(SpeedCase{0, {180000}, 360000},
                                           SpeedCase{1, {90000}, 180000}, SpeedCase{2, {}, 180000}),
                         [](const auto& test) {
                             return "Speed" + std::to_string(test.param.Speed);
                         });

// The tenth card needs row 3, where it stands at place 3. The window stays there afterwards,
// though the card itself is turned back.
TEST_F(MovementTest, ARevealShowsTheCardThenHidesItAndKeepsTheScroll) {
    GiveCards(1, 9);
    Give(1, {cards::LuckOfTheIrish});  // the 10th card
    ShowHand(ctx, 1);
    const int slot = state.Players[1].Slot;
    std::vector<PictureId> shownAtWait;
    ui.OnRedraw = [&] { shownAtWait.push_back(controls.Display(DisplayIndex(slot, 3)).Picture); };
    RevealCard(ctx, cards::LuckOfTheIrish);

    EXPECT_EQ(state.Players[1].ScrollRow, 3);
    // Two redraws in all: the card turns face down again after the second, without asking for a
    // third.
    ASSERT_EQ(shownAtWait.size(), 2u);
    EXPECT_EQ(shownAtWait[1], Face(cards::LuckOfTheIrish)) << "face up during the wait";
    EXPECT_EQ(controls.Display(DisplayIndex(slot, 3)).Picture, kCardBackId) << "face down after";
    EXPECT_FALSE(state.Cards[cards::LuckOfTheIrish].FaceUp);
}

// Nothing new would be shown, so there is no wait. The card must also stay face up, as the reveal
// did not turn it.
TEST_F(MovementTest, ACardAlreadyFaceUpInViewIsNotRevealedAgain) {
    Give(2, {cards::PennState});
    SetFaceUp(state, cards::PennState, true);
    RevealCard(ctx, cards::PennState);
    EXPECT_TRUE(ui.Waits.empty());
    EXPECT_TRUE(state.Cards[cards::PennState].FaceUp);
}

// The seventh card lies below a window at row 1, so being exposed is not enough: the reveal
// scrolls to row 2 and waits once. It must not turn down a card that was face up before.
TEST_F(MovementTest, AnExposedCardOutOfViewIsShownAndStaysFaceUp) {
    GiveCards(2, 6);
    Give(2, {cards::PennState});
    SetFaceUp(state, cards::PennState, true);
    RevealCard(ctx, cards::PennState);
    EXPECT_EQ(ui.Waits.size(), 1u);
    EXPECT_EQ(state.Players[2].ScrollRow, 2);
    EXPECT_TRUE(state.Cards[cards::PennState].FaceUp);
}

}  // namespace
}  // namespace bsz
