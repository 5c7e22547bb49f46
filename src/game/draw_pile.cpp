#include "game/draw_pile.h"

#include "cards/ranged_array.h"
#include "game/hands.h"

namespace bsz {
namespace {

int PileSize(const TableState& state) {
    int size = 0;
    while (size < kCardCount && state.DrawOrder[size + 1] != 0) {
        ++size;
    }
    return size;
}

}  // namespace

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

    // The cards still to be placed in the pile: every card in no hand and in play.
    RangedArray<bool, 1, kCardCount> unplaced;
    int eligible = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        CardRecord& c = state.Cards[n];
        if (c.Owner == kPlayed) {
            c.Owner = kInDrawPile;
        }
        if (c.Owner == kInDrawPile) {
            c.FaceUp = false;
            c.HandPos = 0;
            unplaced[n] = true;
            ++eligible;
        }
    }

    state.DrawOrder.Fill(0);
    if (eligible > 0) {
        // Draw card numbers from the whole catalog and keep the first eligible one not
        // yet placed: every order of the eligible cards is equally likely.
        for (int k = 1; k <= eligible; ++k) {
            int c = 0;
            do {
                c = ctx.Rnd.Below(kCardCount) + 1;
            } while (!unplaced[c]);
            state.DrawOrder[k] = static_cast<int16_t>(c);
            unplaced[c] = false;
        }
        ctx.Controls.DrawPile.Look = DrawPileLook::CardBack;
        ctx.Ui.Redraw();
    }

    ctx.Controls.ShufflingVisible = false;
    ctx.Ui.Redraw();
}

int16_t TakeTopCard(GameContext& ctx) {
    TableState& state = ctx.State;
    if (state.DrawOrder[1] == 0) {
        Shuffle(ctx);
        if (state.DrawOrder[1] != 0) {
            ctx.Ui.Report({.Kind = PlayEventKind::Reshuffled, .Count = PileSize(state)});
        } else {
            ctx.Ui.Report({.Kind = PlayEventKind::DrawPileEmpty});
            ctx.Ui.ShowMessage({"What a game!", "There are no more cards left in the deck!",
                                BoxButtons::Ok, BoxIcon::Exclamation, 0});
            return 0;
        }
    }
    const int16_t top = state.DrawOrder[1];
    for (int i = 1; i < kCardCount; ++i) {
        state.DrawOrder[i] = state.DrawOrder[i + 1];
    }
    state.DrawOrder[kCardCount] = 0;
    return top;
}

}  // namespace bsz
