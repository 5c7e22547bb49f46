// Paints the table as a player sees it in the middle of a hand with seven opponents, seat 2
// in turn and seat 5 out, the log beside it, and again with the score sheet over it, into
// two PNG files: a quick look at the whole layout.
//
//   brimstone-snapshot HAND.png SHEET.png      (QT_SCALE_FACTOR=2 for a 2x look)
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "cards/catalog.h"
#include "cards/player_name.h"
#include "game/draw_pile.h"
#include "game/hands.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "geometry/layout.h"
#include "geometry/seating.h"
#include "play/new_game.h"
#include "scoring/score_hand.h"
#include "shell/app/card_table.h"
#include "shell/drawing/table_fonts.h"
#include "shell/table_view/table_widget.h"
#include "table/color_status.h"
#include "table/hand_view.h"
#include "table/seat_marks.h"

namespace {

// Deals by walking card numbers upward from 1, with one counter shared by all the seats, so no
// card is dealt twice. The hands come to 3, 4, 5, 6, 1, 8, 9 and 10 cards for seats 0 to 7, 46 in
// all, and the draw pile must hold at least that many, since the search has no other stop.
void DealAround(bsz::TableState& state) {
    // Seat s holds 3 + s cards; seat 4 is on its last card.
    int next = 1;
    for (int s = 0; s <= 7; ++s) {
        const int count = s == 4 ? 1 : 3 + s;
        for (int i = 0; i < count; ++i) {
            while (state.Cards[next].Owner != bsz::kInDrawPile) {
                ++next;
            }
            bsz::AddToHand(state, s, next);
            // Seat 3 lies wholly face up, and seat 0 shows just its second card, so both looks
            // appear in one picture.
            state.Cards[next].FaceUp = s == 3 || (s == 0 && i == 1);
            ++next;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brimstone-snapshot HAND.png SHEET.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    bsz::RegisterFontSubstitutes();
    bsz::CardTable window([] {});
    window.show();
    bsz::GameContext& ctx = window.Context();
    bsz::TableState& state = ctx.State;

    state.NumOppos = 7;
    for (int s = 1; s <= 7; ++s) {
        // Seats 1 to 6 take the persona of their own number; seat 7 takes 8, so persona 7 is left
        // out.
        bsz::AssignPersona(state, s, s == 7 ? 8 : s);
        state.Players[s].Slot = bsz::SeatSlot(7, s);
    }
    state.Players[0].Name = "Tester";
    state.Players[0].ScrollRow = 1;
    state.PlayersIn = 8;
    state.GameInProgress = true;
    // The deck is reset before the deal because DealAround takes only cards whose owner is the
    // draw pile.
    bsz::ResetDeck(state);
    bsz::Shuffle(ctx);
    DealAround(state);
    for (int s = 0; s <= 7; ++s) {
        // The controls are indexed by slot, not by seat, so the slots must be assigned before this
        // loop.
        const int slot = state.Players[s].Slot;
        ctx.Controls.PlayerName[slot] = {bsz::TrimmedName(state.Players[s].Name), true};
        ctx.Controls.HowMany[slot].Visible = true;
        for (int k = 0; k < bsz::kPlacesShown; ++k) {
            ctx.Controls.Display(bsz::DisplayIndex(slot, k)).Visible = true;
        }
        bsz::ShowHand(ctx, s);
    }
    ctx.Controls.DrawPile = {bsz::DrawPileLook::CardBack, true};
    // Card 209 is also the one the log below has seat 1 play, and 'G' the colour it names.
    ctx.Controls.PlayPile = {static_cast<bsz::PictureId>(state.Cards[209].Picture + 100), true};
    ctx.Controls.CCWVisible = true;
    state.TopColor = 'G';
    bsz::ShowColorInForce(ctx);
    ctx.Controls.FlyingCard[0] = {
        5200, 3900, static_cast<bsz::PictureId>(state.Cards[140].Picture + 100), true};
    ctx.Controls.SortCardsButtonVisible = true;
    using bsz::PlayEventKind;
    state.HandNumber = 3;
    // No move is really played: these events only fill the log, so their figures are chosen to fit
    // the deal. Seat 5 drops out with 8 cards, which is 3 + 5.
    ctx.Ui.Report({.Kind = PlayEventKind::HandDealt, .Seat = 1, .Count = 7});
    ctx.Ui.Report({.Kind = PlayEventKind::FirstCard, .Card = 57});
    ctx.Ui.Report({.Kind = PlayEventKind::CardPlayed, .Seat = 0, .Card = 65, .Count = 3});
    ctx.Ui.Report({.Kind = PlayEventKind::CardPlayed, .Seat = 1, .Card = 209, .Count = 4});
    ctx.Ui.Report({.Kind = PlayEventKind::ColorNamed, .Seat = 1, .Color = 'G'});
    ctx.Ui.Report({.Kind = PlayEventKind::DroppedOut,
                   .Seat = 5,
                   .Other = 4,
                   .Count = 8,
                   .Drop = bsz::DropCause::Quitter});
    state.CurrentPlayer = 2;
    state.Players[5].Out = true;
    state.PlayersIn = 7;
    // Runs after the current player and seat 5's exit are set, as it takes the marks from the
    // state.
    bsz::MarkSeats(state, ctx.Controls);
    window.Table()->Refresh();
    // The program never enters Qt's event loop, so pending events are handled here before the
    // window is grabbed.
    QApplication::processEvents();
    window.grab().save(QString::fromLocal8Bit(argv[1]));

    ctx.Controls.FlyingCard[0].Visible = false;
    state.HandOver = true;
    ctx.Controls.ShowCards.Checked = false;
    // Seat 4, dealt a single card, gives it up and becomes the current player before scoring, as
    // if it had just ended the hand.
    bsz::DiscardHand(state, 4);
    state.CurrentPlayer = 4;
    bsz::ScoreHand(ctx);
    window.Table()->Refresh();
    QApplication::processEvents();
    window.grab().save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
