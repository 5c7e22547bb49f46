#include "players/computer_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "cards/catalog_cards.h"
#include "cards/colours.h"
#include "cards/personas.h"
#include "players/colour_sets.h"
#include "players/talk.h"
#include "rules/legality.h"
#include "table/turn_order.h"

namespace bsz {
namespace {

// The best score before any card is weighed; a card scoring below it is never chosen.
constexpr int32_t kNoScore = -999;

// The nearest integer to p / q, halves to even, as the division in doubles rounded by
// lrint gives it. While |p| and q stay below 2^51 the double quotient lies within 1/(4q)
// of the true one, so that it rounds alike and is a half only where the true one is:
// integers give the same answer without the division.
int32_t RoundedQuotient(int64_t p, int64_t q) {
    constexpr uint64_t kExact = uint64_t{1} << 51;
    // q in 1..kExact - 1 and |p| below kExact, each as one unsigned comparison.
    const bool exact = (static_cast<uint64_t>(q) - 1 < kExact - 1) &
                       (static_cast<uint64_t>(p) + (kExact - 1) < 2 * kExact - 1);
    if (!exact) {
        return static_cast<int32_t>(std::lrint(static_cast<double>(p) / static_cast<double>(q)));
    }
    const int64_t magnitude = p < 0 ? -p : p;
    const int64_t rounded = magnitude / q;
    // Up past a half, or at a half to the even neighbour: an odd quotient's half counts as
    // a little more than half. One comparison, no branch: the rest is as good as random.
    const int64_t up = static_cast<int64_t>(2 * (magnitude % q) + (rounded & 1) > q);
    return static_cast<int32_t>(p < 0 ? -(rounded + up) : rounded + up);
}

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

// Every card's group, by card number.
constexpr std::array<Group, kCardCount + 1> kGroups = [] {
    std::array<Group, kCardCount + 1> groups{};
    for (int n = 1; n <= kCardCount; ++n) {
        groups[static_cast<std::size_t>(n)] = GroupOf(Kind(n));
    }
    return groups;
}();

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
        n1_ = static_cast<int8_t>(NextSeat(state_, seat_));
        g1_ = Grudge(n1_);
        average_ = AverageGrudge();
    }
    // The seat after next and the seat behind, which few cards look at.
    void LookFurther() {
        if (lookedFurther_) {
            return;
        }
        LookAround();
        lookedFurther_ = true;
        n2_ = static_cast<int8_t>(NextSeat(state_, n1_));
        pv_ = static_cast<int8_t>(PreviousSeat(state_, seat_));
        g2_ = Grudge(n2_);
    }

    // The human bears no grudges: to him every seat weighs 1.
    int32_t Grudge(int target) const { return seat_ > 0 ? state_.Grudge(seat_, target) : 1; }
    // Grudges are at least 1, so the average is too; the floor only keeps a table whose
    // grudges were never set from dividing by zero. The seat's grudge against itself is
    // added with the others' and taken off again, which spares the walk a test at every seat;
    // the walk reads the whole row, the seats past the table's counting nothing, so that it
    // has no end to find. The human's grudges are 1 apiece.
    int32_t AverageGrudge() const {
        int32_t sum = 1;
        if (seat_ > 0) {
            for (int t = 0; t <= kMaxSeat; ++t) {
                sum += t <= state_.NumOppos ? state_.Grudge(seat_, t) : 0;
            }
            sum -= state_.Grudge(seat_, seat_);
        } else {
            sum += state_.NumOppos;
        }
        return std::max(1, RoundedQuotient(sum, state_.NumOppos));
    }

    // The colour the seat likes to keep playing: its own modest cards, less the cards of
    // the computer seats that everyone has seen. Cards of 100 points or more are no
    // reason to keep a colour; seen, they count against it like anybody's.
    void TallyColours() {
        if (tallied_) {
            return;
        }
        tallied_ = true;
        // A card lies in one hand only, so the others' face-up cards are taken as one set.
        CardSet othersFaceUp;
        for (int s = 1; s <= state_.NumOppos; ++s) {
            if (s != seat_) {
                othersFaceUp = othersFaceUp | state_.Hands.FaceUp(s);
            }
        }
        std::array<int32_t, kWeighingOrder.size()> totals{};
        (state_.Hands.Held(seat_) & kWeighedColourCards).ForEachUp([&](int n) {
            const CardRecord& c = state_.Cards[n];
            int32_t& total = totals[kWeighingColourOf[static_cast<std::size_t>(n)]];
            if (c.Points >= 1 && c.Points <= 99) {
                total += c.Points;
            } else if (seat_ > 0 && c.FaceUp && c.Points > 0) {
                total -= c.Points;
            }
        });
        (othersFaceUp & kWeighedColourCards).ForEachUp([&](int n) {
            const int32_t points = state_.Cards[n].Points;
            if (points > 0) {
                totals[kWeighingColourOf[static_cast<std::size_t>(n)]] -= points;
            }
        });
        std::size_t favourite = 0;
        for (std::size_t i = 1; i < totals.size(); ++i) {
            if (totals[i] >= totals[favourite]) {
                favourite = i;
            }
        }
        favourite_ = static_cast<int>(favourite);
    }

    // The highest points of the seat's own modest cards, of any colour or none.
    int32_t HighestOwnPoints() const {
        int32_t highest = 0;
        state_.Hands.Held(seat_).ForEachUp([&](int n) {
            const int32_t points = state_.Cards[n].Points;
            if (points >= 1 && points <= 99) {
                highest = std::max(highest, points);
            }
        });
        return highest;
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
    bool PileHoldsFewerThan(int k) const { return bsz::PileHoldsFewerThan(state_, k); }
    // The next seat's grudge against the average; where it is the average, as while nobody
    // has attacked anybody, the score stands as it is, without a division.
    int32_t WeighByGrudge(int32_t score) const {
        return g1_ == average_ ? score : RoundedQuotient(int64_t{g1_} * score, average_);
    }

    int32_t DrawTwo(int32_t score);
    int32_t Spreader(int32_t score) const;
    int32_t Reverse(int32_t score);
    int32_t ReverseSkip(int32_t score);
    int32_t Skip(int32_t score);
    int32_t DoubleSkip(int32_t score);
    int32_t NextSeatWildDraw(int32_t score);
    int32_t DelayedBlast(int32_t score);
    int32_t MysteryDraw();

    const TableState& state_;
    int seat_;
    // Seats fit a byte; so laid out, the scorer that every choice builds is set up in
    // fewer stores.
    int32_t g1_ = 0;
    int32_t g2_ = 0;
    int32_t average_ = 1;
    int32_t favourite_ = 0;
    int8_t n1_ = 0;
    int8_t n2_ = 0;
    int8_t pv_ = 0;
    bool lookedAround_ = false;
    bool lookedFurther_ = false;
    bool tallied_ = false;
};

int32_t Scorer::DrawTwo(int32_t score) {
    LookAround();
    if (state_.TopFace == 'D') {
        score *= 10;
    }
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 5;
    }
    if (PileHoldsFewerThan(2)) {
        score = RoundedQuotient(score, 20);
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
            score = RoundedQuotient(int64_t{3} * score, 2);
        }
    }
    if (PileHoldsFewerThan(2 * state_.NumOppos)) {
        score = RoundedQuotient(score, int64_t{20} * state_.NumOppos);
    }
    return score;
}

int32_t Scorer::Reverse(int32_t score) {
    LookFurther();
    if (state_.TopFace == 'R') {
        score *= 8;
    }
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 8;
    }
    // Reversing hands the turn to the seat behind, which is about to win.
    if (OnOneCard(pv_)) {
        score = RoundedQuotient(score, 8);
    }
    return score;
}

int32_t Scorer::ReverseSkip(int32_t score) {
    LookAround();
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 6;
    }
    return score;
}

int32_t Scorer::Skip(int32_t score) {
    LookAround();
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 8;
    }
    return score;
}

int32_t Scorer::DoubleSkip(int32_t score) {
    LookFurther();
    score = RoundedQuotient(int64_t{g1_} * score * g2_, int64_t{average_} * average_);
    if (OnOneCard(n1_) || OnOneCard(n2_)) {
        score = RoundedQuotient(int64_t{15} * score, 2);
    }
    return score;
}

int32_t Scorer::NextSeatWildDraw(int32_t score) {
    LookAround();
    score = WeighByGrudge(score);
    // Against a seat on its last card only a pending count is worth adding to.
    if (OnOneCard(n1_)) {
        score *= PendingCount(state_.TopDraw);
    }
    if (PileHoldsFewerThan(4)) {
        score = RoundedQuotient(score, 50);
    }
    return score;
}

int32_t Scorer::DelayedBlast(int32_t score) {
    LookFurther();
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 8;
    }
    if (OnOneCard(n2_)) {
        score *= 10;
    }
    if (PileHoldsFewerThan(4)) {
        score = RoundedQuotient(score, 100);
    }
    return score;
}

// Its count is the face it is played on.
int32_t Scorer::MysteryDraw() {
    LookAround();
    const int v = FaceValue(state_.TopFace);
    int32_t score = state_.TopFace == kSixtyNineFace ? 690 : v * 10;
    score = WeighByGrudge(score);
    if (OnOneCard(n1_)) {
        score *= 8;
    }
    if (v > 0 && PileHoldsFewerThan(v)) {
        score = RoundedQuotient(score, int64_t{v} * 10);
    }
    return score;
}

int32_t Scorer::Score(int n) {
    const CardRecord& c = state_.Cards[n];
    const int32_t points = c.Points;
    const Group group = kGroups[static_cast<std::size_t>(n)];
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
            return AnySeatHoldsFewerThan(5) ? HighestOwnPoints() : 0;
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
    // The rest is talk; the ladders above are kept for the table whoever follows.
    if (!ctx.Followed) {
        return;
    }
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

// No card: above every card number, so that any card is lower.
constexpr int32_t kNoCard = std::numeric_limits<int32_t>::max();

// A scored card as one number that orders the cards as the choice does: the score in the
// upper half, and in the lower the card number's complement, so that a higher score, or the
// same score with a lower card number, is the higher rank. One comparison then weighs two
// cards, and the best is a maximum.
using Rank = int64_t;
constexpr Rank RankOf(int32_t score, int32_t card) {
    return static_cast<Rank>(static_cast<uint64_t>(static_cast<int64_t>(score)) << 32 |
                             static_cast<uint32_t>(~card));
}
constexpr int32_t ScoreOf(Rank rank) { return static_cast<int32_t>(rank >> 32); }
constexpr int32_t CardOf(Rank rank) { return ~static_cast<int32_t>(static_cast<uint32_t>(rank)); }
// No card at all, below every scored card.
constexpr Rank kNoRank = RankOf(std::numeric_limits<int32_t>::min(), kNoCard);
// The favourite colour's point, which lifts a plain card's score by one.
constexpr Rank kPoint = Rank{1} << 32;
static_assert(RankOf(5, 7) > RankOf(5, 9) && RankOf(6, 200) > RankOf(5, 1));
static_assert(ScoreOf(RankOf(-999, 12)) == -999 && CardOf(RankOf(-999, 12)) == 12);
static_assert(RankOf(4, 3) + kPoint == RankOf(5, 3));

// The plain cards of each colour in the weighing order form a group, since the favourite
// colour's point lifts them all alike; every other card is in the last group. Each group
// keeps the rank of its best card. The array has a slot to spare, which is never read: an
// even number of ranks is filled in whole 16-byte stores, and the walk over the plain
// cards compiles to fewer instructions.
constexpr std::size_t kPointlessGroup = kWeighingOrder.size();
using GroupBests = std::array<Rank, kPointlessGroup + 2>;

// Every card's weighing group, by card number, or kScored for a card whose score follows a
// rule of its own, which is in the last group: one look tells the walk both.
constexpr uint8_t kScored = kPointlessGroup + 1;
constexpr std::array<uint8_t, kCardCount + 1> kWeighingGroups = [] {
    std::array<uint8_t, kCardCount + 1> groups{};
    for (int n = 1; n <= kCardCount; ++n) {
        const bool plain = kGroups[static_cast<std::size_t>(n)] == Group::Plain;
        const int colour = WeighingIndex(CatalogCard(n).Color);
        const std::size_t group = !plain        ? kScored
                                  : colour >= 0 ? static_cast<std::size_t>(colour)
                                                : kPointlessGroup;
        groups[static_cast<std::size_t>(n)] = static_cast<uint8_t>(group);
    }
    return groups;
}();

// The best-scored card that scores at least floor for each favourite colour the seat could
// have (by weighing index), or kNoCard. The favourite's point only lifts the best of its
// own group, so each choice is between that card and the best card of all without it.
std::array<int32_t, kWeighingOrder.size()> Leaders(const GroupBests& groups, std::size_t top,
                                                   int32_t floor) {
    std::array<int32_t, kWeighingOrder.size()> leaders{};
    for (std::size_t f = 0; f < leaders.size(); ++f) {
        const Rank own = groups[f];
        Rank lead = groups[top];
        if (own != kNoRank) {
            lead = f == top ? lead + kPoint : std::max(lead, own + kPoint);
        }
        leaders[f] = ScoreOf(lead) >= floor ? CardOf(lead) : kNoCard;
    }
    return leaders;
}

// The group of the best card of all, before the favourite's point.
std::size_t TopGroup(const GroupBests& groups) {
    std::size_t top = kPointlessGroup;
    for (std::size_t g = 0; g < kPointlessGroup; ++g) {
        if (groups[g] > groups[top]) {
            top = g;
        }
    }
    return top;
}

// The best card of all if it is the choice whatever the favourite colour, or kNoRank: there
// is one, it clears the floor, and no other colour's best plain card, lifted by the point,
// would beat it. It is so in most choices, which then need no leaders and no tally of the
// colours. The best card's challengers are the best of every colour group when the best
// card is in the last group, and the runner-up among them when it is not; the two best
// colour groups are kept as maxima, without a branch.
Rank ChosenWhateverTheFavourite(const GroupBests& groups, int32_t floor) {
    Rank first = groups[0];
    Rank second = kNoRank;
    for (std::size_t g = 1; g < kPointlessGroup; ++g) {
        const Rank rank = groups[g];
        const Rank lower = rank < first ? rank : first;
        second = lower > second ? lower : second;
        first = rank > first ? rank : first;
    }
    const Rank pointless = groups[kPointlessGroup];
    const bool lastLeads = pointless >= first;
    const Rank best = lastLeads ? pointless : first;
    const Rank challenger = lastLeads ? first : second;
    const bool challenged = (challenger != kNoRank) & (challenger + kPoint > best);
    return !challenged && best != kNoRank && ScoreOf(best) >= floor ? best : kNoRank;
}

// The best-scored of the cards that score at least floor; of equal scores the lowest card
// number.
int16_t ChooseAbove(const TableState& state, int seat, const CardSet& playable, int32_t floor) {
    GroupBests groups;
    groups.fill(kNoRank);
    Scorer scorer(state, seat);
    // One walk ranks every card: a plain card by its points alone, without a question, the
    // few others by their scores. Card n's record is found from the first card's by its
    // number.
    const CardRecord* const records = &state.Cards[1];
    playable.ForEachUp([&](int n) {
        const auto i = static_cast<std::size_t>(n);
        const uint8_t weighing = kWeighingGroups[i];
        const bool scored = weighing == kScored;
        const int32_t score = scored ? scorer.Score(n) : records[i - 1].Points;
        Rank& group = groups[scored ? kPointlessGroup : weighing];
        group = std::max(group, RankOf(score, n));
    });
    // The colours are tallied only when the favourite's point could change the choice.
    const Rank sure = ChosenWhateverTheFavourite(groups, floor);
    if (sure != kNoRank) {
        return static_cast<int16_t>(CardOf(sure));
    }
    const std::size_t top = TopGroup(groups);
    const std::array<int32_t, kWeighingOrder.size()> leaders = Leaders(groups, top, floor);
    const bool settled =
        leaders[0] == leaders[1] && leaders[0] == leaders[2] && leaders[0] == leaders[3];
    const int32_t chosen =
        settled ? leaders[0] : leaders[static_cast<std::size_t>(scorer.FavouriteColour())];
    return chosen == kNoCard ? kNoPlay : static_cast<int16_t>(chosen);
}

// The choice among the cards the seat may play.
int16_t ChoosePlayAmong(const TableState& state, int seat, const CardSet& playable) {
    // Nothing else is worth as much as shedding the Shitter's 10000 points while it may go.
    if (Holds(state, seat, card::kShitter) && ShitterAllowed(state, seat)) {
        return card::kShitter;
    }
    return ChooseAmong(state, seat, playable);
}

}  // namespace

int16_t ChoosePlay(const TableState& state, int seat) {
    return ChoosePlayAmong(state, seat, HeldAnswers(state, seat, Judge::Computer));
}

int16_t ChooseAmong(const TableState& state, int seat, const CardSet& playable) {
    return ChooseAbove(state, seat, playable, kNoScore);
}

int16_t BestAmong(const TableState& state, int seat, const CardSet& playable) {
    return ChooseAbove(state, seat, playable, std::numeric_limits<int32_t>::min());
}

int16_t ComputerPlay(GameContext& ctx, int seat) {
    return ComputerPlay(ctx, seat, HeldAnswers(ctx.State, seat, Judge::Computer));
}

int16_t ComputerPlay(GameContext& ctx, int seat, const CardSet& playable) {
    const int16_t chosen = ChoosePlayAmong(ctx.State, seat, playable);
    // The Shitter is shed the moment it may go, without a word or a ladder.
    if (chosen != kNoPlay && chosen != card::kShitter) {
        Speak(ctx, seat, chosen);
    }
    return chosen;
}

}  // namespace bsz
