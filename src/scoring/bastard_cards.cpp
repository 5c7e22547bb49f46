#include "scoring/bastard_cards.h"

#include "cards/player_name.h"
#include "game/hands.h"

namespace bsz {
namespace {

constexpr int16_t kBastardCards[] = {card::kHolyDefender, card::kQuitter, card::kFucker,
                                     card::kShitter};

bool HoldsAllFour(const TableState& state, int seat) {
    for (int n : kBastardCards) {
        if (state.Cards[n].Owner != seat) {
            return false;
        }
    }
    return true;
}

}  // namespace

void SettleBastardCards(GameContext& ctx) {
    TableState& state = ctx.State;
    // All four can lie in one hand only: the holder of the Holy Defender's.
    const int j = state.Cards[card::kHolyDefender].Owner;
    if (j < 0 || j > state.NumOppos || !HoldsAllFour(state, j)) {
        return;
    }
    ReportEvent(ctx, {.Kind = PlayEventKind::BastardCards, .Seat = j});
    ctx.Ui.ShowMessage(
        {kAppTitle,
         TrimmedName(state.Players[j].Name) + " holds all four Bastard Cards and wins the hand.",
         BoxButtons::Ok, BoxIcon::None, 0});
    // The winner's cards are thrown away, so that he scores nothing like any seat gone out.
    DiscardHand(state, j);
    state.HandOver = true;
}

}  // namespace bsz
