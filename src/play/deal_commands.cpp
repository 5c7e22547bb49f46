/*
 * Turns a typed text or the current game's stored number into a call of NewGameCommand, which
 * starts the game at once or, while the turn loop runs, leaves it pending.
 */
#include "play/deal_commands.h"

#include <optional>
#include <string>

#include "game/deal_number.h"
#include "play/new_game.h"

namespace bsz {
namespace {

constexpr const char* kSelectDealTitle = "Select Deal";

}  // namespace

void SelectDealCommand(GameContext& ctx) {
    const std::string range = std::to_string(kFirstDeal) + " to " + std::to_string(kLastDeal);
    const std::string typed = ctx.Ui.InputBox("Deal number (" + range + "):", kSelectDealTitle, "");
    // An empty text counts as Cancel, so OK on an empty box also ends here, without the message
    // below.
    if (typed.empty()) {
        return;
    }
    const std::optional<uint32_t> deal = ParseDealNumber(typed);
    if (!deal) {
        ctx.Ui.ShowMessage(
            {kSelectDealTitle,
             "That is not a deal number.\rType a whole number from " + range + ", in digits alone.",
             BoxButtons::Ok, BoxIcon::Exclamation, 0});
        return;
    }
    NewGameCommand(ctx, *deal);
}

void ReplayDealCommand(GameContext& ctx) {
    if (ctx.State.DealNumber != kNoDeal) {
        NewGameCommand(ctx, ctx.State.DealNumber);
    }
}

}  // namespace bsz
