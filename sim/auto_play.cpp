#include "sim/auto_play.h"

#include <stdexcept>

#include "cards/catalog.h"
#include "coach/coach_run.h"
#include "geometry/display_index.h"
#include "geometry/hand_window.h"
#include "play/game_end.h"
#include "play/hint.h"
#include "play/human_turn.h"
#include "play/new_game.h"
#include "players/choose_color.h"
#include "players/choose_victim.h"
#include "players/squawk.h"
#include "rules/legality.h"
#include "table/hand_view.h"

namespace bsz::sim {
namespace {

// Brings the card at a hand position into the human's window and double-clicks its box.
void DoubleClickHandPosition(GameContext& ctx, int handPos) {
    PlayerRecord& human = ctx.State.Players[0];
    human.ScrollRow =
        static_cast<int16_t>(std::min<int>(HandRow(handPos), LastScrollRow(human.CardCount)));
    ShowHand(ctx, 0);
    CardDoubleClicked(ctx, WindowPlace(human.ScrollRow, handPos));
}

// A move the rules refuse, to check that refusing it changes nothing: a card that does
// not match, an opponent's card, an empty place, or the play pile.
void IllegalClick(GameContext& ctx, Random& choices) {
    const TableState& state = ctx.State;
    switch (choices.Below(3)) {
        case 0:
            for (int pos = 1; pos <= state.Players[0].CardCount; ++pos) {
                if (JudgeHumanPlay(state, state.Hands.At(0, pos)) == HumanPlay::Refused) {
                    DoubleClickHandPosition(ctx, pos);
                    return;
                }
            }
            break;
        case 1:
            CardDoubleClicked(ctx, DisplayIndex(1, choices.Below(kPlacesShown)));
            break;
        default:
            PlayPileDoubleClicked(ctx);
            break;
    }
}

// The human plays the first card the rules accept, or draws, or passes; now and then he
// sorts his hand or tries a move the rules refuse first.
void HumanMove(GameContext& ctx, Random& choices) {
    const TableState& state = ctx.State;
    if (choices.Below(10) == 0) {
        SortCards(ctx);
    }
    if (choices.Below(20) == 0) {
        IllegalClick(ctx, choices);
    }
    for (int pos = 1; pos <= state.Players[0].CardCount; ++pos) {
        if (JudgeHumanPlay(state, state.Hands.At(0, pos)) != HumanPlay::Refused) {
            DoubleClickHandPosition(ctx, pos);
            return;
        }
    }
    DrawPileDoubleClicked(ctx);
}

// The human makes the move the scoring hint points to.
void FollowHint(GameContext& ctx) {
    const Hint hint = ChooseHint(ctx.State);
    if (hint.Target == HintTarget::Card) {
        DoubleClickHandPosition(ctx, ctx.State.Cards[hint.Card].HandPos);
    } else {
        DrawPileDoubleClicked(ctx);
    }
}

// The human makes the move the coach frames, on one thread of the game's own.
void FollowCoach(GameContext& ctx, int playouts, std::optional<coach::HandFilter>& filter) {
    const std::optional<coach::HandGuesses> guesses =
        filter ? std::optional(filter->Snapshot(ctx.State)) : std::nullopt;
    const coach::CoachFigures figures =
        coach::CoachNow(ctx.State, 1, playouts, guesses ? &*guesses : nullptr);
    if (figures.Best < 0) {
        FollowHint(ctx);
        return;
    }
    const coach::CoachMove& move = figures.Moves[static_cast<std::size_t>(figures.Best)].Move;
    if (move.Kind == coach::MoveKind::Card) {
        DoubleClickHandPosition(ctx, ctx.State.Cards[move.Card].HandPos);
    } else {
        DrawPileDoubleClicked(ctx);
    }
}

void AutomaticMove(GameContext& ctx, AutoPlatform& ui, Random& choices, const HumanPlayer& human) {
    switch (human.Style) {
        case HumanStyle::FirstCard:
            HumanMove(ctx, choices);
            return;
        case HumanStyle::Hint:
            FollowHint(ctx);
            return;
        case HumanStyle::Coach:
            FollowCoach(ctx, human.CoachPlayouts, ui.Guess);
            return;
    }
}

}  // namespace

char AutoPlatform::NewColor(char) {
    if (ChoosesLikeAComputer != nullptr) {
        return ColorChoice(*ChoosesLikeAComputer, 0);
    }
    return "RGBY"[answers_.Below(4)];
}

int AutoPlatform::GetEm(const std::vector<VictimLine>& victims) {
    if (ChoosesLikeAComputer != nullptr) {
        const int victim = ChooseVictim(*ChoosesLikeAComputer, 0);
        return victim > 0 ? victim : 0;
    }
    // Now and then no line is chosen, as a player may press OK at once.
    const int line = answers_.Below(static_cast<int>(victims.size()) + 1);
    return line == 0 ? 0 : victims[static_cast<std::size_t>(line - 1)].Seat;
}

void PrepareTable(TableState& state, int numOppos, bool sissy, int gameSpeed) {
    BuildCatalog(state);
    PrepareCataloguedTable(state, numOppos, sissy, gameSpeed);
}

void PrepareCataloguedTable(TableState& state, int numOppos, bool sissy, int gameSpeed) {
    PlaceBalloons(state);
    state.NumOppos = static_cast<int16_t>(numOppos);
    state.SissyGame = sissy;
    state.WinningScore = static_cast<int16_t>(sissy ? 500 : 1000);
    state.GameSpeed = static_cast<int16_t>(gameSpeed);
    state.FirstGame = true;
}

BoxAnswer AutoPlatform::ShowMessage(const MessageBoxRequest& box) {
    if (box.Buttons == BoxButtons::Ok) {
        return BoxAnswer::Ok;
    }
    return box.DefaultButton == 0 ? BoxAnswer::Yes : BoxAnswer::No;
}

void AutoPlatform::Report(const PlayEvent& event) {
    if (event.Kind == PlayEventKind::TurnLimit) {
        ++CappedHands;
    } else if (event.Kind == PlayEventKind::HandBlocked) {
        ++BlockedHands;
    } else if (event.Kind == PlayEventKind::HandDealt && Guess) {
        Guess->Restart();
    }
}

void AutoPlatform::SeatChose(const TableState& table, const SeatChoice& choice) {
    if (Guess) {
        Guess->Observe(table, choice);
    }
}

void AutoPlatform::YieldToEvents() {
    if (++YieldsSinceReset > YieldLimit) {
        throw std::runtime_error("the turn loop does not hand the table back");
    }
}

void AutoPlatform::WaitForEvent() {
    throw std::runtime_error("the game waits for an event nobody will send");
}

GameReport PlayWholeGame(GameContext& ctx, AutoPlatform& ui, int maxActions,
                         const std::function<void()>& afterEachAction, uint32_t deal,
                         const HumanPlayer& human) {
    GameReport report;
    Random choices(deal != kNoDeal ? deal : static_cast<uint64_t>(ctx.Rnd.Next() * 1e9));
    if (human.Style == HumanStyle::Coach && human.Guesses.Particles > 0) {
        ui.Guess.emplace(human.Guesses);
    } else {
        ui.Guess.reset();
    }
    try {
        ui.YieldsSinceReset = 0;
        NewGame(ctx, deal);
        afterEachAction();
        while (ctx.State.GameInProgress && report.HumanActions < maxActions) {
            ui.YieldsSinceReset = 0;
            if (ctx.Controls.Scores.Visible) {
                ++report.Hands;
                report.Turns += ctx.State.TurnsThisHand;
                CloseScoreSheet(ctx, choices.Below(2) == 0);
            } else {
                ++report.HumanActions;
                AutomaticMove(ctx, ui, choices, human);
            }
            afterEachAction();
        }
    } catch (const std::runtime_error&) {
        // The next game starts from a fresh deck and seating; nothing of this one is kept.
        report.Endless = true;
        ctx.State.GameInProgress = false;
        ctx.Controls.Scores.Visible = false;
        return report;
    }
    report.Ended = !ctx.State.GameInProgress;
    return report;
}

}  // namespace bsz::sim
