#include "players/computer_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "cards/player_name.h"
#include "table/turn_order.h"
#include "players/talk.h"
#include "rules/legality.h"

namespace bsz {
namespace {

// The best score before any card is weighed; a card scoring below it is never chosen.
constexpr int32_t kNoScore = -999;

// Nearest integer, halves to even.
int32_t Round(double x) { return static_cast<int32_t>(std::lrint(x)); }

// How the scoring sees each card: the groups whose score follows one rule.
enum class Group : uint8_t {
    Plain,
    DrawTwo,
    Spreader,
    Reverse,
    ReverseSkip,
    Skip,
    DoubleSkip,
    NextSeatWildDraw,  // the wild draws whose count falls on the next seat
    DelayedBlast,
    MysteryDraw,
    HolyDefender,
    MagicRed5,
    LuckOfTheIrish,
    PennState,
    Mad,
    SixtyNine,
};

constexpr std::array<Group, kCardCount + 1> MakeGroups() {
    std::array<Group, kCardCount + 1> groups{};
    const auto set = [&groups](Group g, std::initializer_list<int> cards) {
        for (int n : cards) {
            groups[static_cast<std::size_t>(n)] = g;
        }
    };
    set(Group::DrawTwo, {20, 21, 45, 46, 70, 71, 95, 96, 128, 153, 178, 203});
    set(Group::Spreader, {129, 154, 179, 204});
    set(Group::Reverse, {24, 25, 49, 50, 74, 75, 99, 100, 132, 157, 182, 207});
    set(Group::ReverseSkip, {133, 158, 183, 208});
    set(Group::Skip, {22, 23, 47, 48, 72, 73, 97, 98, 130, 155, 180, 205});
    set(Group::DoubleSkip, {131, 156, 181, 206});
    set(Group::NextSeatWildDraw, {105, 106, 107, 108, 209, 214, 215, 216});
    set(Group::DelayedBlast, {card::kDelayedBlast});
    set(Group::MysteryDraw, {card::kMysteryDraw});
    set(Group::HolyDefender, {card::kHolyDefender});
    set(Group::MagicRed5, {card::kMagicRed5});
    set(Group::LuckOfTheIrish, {card::kLuckOfTheIrish});
    set(Group::PennState, {card::kPennState});
    set(Group::Mad, {card::kMad});
    set(Group::SixtyNine, {card::kSixtyNine});
    return groups;
}
constexpr std::array<Group, kCardCount + 1> kGroups = MakeGroups();

// The value of a digit face; every other face counts as 0.
int FaceValue(char face) { return face >= '0' && face <= '9' ? face - '0' : 0; }

// The colour order of the favourite colour: on equal totals the later one is kept.
constexpr std::array<char, 4> kColourOrder = {'R', 'B', 'G', 'Y'};

int ColourIndex(char colour) {
    switch (colour) {
        case 'R':
            return 0;
        case 'B':
            return 1;
        case 'G':
            return 2;
        case 'Y':
            return 3;
        default:
            return -1;
    }
}

// What one call knows of the seats around the chooser and of the table.
class Scorer {
public:
    Scorer(TableState& state, int seat) : state_(state), seat_(seat) {
        n1_ = NextSeat(state, seat);
        n2_ = NextSeat(state, n1_);
        pv_ = PreviousSeat(state, seat);
        g1_ = state.Grudge(seat, n1_);
        g2_ = state.Grudge(seat, n2_);
        average_ = AverageGrudge();
        TallyColours();
    }

    int32_t Score(int n);
    // The seat's cards, by number from the highest down.
    const std::array<int16_t, kCardCount>& Hand() const { return hand_; }
    int HandSize() const { return handSize_; }

private:
    // Grudges are at least 1, so the average is too; the floor only keeps a table whose
    // grudges were never set from dividing by zero.
    int32_t AverageGrudge() const {
        int32_t sum = 1;
        for (int t = 0; t <= state_.NumOppos; ++t) {
            if (t != seat_) {
                sum += state_.Grudge(seat_, t);
            }
        }
        return std::max(1, Round(static_cast<double>(sum) / state_.NumOppos));
    }

    // The colour the seat likes to keep playing: its own modest cards, less the cards of
    // the computer seats that everyone has seen. Cards of 100 points or more are no
    // reason to keep a colour.
    void TallyColours() {
        std::array<int32_t, 4> totals{};
        for (int n = kCardCount; n >= 1; --n) {
            const CardRecord& c = state_.Cards[n];
            if (c.Owner == seat_) {
                hand_[static_cast<std::size_t>(handSize_++)] = static_cast<int16_t>(n);
            }
            const int colour = ColourIndex(c.Color);
            if (c.Owner == seat_ && c.Points >= 1 && c.Points <= 99) {
                if (colour >= 0) {
                    totals[colour] += c.Points;
                }
                highestOwnPoints_ = std::max<int32_t>(highestOwnPoints_, c.Points);
            } else if (c.Owner > 0 && c.Points > 0 && c.FaceUp && colour >= 0) {
                totals[colour] -= c.Points;
            }
        }
        std::size_t favourite = 0;
        for (std::size_t i = 1; i < totals.size(); ++i) {
            if (totals[i] >= totals[favourite]) {
                favourite = i;
            }
        }
        favouriteColor_ = kColourOrder[favourite];
    }

    bool OnOneCard(int s) const { return state_.Players[s].CardCount == 1; }
    bool AnySeatHoldsFewerThan(int k) const {
        for (int s = 0; s <= state_.NumOppos; ++s) {
            if (state_.Players[s].CardCount < k) {
                return true;
            }
        }
        return false;
    }
    // The draw pile is packed from its first entry.
    bool PileHoldsFewerThan(int k) const { return state_.DrawOrder[k] == 0; }
    int32_t WeighByGrudge(int32_t score) const {
        return Round(static_cast<double>(int64_t{g1_} * score) / average_);
    }

    TableState& state_;
    int seat_;
    int16_t n1_ = 0;
    int16_t n2_ = 0;
    int16_t pv_ = 0;
    int32_t g1_ = 0;
    int32_t g2_ = 0;
    int32_t average_ = 1;
    int32_t highestOwnPoints_ = 0;
    char favouriteColor_ = 'R';
    std::array<int16_t, kCardCount> hand_{};
    int handSize_ = 0;
};

int32_t Scorer::Score(int n) {
    const CardRecord& c = state_.Cards[n];
    int32_t score = c.Points;

    switch (kGroups[static_cast<std::size_t>(n)]) {
        case Group::DrawTwo:
            if (state_.TopFace == 'D') {
                score *= 10;
            }
            score = WeighByGrudge(score);
            if (OnOneCard(n1_)) {
                score *= 5;
            }
            if (PileHoldsFewerThan(2)) {
                score = Round(score / 20.0);
            }
            break;
        case Group::Spreader:
            // It hits everybody alike, so no single grudge weighs it.
            if (state_.TopFace == 'D') {
                score *= 10;
            }
            for (int s = 0; s <= state_.NumOppos; ++s) {
                if (OnOneCard(s)) {
                    score = Round(score * 1.5);
                }
            }
            if (PileHoldsFewerThan(2 * state_.NumOppos)) {
                score = Round(static_cast<double>(score) / (20 * state_.NumOppos));
            }
            break;
        case Group::Reverse:
            if (state_.TopFace == 'R') {
                score *= 8;
            }
            score = WeighByGrudge(score);
            if (OnOneCard(n1_)) {
                score *= 8;
            }
            // Reversing hands the turn to the seat behind, which is about to win.
            if (OnOneCard(pv_)) {
                score = Round(score / 8.0);
            }
            break;
        case Group::ReverseSkip:
            score = WeighByGrudge(score);
            if (OnOneCard(n1_)) {
                score *= 6;
            }
            break;
        case Group::Skip:
            score = WeighByGrudge(score);
            if (OnOneCard(n1_)) {
                score *= 8;
            }
            break;
        case Group::DoubleSkip:
            score = Round(static_cast<double>(int64_t{g1_} * score * g2_) /
                          (int64_t{average_} * average_));
            if (OnOneCard(n1_) || OnOneCard(n2_)) {
                score = Round(score * 7.5);
            }
            break;
        case Group::NextSeatWildDraw:
            score = WeighByGrudge(score);
            // A blank count is written as "0" and stays so; every rule reads both as none.
            if (state_.TopDraw == kNoLetter || state_.TopDraw == kNone) {
                state_.TopDraw = '0';
            }
            // Against a seat on its last card only a pending count is worth adding to.
            if (OnOneCard(n1_)) {
                score *= DrawCount(state_.TopDraw);
            }
            if (PileHoldsFewerThan(4)) {
                score = Round(score / 50.0);
            }
            break;
        case Group::DelayedBlast:
            score = WeighByGrudge(score);
            if (OnOneCard(n1_)) {
                score *= 8;
            }
            if (OnOneCard(n2_)) {
                score *= 10;
            }
            if (PileHoldsFewerThan(4)) {
                score = Round(score / 100.0);
            }
            break;
        case Group::MysteryDraw: {
            // Its count is the face it is played on.
            const int v = FaceValue(state_.TopFace);
            score = state_.TopFace == kSixtyNineFace ? 690 : v * 10;
            score = WeighByGrudge(score);
            if (OnOneCard(n1_)) {
                score *= 8;
            }
            if (v > 0 && PileHoldsFewerThan(v)) {
                score = Round(static_cast<double>(score) / (v * 10));
            }
            break;
        }
        case Group::HolyDefender:
            if (state_.TopPower == 'K' || state_.TopPower == 'Q') {
                score = 750;
            }
            break;
        case Group::MagicRed5:
            // Right after the Brimstone it cancels the whole pending count.
            if (state_.BrimstoneOnTop) {
                score = 600;
            }
            break;
        case Group::LuckOfTheIrish:
            score = AnySeatHoldsFewerThan(5) ? 75 : 0;
            break;
        case Group::PennState:
            score = AnySeatHoldsFewerThan(5) ? highestOwnPoints_ : 0;
            break;
        case Group::Mad:
            score = state_.PlayersIn <= 3 || AnySeatHoldsFewerThan(7) ? 100 : -100;
            break;
        case Group::SixtyNine:
            // Worth keeping while the hand is long, a sure play when it is short.
            score = 69 - 16 * (state_.Players[seat_].CardCount - 1);
            break;
        case Group::Plain:
            if (c.Color == favouriteColor_) {
                score += 1;
            }
            break;
    }
    return score;
}

bool Eligible(const TableState& state, int n, int seat) {
    switch (state.TopPower) {
        case 'Q':
            return IsDefender(n);
        case 'K': {
            const char draw = state.Cards[n].DrawValue;
            return draw == '4' || draw == '8' || IsDefender(n);
        }
        default:
            return IsCandidate(state, n, seat);
    }
}

// The ladders count consecutive Draw 2s and plain Reverses round the table; Death keeps
// its own counsel and never climbs them.
void Speak(GameContext& ctx, int seat, int n) {
    TableState& state = ctx.State;
    const CardRecord& c = state.Cards[n];
    const bool death = IsNamed(state.Players[seat].Name, "Death");
    if (c.Face == 'D' && !death) {
        ++state.Draw2Streak;
        TalkDraw2Chain(ctx, seat);
        return;
    }
    state.Draw2Streak = 0;
    if (c.Face == 'R' && c.Power != 'P' && !death && state.PlayersIn > 2) {
        ++state.RefusalStreak;
        TalkRefusal(ctx, seat);
        return;
    }
    state.RefusalStreak = 0;
    const int d = DrawCount(c.DrawValue);
    if (c.Power == 'K') {
        TalkAttack(ctx, 1, seat, d + PendingCount(state.TopDraw));
    }
    if (c.Power == 'H' && state.TopPower == 'K') {
        TalkAttack(ctx, 1, seat, d + PendingCount(state.TopDraw));
    }
    if (c.DrawValue == '?') {
        TalkAttack(ctx, 1, seat, FaceValue(state.TopFace));
    }
}

}  // namespace

int16_t ComputerPlay(GameContext& ctx, int seat) {
    TableState& state = ctx.State;
    // Nothing else is worth as much as shedding the Shitter's 10000 points while it may go.
    if (state.Cards[card::kShitter].Owner == seat && ShitterAllowed(state, seat)) {
        return card::kShitter;
    }

    // Every card of the hand is scored, eligible or not; the walk runs downward with equal
    // scores replacing, so that ties go to the lowest card number.
    Scorer scorer(state, seat);
    int32_t best = kNoScore;
    int16_t chosen = 0;
    for (int i = 0; i < scorer.HandSize(); ++i) {
        const int n = scorer.Hand()[static_cast<std::size_t>(i)];
        const int32_t score = scorer.Score(n);
        if (Eligible(state, n, seat) && score >= best) {
            best = score;
            chosen = static_cast<int16_t>(n);
        }
    }
    if (chosen == 0) {
        return kNoPlay;
    }
    Speak(ctx, seat, chosen);
    return chosen;
}

}  // namespace bsz
