#include "play/hint.h"

#include "cards/catalog_cards.h"
#include "geometry/hand_window.h"
#include "play/human_turn.h"
#include "players/computer_play.h"
#include "rules/legality.h"

namespace bsz {
namespace {

// The draw pile takes the human's double-click to draw, to pass after drawing, or to
// take a pending wild draw; a pending Quitter or Glasnost must be answered by a card.
bool DrawPileOpen(const TableState& state) {
    return state.TopPower != power::kQuitter && state.TopPower != power::kGlasnost;
}

}  // namespace

bool HintAvailable(const TableState& state) {
    return HumanToPlay(state) && !state.Dealing && state.CurrentPlayer == 0;
}

Hint ChooseHint(const TableState& state) {
    const CardSet playable = HeldAnswers(state, 0, Judge::Human);
    if (playable.Has(card::kShitter)) {
        return {HintTarget::Card, card::kShitter};
    }
    // A card the rules accept is shown however low it scores: the floor under which a
    // computer seat would rather draw is its own choice, not a rule.
    const int16_t choice = BestAmong(state, 0, playable);
    if (choice != kNoPlay) {
        return {HintTarget::Card, choice};
    }
    return DrawPileOpen(state) ? Hint{HintTarget::DrawPile, 0} : Hint{};
}

void ShowHint(GameContext& ctx) {
    if (!HintAvailable(ctx.State)) {
        ctx.Controls.Hint = {};
        return;
    }
    MarkHint(ctx, ChooseHint(ctx.State));
}

void MarkHint(GameContext& ctx, const Hint& hint) {
    const TableState& state = ctx.State;
    HintMark& mark = ctx.Controls.Hint;
    mark = {};
    if (hint.Target == HintTarget::DrawPile) {
        mark.Place = HintPlace::DrawPile;
    } else if (hint.Target == HintTarget::Card) {
        const int scrollRow = state.Players[0].ScrollRow;
        const int handPos = state.Cards[hint.Card].HandPos;
        if (IsShown(scrollRow, handPos)) {
            mark = {HintPlace::Card, WindowPlace(scrollRow, handPos)};
        } else {
            mark.Place = HintPlace::CardScroller;
        }
    }
    ctx.Ui.Redraw();
}

}  // namespace bsz
