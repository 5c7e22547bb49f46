#include "players/computer_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "cards/colours.h"
#include "cards/personas.h"
#include "players/talk.h"
#include "rules/legality.h"
#include "table/turn_order.h"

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

constexpr Group GroupOf(CardKind kind) {
    switch (kind) {
        case CardKind::DrawTwo:
            return Group::DrawTwo;
        case CardKind::Spreader:
            return Group::Spreader;
        case CardKind::Reverse:
            return Group::Reverse;
        case CardKind::ReverseSkip:
            return Group::ReverseSkip;
        case CardKind::Skip:
            return Group::Skip;
        case CardKind::DoubleSkip:
            return Group::DoubleSkip;
        case CardKind::WildDraw4:
        case CardKind::Brimstone:
        case CardKind::Harvester:
            return Group::NextSeatWildDraw;
        case CardKind::DelayedBlast:
            return Group::DelayedBlast;
        case CardKind::MysteryDraw:
            return Group::MysteryDraw;
        case CardKind::HolyDefender:
            return Group::HolyDefender;
        case CardKind::MagicRed5:
            return Group::MagicRed5;
        case CardKind::LuckOfTheIrish:
            return Group::LuckOfTheIrish;
        case CardKind::PennState:
            return Group::PennState;
        case CardKind::Mad:
            return Group::Mad;
        case CardKind::SixtyNine:
            return Group::SixtyNine;
        default:
            return Group::Plain;
    }
}

// The value of a digit face; every other face counts as 0.
int FaceValue(char face) { return face >= '0' && face <= '9' ? face - '0' : 0; }

// What one call knows of the seats around the chooser and of the table. Scoring asks
// the table only; it changes nothing.
class Scorer {
public:
    // Most choices weigh plain cards only, or only cards that aim at a seat: what each
    // kind needs is worked out the first time a card of that kind is scored.
    Scorer(const TableState& state, int seat) : state_(state), seat_(seat) {}

    // The card's score but for the point a plain card of the favourite colour gains.
    int32_t Score(int n);
    // The colour the seat likes to keep playing, as a weighing index.
    int FavouriteColour() {
        TallyColours();
        return favourite_;
    }

private:
    void LookAround() {
        if (lookedAround_) {
            return;
        }
        lookedAround_ = true;
        n1_ = NextSeat(state_, seat_);
        n2_ = NextSeat(state_, n1_);
        pv_ = PreviousSeat(state_, seat_);
        g1_ = Grudge(n1_);
        g2_ = Grudge(n2_);
        average_ = AverageGrudge();
    }

    // The human bears no grudges: to him every seat weighs 1.
    int32_t Grudge(int target) const { return seat_ > 0 ? state_.Grudge(seat_, target) : 1; }
    // Grudges are at least 1, so the average is too; the floor only keeps a table whose
    // grudges were never set from dividing by zero.
    int32_t AverageGrudge() const {
        int32_t sum = 1;
        for (int t = 0; t <= state_.NumOppos; ++t) {
            if (t != seat_) {
                sum += Grudge(t);
            }
        }
        return std::max(1, Round(static_cast<double>(sum) / state_.NumOppos));
    }

    // The colour the seat likes to keep playing: its own modest cards, less the cards of
    // the computer seats that everyone has seen. Cards of 100 points or more are no
    // reason to keep a colour; seen, they count against it like anybody's.
    void TallyColours() {
        if (tallied_) {
            return;
        }
        tallied_ = true;
        std::array<int32_t, 4> totals{};
        const auto seen = [&totals](const CardRecord& c) {
            const int colour = WeighingIndex(c.Color);
            if (c.Points > 0 && colour >= 0) {
                totals[static_cast<std::size_t>(colour)] -= c.Points;
            }
        };
        state_.Hands.Held(seat_).ForEachUp([&](int n) {
            const CardRecord& c = state_.Cards[n];
            if (c.Points >= 1 && c.Points <= 99) {
                const int colour = WeighingIndex(c.Color);
                if (colour >= 0) {
                    totals[static_cast<std::size_t>(colour)] += c.Points;
                }
                highestOwnPoints_ = std::max<int32_t>(highestOwnPoints_, c.Points);
            } else if (seat_ > 0 && c.FaceUp) {
                seen(c);
            }
        });
        // A card lies in one hand only, so the others' face-up cards are walked as one set.
        CardSet othersFaceUp;
        for (int s = 1; s <= state_.NumOppos; ++s) {
            if (s != seat_) {
                othersFaceUp = othersFaceUp | state_.Hands.FaceUp(s);
            }
        }
        othersFaceUp.ForEachUp([&](int n) { seen(state_.Cards[n]); });
        std::size_t favourite = 0;
        for (std::size_t i = 1; i < totals.size(); ++i) {
            if (totals[i] >= totals[favourite]) {
                favourite = i;
            }
        }
        favourite_ = static_cast<int>(favourite);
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

    int32_t DrawTwo(int32_t score) const;
    int32_t Spreader(int32_t score) const;
    int32_t Reverse(int32_t score) const;
    int32_t ReverseSkip(int32_t score) const;
    int32_t Skip(int32_t score) const;
    int32_t DoubleSkip(int32_t score) const;
    int32_t NextSeatWildDraw(int32_t score) const;
    int32_t DelayedBlast(int32_t score) const;
    int32_t MysteryDraw() const;

    const TableState& state_;
    int seat_;
    bool lookedAround_ = false;
    bool tallied_ = false;
    int16_t n1_ = 0;
    int16_t n2_ = 0;
    int16_t pv_ = 0;
    int32_t g1_ = 0;
    int32_t g2_ = 0;
    int32_t average_ = 1;
    int32_t highestOwnPoints_ = 0;
    int favourite_ = 0;
};

int32_t Scorer::DrawTwo(int32_t score) const {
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
    return score;
}

// It hits everybody alike, so no single grudge weighs it.
int32_t Scorer::Spreader(int32_t score) const {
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
    return score;
}

int32_t Scorer::Reverse(int32_t score) const {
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
    return score;
}

int32_t Scorer::ReverseSkip(int32_t score) const {
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 6;
    }
    return score;
}

int32_t Scorer::Skip(int32_t score) const {
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 8;
    }
    return score;
}

int32_t Scorer::DoubleSkip(int32_t score) const {
    score = Round(static_cast<double>(int64_t{g1_} * score * g2_) / (int64_t{average_} * average_));
    if (OnOneCard(n1_) || OnOneCard(n2_)) {
        score = Round(score * 7.5);
    }
    return score;
}

int32_t Scorer::NextSeatWildDraw(int32_t score) const {
    score = WeighByGrudge(score);
    // Against a seat on its last card only a pending count is worth adding to.
    if (OnOneCard(n1_)) {
        score *= PendingCount(state_.TopDraw);
    }
    if (PileHoldsFewerThan(4)) {
        score = Round(score / 50.0);
    }
    return score;
}

int32_t Scorer::DelayedBlast(int32_t score) const {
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
    return score;
}

// Its count is the face it is played on.
int32_t Scorer::MysteryDraw() const {
    const int v = FaceValue(state_.TopFace);
    int32_t score = state_.TopFace == kSixtyNineFace ? 690 : v * 10;
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 8;
    }
    if (v > 0 && PileHoldsFewerThan(v)) {
        score = Round(static_cast<double>(score) / (v * 10));
    }
    return score;
}

int32_t Scorer::Score(int n) {
    const CardRecord& c = state_.Cards[n];
    const int32_t points = c.Points;
    const Group group = GroupOf(Kind(n));
    if (group == Group::PennState) {
        TallyColours();
    } else if (group != Group::Plain) {
        LookAround();
    }
    switch (group) {
        case Group::DrawTwo:
            return DrawTwo(points);
        case Group::Spreader:
            return Spreader(points);
        case Group::Reverse:
            return Reverse(points);
        case Group::ReverseSkip:
            return ReverseSkip(points);
        case Group::Skip:
            return Skip(points);
        case Group::DoubleSkip:
            return DoubleSkip(points);
        case Group::NextSeatWildDraw:
            return NextSeatWildDraw(points);
        case Group::DelayedBlast:
            return DelayedBlast(points);
        case Group::MysteryDraw:
            return MysteryDraw();
        case Group::HolyDefender:
            return state_.TopPower == power::kWildDraw || state_.TopPower == power::kQuitter
                       ? 750
                       : points;
        case Group::MagicRed5:
            // Right after the Brimstone it cancels the whole pending count.
            return state_.BrimstoneOnTop ? 600 : points;
        case Group::LuckOfTheIrish:
            return AnySeatHoldsFewerThan(5) ? 75 : 0;
        case Group::PennState:
            return AnySeatHoldsFewerThan(5) ? highestOwnPoints_ : 0;
        case Group::Mad:
            return state_.PlayersIn <= 3 || AnySeatHoldsFewerThan(7) ? 100 : -100;
        case Group::SixtyNine:
            // Worth keeping while the hand is long, a sure play when it is short.
            return 69 - 16 * (state_.Players[seat_].CardCount - 1);
        case Group::Plain:
            break;
    }
    return points;
}

// The ladders count consecutive Draw 2s and plain Reverses round the table; Death keeps
// its own counsel and never climbs them.
void Speak(GameContext& ctx, int seat, int n) {
    TableState& state = ctx.State;
    const CardRecord& c = state.Cards[n];
    const bool death = state.Players[seat].Persona == persona::kDeath;
    if (c.Face == 'D' && !death) {
        ++state.Draw2Streak;
        TalkDraw2Chain(ctx, seat);
        return;
    }
    state.Draw2Streak = 0;
    if (c.Face == 'R' && c.Power != power::kSkip && !death && state.PlayersIn > 2) {
        ++state.RefusalStreak;
        TalkRefusal(ctx, seat);
        return;
    }
    state.RefusalStreak = 0;
    const int d = DrawCount(c.DrawValue);
    if (c.Power == power::kWildDraw) {
        TalkAttack(ctx, 1, seat, d + PendingCount(state.TopDraw));
    }
    if (c.Power == power::kDrawNow && state.TopPower == power::kWildDraw) {
        TalkAttack(ctx, 1, seat, d + PendingCount(state.TopDraw));
    }
    if (c.DrawValue == '?') {
        TalkAttack(ctx, 1, seat, FaceValue(state.TopFace));
    }
}

// A card as it is weighed: its score but for the favourite colour's point, and the colour
// that would earn it the point (a weighing index, or -1 for a card that earns none).
struct Weighed {
    int16_t Card;
    int8_t Colour;
    int32_t Score;
};

// The best-scored of the weighed cards that score at least floor for each favourite colour
// the seat could have (by weighing index), 0 where none does. The cards come in falling
// number order and equal scores replace, so that ties go to the lowest card number.
std::array<int32_t, 4> Leaders(std::span<const Weighed> weighed, int32_t floor) {
    std::array<int32_t, 4> best{floor, floor, floor, floor};
    std::array<int32_t, 4> chosen{};
    for (const Weighed& w : weighed) {
        for (std::size_t f = 0; f < best.size(); ++f) {
            const int32_t score = w.Score + (w.Colour == static_cast<int>(f) ? 1 : 0);
            const bool better = score >= best[f];
            best[f] = better ? score : best[f];
            chosen[f] = better ? w.Card : chosen[f];
        }
    }
    return chosen;
}

// The best-scored of the cards that score at least floor.
int16_t ChooseAbove(const TableState& state, int seat, const CardSet& playable, int32_t floor) {
    std::array<Weighed, kCardCount> weighed;
    std::size_t count = 0;
    playable.ForEachDown([&](int n) { weighed[count++].Card = static_cast<int16_t>(n); });
    const std::span<Weighed> cards(weighed.data(), count);
    // A lone card needs no weighing when it clears the floor whatever its score: a plain
    // card scores its points or one more.
    if (count == 1) {
        const int lone = cards[0].Card;
        if (floor == std::numeric_limits<int32_t>::min() ||
            (GroupOf(Kind(lone)) == Group::Plain && state.Cards[lone].Points >= floor)) {
            return static_cast<int16_t>(lone);
        }
    }
    Scorer scorer(state, seat);
    for (Weighed& w : cards) {
        const bool plain = GroupOf(Kind(w.Card)) == Group::Plain;
        w.Colour = static_cast<int8_t>(plain ? WeighingIndex(state.Cards[w.Card].Color) : -1);
        w.Score = scorer.Score(w.Card);
    }
    // The colours are tallied only when the favourite's point could change the choice.
    const std::array<int32_t, 4> leaders = Leaders(cards, floor);
    const bool settled =
        leaders[0] == leaders[1] && leaders[0] == leaders[2] && leaders[0] == leaders[3];
    const int32_t chosen =
        settled ? leaders[0] : leaders[static_cast<std::size_t>(scorer.FavouriteColour())];
    return chosen == 0 ? kNoPlay : static_cast<int16_t>(chosen);
}

}  // namespace

int16_t ChoosePlay(const TableState& state, int seat) {
    // Nothing else is worth as much as shedding the Shitter's 10000 points while it may go.
    if (Holds(state, seat, card::kShitter) && ShitterAllowed(state, seat)) {
        return card::kShitter;
    }

    return ChooseAmong(state, seat,
                       state.Hands.Held(seat) & AnswerTest(state, seat, Judge::Computer).Cards());
}

int16_t ChooseAmong(const TableState& state, int seat, const CardSet& playable) {
    return ChooseAbove(state, seat, playable, kNoScore);
}

int16_t BestAmong(const TableState& state, int seat, const CardSet& playable) {
    return ChooseAbove(state, seat, playable, std::numeric_limits<int32_t>::min());
}

int16_t ComputerPlay(GameContext& ctx, int seat) {
    const int16_t chosen = ChoosePlay(ctx.State, seat);
    // The Shitter is shed the moment it may go, without a word or a ladder.
    if (chosen != kNoPlay && chosen != card::kShitter) {
        Speak(ctx, seat, chosen);
    }
    return chosen;
}

}  // namespace bsz
