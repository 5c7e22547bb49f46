#include "scoring/score_hand.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cards/player_name.h"
#include "players/talk.h"
#include "scoring/score_sheet.h"
#include "table/turn_order.h"

namespace bsz {
namespace {

constexpr int kNobody = -1;
constexpr int kComplaintTotal = 100;
constexpr int kInfectionPerAids = 10;
constexpr int kSixtyNineTotal = 69;
constexpr int kFuckerAndQuitterTotal = 1000;
constexpr int kMagicRed5Bonus = 5;
constexpr int kMysteryDrawPerNumber = 10;
// The Shitter's holder complains as if his hand weighed half as much again.
constexpr double kShitterPain = 1.5;

// The values these cards score at the end of a hand. They replace the catalog values for
// good, so that the computer players, which read Points too, see them from then on.
struct ScoringPoints {
    int16_t Card;
    int16_t Points;
};
constexpr ScoringPoints kScoringPoints[] = {
    {card::kMysteryDraw, 0},  {card::kShitter, 0},   {card::kFucker, 0},
    {card::kHolyDefender, 0}, {card::kPennState, 0}, {card::kSixtyNine, 0},
    {card::kMagicRed5, 0},    {card::kAids, 3},      {card::kMad, 100},
};

// The working tables of one scoring, one entry per seat.
struct Tally {
    RangedArray<double, 0, kMaxSeat> HandTotal;
    RangedArray<float, 0, kMaxSeat> BestCard;
    RangedArray<float, 0, kMaxSeat> HighNumber;
    float HandSum = 0;
    int TopSeat = kNobody;
    double TopTotal = 0;
};

// The seat holding card n, or kNobody for a card in no seat's hand.
int HolderOf(const TableState& state, int n) {
    const int owner = state.Cards[n].Owner;
    return owner >= 0 && owner <= state.NumOppos ? owner : kNobody;
}

std::string NameOf(const TableState& state, int seat) {
    return TrimmedName(state.Players[seat].Name);
}

std::string CardLine(const TableState& state, int n) {
    return "\r     " + state.CardNames[state.Cards[n].Picture - 1];
}

// Twin cards of the two decks are listed side by side.
std::string HeldCardsText(const TableState& state, int seat) {
    std::string text = NameOf(state, seat) + " held the following cards:";
    const CardSet& held = state.Hands.Held(seat);
    for (int n = 1; n <= kFirstDeckSize; ++n) {
        for (int twin : {n, n + kFirstDeckSize}) {
            if (held.Has(twin)) {
                text += CardLine(state, twin);
            }
        }
    }
    return text;
}

void ShowOpponentsCards(GameContext& ctx) {
    const TableState& state = ctx.State;
    for (int s = 1; s <= state.NumOppos; ++s) {
        const std::string text = state.Players[s].CardCount != 0
                                     ? HeldCardsText(state, s)
                                     : NameOf(state, s) + " won the hand.";
        ctx.Ui.ShowMessage({"SCORING", text, BoxButtons::Ok, BoxIcon::None, 0});
    }
}

// The first seat without cards in the direction of play, from the seat whose turn it was.
// Every end of a hand leaves one; should none be found in a round of the table, the
// search stops there instead of going round for ever, and the seat to move deals.
void FindWinner(TableState& state) {
    int seat = state.CurrentPlayer;
    for (int tried = 0; tried <= state.NumOppos; ++tried) {
        if (state.Players[seat].CardCount <= 0) {
            state.CurrentPlayer = static_cast<int16_t>(seat);
            return;
        }
        seat = WrapSeat(state, seat + state.Direction);
    }
}

void WriteScoringPoints(TableState& state) {
    for (const ScoringPoints& p : kScoringPoints) {
        state.Cards[p.Card].Points = p.Points;
    }
}

// Special cards whose face is a digit count as that number too.
int NumberOf(char face) { return face >= '0' && face <= '9' ? face - '0' : 0; }

// Points and numbers are whole, and added up as such: the tally's floating totals take them
// at the end, exactly, as they are small.
void CountCards(const TableState& state, Tally& tally) {
    for (int s = 0; s <= state.NumOppos; ++s) {
        int64_t total = 0;
        int best = 0;
        int highNumber = 0;
        state.Hands.Held(s).ForEachUp([&](int n) {
            const CardRecord& c = state.Cards[n];
            total += c.Points;
            best = std::max<int>(best, c.Points);
            highNumber = std::max(highNumber, NumberOf(c.Face));
        });
        tally.HandTotal[s] = static_cast<double>(total);
        tally.BestCard[s] = static_cast<float>(best);
        tally.HighNumber[s] = static_cast<float>(highNumber);
    }
}

void ApplySpecialCards(TableState& state, Tally& tally) {
    const int pennState = HolderOf(state, card::kPennState);
    if (pennState != kNobody) {
        tally.HandTotal[pennState] += tally.BestCard[pennState];
    }
    // A hand without a number above 0 still costs the Mystery Draw's holder ten.
    for (int s = 0; s <= state.NumOppos; ++s) {
        if (tally.HighNumber[s] == 0) {
            tally.HighNumber[s] = 1;
        }
    }
    const int mystery = HolderOf(state, card::kMysteryDraw);
    if (mystery != kNobody) {
        tally.HandTotal[mystery] += kMysteryDrawPerNumber * tally.HighNumber[mystery];
    }
    const int sixtyNine = HolderOf(state, card::kSixtyNine);
    if (sixtyNine != kNobody) {
        tally.HandTotal[sixtyNine] = kSixtyNineTotal;
    }
    const int aids = HolderOf(state, card::kAids);
    if (aids != kNobody) {
        state.Players[aids].Infection += kInfectionPerAids;
    }
    // The infection is paid in every hand a seat loses, the one it is caught in too.
    for (int s = 0; s <= state.NumOppos; ++s) {
        if (state.Players[s].CardCount > 0) {
            tally.HandTotal[s] += state.Players[s].Infection;
        }
    }
    const int magicRed5 = HolderOf(state, card::kMagicRed5);
    if (magicRed5 != kNobody) {
        tally.HandTotal[magicRed5] -= kMagicRed5Bonus;
    }
    const int fucker = HolderOf(state, card::kFucker);
    if (fucker != kNobody) {
        tally.HandTotal[fucker] *= 2;
    }
    const int defender = HolderOf(state, card::kHolyDefender);
    if (defender != kNobody) {
        tally.HandTotal[defender] /= 2;
    }
    if (fucker != kNobody && HolderOf(state, card::kQuitter) == fucker) {
        tally.HandTotal[fucker] = kFuckerAndQuitterTotal;
    }
}

// The lowest seat wins a tie for the top; a total of 0 or less is never the top.
void SumAndTop(const TableState& state, Tally& tally) {
    for (int s = 0; s <= state.NumOppos; ++s) {
        tally.HandSum += static_cast<float>(tally.HandTotal[s]);
        if (tally.HandTotal[s] > tally.TopTotal) {
            tally.TopSeat = s;
            tally.TopTotal = tally.HandTotal[s];
        }
    }
}

// The Shitter's holder takes the top total, and the top seat's infection with it; the
// infection caught here is paid from the next hand on.
void ApplyShitter(TableState& state, Tally& tally) {
    const int shitter = HolderOf(state, card::kShitter);
    if (shitter == kNobody) {
        return;
    }
    tally.HandTotal[shitter] = tally.TopTotal;
    const int aids = HolderOf(state, card::kAids);
    if (aids != kNobody && aids == tally.TopSeat) {
        state.Players[shitter].Infection += kInfectionPerAids;
    }
}

// The reference is the sum of all totals before the Shitter took his, shared among the
// opponents; the human never complains.
void Complain(GameContext& ctx, const Tally& tally) {
    const TableState& state = ctx.State;
    const float reference = tally.HandSum / static_cast<float>(state.NumOppos);
    const int shitter = HolderOf(state, card::kShitter);
    for (int v = 1; v <= state.NumOppos; ++v) {
        const double total = tally.HandTotal[v];
        if (total < kComplaintTotal) {
            continue;
        }
        const double ratio = v == shitter ? kShitterPain * total / reference : total / reference;
        TalkScore(ctx, v, static_cast<float>(ratio));
    }
}

// The sheet's lines are written only where they are painted; the scores always are.
void PrintHandScores(GameContext& ctx, const Tally& tally) {
    TableState& state = ctx.State;
    OpenScoreSheet(ctx);
    const bool shows = ctx.Paints;
    for (int s = 0; s <= state.NumOppos; ++s) {
        PlayerRecord& player = state.Players[s];
        player.Score = static_cast<float>(static_cast<double>(player.Score) + tally.HandTotal[s]);
        ReportEvent(ctx, {.Kind = PlayEventKind::HandScored,
                          .Seat = s,
                          .Total = tally.HandTotal[s],
                          .Score = player.Score});
        if (!shows) {
            continue;
        }
        ctx.Controls.Scores.Lines.push_back({{kSheetNameColumn, SheetNameAndStars(player)},
                                             {kSheetHandColumn, SheetNumber(tally.HandTotal[s])},
                                             {kSheetScoreColumn, SheetNumber(player.Score)}});
    }
}

}  // namespace

void ScoreHand(GameContext& ctx) {
    TableState& state = ctx.State;
    ctx.Controls.ColorStatus = {"", kTableGreen, false};
    // The boxes list what the opponents held for the player to read; a platform that
    // paints nothing is spared them, and the text they would carry.
    if (ctx.Controls.ShowCards.Checked && ctx.Paints) {
        ShowOpponentsCards(ctx);
    }
    FindWinner(state);
    if (state.Players[state.CurrentPlayer].CardCount <= 0) {
        ReportEvent(ctx, {.Kind = PlayEventKind::HandWon, .Seat = state.CurrentPlayer});
    }
    WriteScoringPoints(state);

    Tally tally;
    CountCards(state, tally);
    ApplySpecialCards(state, tally);
    SumAndTop(state, tally);
    ApplyShitter(state, tally);
    ctx.Ui.Redraw();

    Complain(ctx, tally);
    PrintHandScores(ctx, tally);
    ctx.Controls.Scores.EndOfHand = true;
    ctx.Ui.Redraw();
    ctx.Ui.StartScoreTimer();
}

}  // namespace bsz
