#include "table/movement.h"

#include <algorithm>

#include "cards/catalog.h"
#include "game/hands.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "geometry/layout.h"
#include "table/hand_view.h"

namespace bsz {
namespace {

constexpr long kPauseIterations[3] = {180000, 90000, 0};
constexpr long kRevealIterations[3] = {360000, 180000, 180000};

int SpeedIndex(int gameSpeed) { return std::clamp<int>(gameSpeed, speed::kSlow, speed::kFast); }

// Positions on the table are never negative, so halves round up.
// NOLINTNEXTLINE(bugprone-incorrect-roundings): exact for small non-negative positions
int NearestTwip(double v) { return static_cast<int>(v + 0.5); }

// Moves the card from one control's corner to another's in FlightFrames frames. The two
// flying pictures take turns, so the new position is on screen before the old one goes
// and the card never flickers. The last frame stops one step short of the target, which
// then shows the card itself.
void Fly(GameContext& ctx, layout::Point from, layout::Point to) {
    const int frames = FlightFrames(ctx.State.GameSpeed);
    int shown = 0;
    for (int i = 0; i < frames; ++i) {
        const int next = 1 - shown;
        const double t = static_cast<double>(i) / frames;
        FlyingPicture& card = ctx.Controls.FlyingCard[next];
        card.Left = NearestTwip(from.X + (to.X - from.X) * t);
        card.Top = NearestTwip(from.Y + (to.Y - from.Y) * t);
        card.Visible = true;
        ctx.Controls.FlyingCard[shown].Visible = false;
        ctx.Ui.Redraw();
        shown = next;
    }
}

layout::Point CornerOf(const layout::Rect& r) { return {r.Left, r.Top}; }

void SetFlyingPictures(GameContext& ctx, PictureId picture) {
    ctx.Controls.FlyingCard[0].Picture = picture;
    ctx.Controls.FlyingCard[1].Picture = picture;
}

// A drawn card lands as the seat's last card: the hand scrolls so that it is in the
// lower row.
void ScrollToLastCard(GameContext& ctx, int seat) {
    PlayerRecord& player = ctx.State.Players[seat];
    const int16_t row = LastScrollRow(player.CardCount);
    if (row != player.ScrollRow) {
        player.ScrollRow = row;
        ShowHand(ctx, seat);
    }
}

// The box a card drawn as the seat's last card lands in, the hand scrolled to it.
int LandingBox(GameContext& ctx, int seat) {
    ScrollToLastCard(ctx, seat);
    const PlayerRecord& player = ctx.State.Players[seat];
    return DisplayIndex(player.Slot, WindowPlace(player.ScrollRow, player.CardCount));
}

// An opponent's window moves so that the row of the card it plays is on show; the human
// played a card he could see, so his window stays where it is.
void ScrollToPlayedCard(GameContext& ctx, int card, int seat) {
    if (seat == 0) {
        return;
    }
    PlayerRecord& player = ctx.State.Players[seat];
    const int16_t row = FirstScrollRowShowing(ctx.State.Cards[card].HandPos);
    if (row != player.ScrollRow) {
        player.ScrollRow = row;
        ShowHand(ctx, seat);
    }
}

void Land(GameContext& ctx, int card, int seat, int box) {
    CardBox& target = ctx.Controls.Display(box);
    target.Picture =
        static_cast<PictureId>(seat == 0 ? FaceBitmapId(ctx.State.Cards[card]) : kCardBackId);
    target.Marker = false;
    target.Visible = true;
}

}  // namespace

long PauseIterations(int gameSpeed) { return kPauseIterations[SpeedIndex(gameSpeed)]; }
long RevealIterations(int gameSpeed) { return kRevealIterations[SpeedIndex(gameSpeed)]; }

namespace on_table {

// Where nothing is painted a flight moves only what the table keeps: the window's row.
void FlyToPile(GameContext& ctx, int card, int seat) {
    ScrollToPlayedCard(ctx, card, seat);
    if (!ctx.Paints) {
        return;
    }
    const PlayerRecord& player = ctx.State.Players[seat];
    const int h = ctx.State.Cards[card].HandPos;
    // The card's row is the upper or the lower one shown.
    const int shownRow = HandRow(h) > player.ScrollRow ? 1 : 0;
    const int box = DisplayIndex(player.Slot, shownRow * kPlacesPerRow + PlaceInRow(h));
    const layout::Rect from = layout::DisplayRect(box);

    const PictureId face = static_cast<PictureId>(FaceBitmapId(ctx.State.Cards[card]));
    FlyingPicture& flying = ctx.Controls.FlyingCard[0];
    flying.Left = from.Left;
    flying.Top = from.Top;
    SetFlyingPictures(ctx, face);
    flying.Visible = true;
    ctx.Controls.Display(box).Picture = kNoPicture;
    ctx.Controls.Display(box).Marker = false;

    Fly(ctx, CornerOf(from), CornerOf(layout::kPlayPile));

    ctx.Controls.PlayPile.Picture = face;
    ctx.Controls.FlyingCard[1].Visible = false;
    SetFlyingPictures(ctx, kCardBackId);
}

void FlyToHand(GameContext& ctx, int card, int seat) {
    if (!ctx.Paints) {
        ScrollToLastCard(ctx, seat);
        return;
    }
    FlyingPicture& flying = ctx.Controls.FlyingCard[0];
    flying.Left = layout::kDrawPile.Left;
    flying.Top = layout::kDrawPile.Top;
    SetFlyingPictures(ctx, kCardBackId);
    const int box = LandingBox(ctx, seat);
    Fly(ctx, CornerOf(layout::kDrawPile), CornerOf(layout::DisplayRect(box)));
    Land(ctx, card, seat, box);
    ctx.Controls.FlyingCard[1].Visible = false;
}

void FlyToHandFast(GameContext& ctx, int card, int seat) {
    if (!ctx.Paints) {
        ScrollToLastCard(ctx, seat);
        return;
    }
    Land(ctx, card, seat, LandingBox(ctx, seat));
    ctx.Controls.FlyingCard[1].Visible = false;
    ctx.Ui.Redraw();
}

void RevealCard(GameContext& ctx, int card) {
    ctx.Ui.Redraw();
    CardRecord& c = ctx.State.Cards[card];
    const int owner = c.Owner;
    PlayerRecord& player = ctx.State.Players[owner];
    const int h = c.HandPos;
    const long wait = RevealIterations(ctx.State.GameSpeed);
    if (!IsShown(player.ScrollRow, h)) {
        player.ScrollRow = FirstScrollRowShowing(h);
        const bool wasFaceUp = c.FaceUp;
        SetFaceUp(ctx.State, card, true);
        ShowHand(ctx, owner);
        ctx.Ui.Redraw();
        ctx.Ui.Wait(wait);
        SetFaceUp(ctx.State, card, wasFaceUp);
        ShowHand(ctx, owner);
    } else if (!c.FaceUp) {
        SetFaceUp(ctx.State, card, true);
        ShowHand(ctx, owner);
        ctx.Ui.Redraw();
        ctx.Ui.Wait(wait);
        SetFaceUp(ctx.State, card, false);
        ShowHand(ctx, owner);
    }
}

void Pause(GameContext& ctx) {
    ctx.Ui.Redraw();
    const long wait = PauseIterations(ctx.State.GameSpeed);
    if (wait > 0) {
        ctx.Ui.Wait(wait);
    }
}

}  // namespace on_table
}  // namespace bsz
