#include "game/draw_pile.h"

#include <utility>

#include "cards/ranged_array.h"
#include "game/hands.h"

namespace bsz {

void ResetDeck(TableState& state) {
    EmptyHands(state);
    for (int n = 1; n <= kCardCount; ++n) {
        CardRecord& c = state.Cards[n];
        c.Owner = (n > kFirstDeckSize && state.SissyGame) ? kOutOfPlay : kInDrawPile;
        c.HandPos = 0;
        c.FaceUp = false;
        // A Spreader hits every other seat, so it weighs with the table.
        if (Kind(n) == CardKind::Spreader) {
            c.Points = static_cast<int16_t>(20 * state.NumOppos);
        }
        // Without the Brimstone deck's defenders a Wild Draw 4 cannot be stacked: the
        // next seat draws at once.
        if (n <= kFirstDeckSize && Kind(n) == CardKind::WildDraw4) {
            c.Power = state.SissyGame ? power::kDrawNow : power::kWildDraw;
        }
    }
}

void Shuffle(GameContext& ctx) {
    TableState& state = ctx.State;
    ctx.Controls.ShufflingVisible = true;
    ctx.Ui.Redraw();

    // The cards of the pile: every card in no hand and in play, laid out in number order.
    ClearPile(state);
    int eligible = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        CardRecord& c = state.Cards[n];
        // Played or in the pile already, the two owners next to each other: one question.
        if (static_cast<unsigned>(c.Owner - kPlayed) <=
            static_cast<unsigned>(kInDrawPile - kPlayed)) {
            c.Owner = kInDrawPile;
            c.FaceUp = false;
            c.HandPos = 0;
            state.DrawOrder[++eligible] = static_cast<int16_t>(n);
        }
    }

    if (eligible > 0) {
        // Fisher-Yates: each place from the bottom up takes one of the cards not yet
        // placed, one number per card, and every order is equally likely.
        for (int k = eligible; k > 1; --k) {
            const int pick = ctx.Rnd.Below(k) + 1;
            std::swap(state.DrawOrder[k], state.DrawOrder[pick]);
        }
        ctx.Controls.DrawPile.Look = DrawPileLook::CardBack;
        ctx.Ui.Redraw();
    }

    ctx.Controls.ShufflingVisible = false;
    ctx.Ui.Redraw();
}

int16_t TakeTopCardReshuffling(GameContext& ctx) {
    TableState& state = ctx.State;
    if (PileIsEmpty(state)) {
        Shuffle(ctx);
        if (!PileIsEmpty(state)) {
            ReportEvent(ctx, {.Kind = PlayEventKind::Reshuffled, .Count = PileSize(state)});
        } else {
            ReportEvent(ctx, {.Kind = PlayEventKind::DrawPileEmpty});
            ctx.Ui.ShowMessage({"What a game!", "There are no more cards left in the deck!",
                                BoxButtons::Ok, BoxIcon::Exclamation, 0});
            return 0;
        }
    }
    return TakePileTop(state);
}

}  // namespace bsz
