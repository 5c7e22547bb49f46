#include "cards/invariants.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "cards/card_set.h"
#include "cards/ranged_array.h"

namespace bsz {
namespace {

std::string CardName(int n) { return "card " + std::to_string(n); }
std::string IndexOf(int seat) { return "the index of seat " + std::to_string(seat); }

// The index of one seat against the catalog: every card it orders is the seat's at that
// place, with the catalog's face; it orders as many cards as the seat counts, and its sets
// hold just the cards it orders.
void CheckIndex(const TableState& state, int seat, std::vector<std::string>& out) {
    const std::span<const int16_t> order = state.Hands.InOrder(seat);
    const int count = state.Players[seat].CardCount;
    CardSet ordered;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int n = order[i];
        const CardRecord& c = state.Cards[n];
        const int place = static_cast<int>(i) + 1;
        if (c.Owner != seat) {
            out.push_back(IndexOf(seat) + " holds " + CardName(n) + " of owner " +
                          std::to_string(c.Owner));
        } else if (c.HandPos != place) {
            const bool valid = c.HandPos >= 1 && c.HandPos <= count;
            const bool shared =
                valid && static_cast<std::size_t>(c.HandPos) <= order.size() &&
                state.Cards[order[static_cast<std::size_t>(c.HandPos - 1)]].HandPos == c.HandPos;
            out.push_back(!valid ? CardName(n) + " of seat " + std::to_string(seat) +
                                       " at hand position " + std::to_string(c.HandPos)
                          : shared ? "seat " + std::to_string(seat) +
                                         " has two cards at position " + std::to_string(c.HandPos)
                                   : IndexOf(seat) + " has another card at " + CardName(n) +
                                         "'s position " + std::to_string(c.HandPos));
        }
        if (c.FaceUp != state.Hands.FaceUp(seat).Has(n)) {
            out.push_back(IndexOf(seat) + (c.FaceUp ? " has face down " : " has face up ") +
                          CardName(n));
        }
        ordered.Add(n);
    }
    if (!(ordered == state.Hands.Held(seat))) {
        out.push_back(IndexOf(seat) + " holds cards it does not order");
    }
    if (!((state.Hands.FaceUp(seat) & ordered) == state.Hands.FaceUp(seat))) {
        out.push_back(IndexOf(seat) + " has face up a card it does not hold");
    }
    if (order.size() != static_cast<std::size_t>(count)) {
        out.push_back(IndexOf(seat) + " orders " + std::to_string(order.size()) +
                      " cards but counts " + std::to_string(count));
    }
    if (!state.Hands.PointsAddUp(seat)) {
        out.push_back(IndexOf(seat) + " keeps points by colour its cards do not add up to");
    }
}

void CheckHands(const TableState& state, std::vector<std::string>& out) {
    // The catalog's owners, counted once; then each seat's index, card by card. A card of
    // a seat's that its index does not order shows as a count that differs.
    RangedArray<int, 0, kMaxSeat> held;
    for (int n = 1; n <= kCardCount; ++n) {
        const int owner = state.Cards[n].Owner;
        if (owner > state.NumOppos || owner < kOutOfPlay) {
            out.push_back(CardName(n) + " has owner " + std::to_string(owner));
        } else if (owner >= 0) {
            ++held[owner];
        }
    }
    for (int seat = 0; seat <= state.NumOppos; ++seat) {
        CheckIndex(state, seat, out);
        const int count = state.Players[seat].CardCount;
        if (held[seat] != count) {
            out.push_back("seat " + std::to_string(seat) + " holds " + std::to_string(held[seat]) +
                          " cards but counts " + std::to_string(count));
        }
    }
    for (int seat = state.NumOppos + 1; seat <= kMaxSeat; ++seat) {
        if (!state.Hands.Held(seat).Empty()) {
            out.push_back(IndexOf(seat) + " holds cards at a seat nobody sits at");
        }
    }
}

void CheckPlayersIn(const TableState& state, std::vector<std::string>& out) {
    int in = 0;
    for (int seat = 0; seat <= state.NumOppos; ++seat) {
        in += state.Players[seat].Out ? 0 : 1;
    }
    if (in != state.PlayersIn) {
        out.push_back("PlayersIn is " + std::to_string(state.PlayersIn) + " but " +
                      std::to_string(in) + " seats are in");
    }
}

// The entries above the pile's top were emptied as their cards were drawn.
void CheckDrawOrder(const TableState& state, std::vector<std::string>& out) {
    const auto where = [](int k) { return "DrawOrder(" + std::to_string(k) + ")"; };
    const int taken = state.DrawTaken;
    if (taken < 0 || taken > kCardCount) {
        out.push_back("DrawTaken is " + std::to_string(taken));
        return;
    }
    for (int k = 1; k <= taken; ++k) {
        if (state.DrawOrder[k] != 0) {
            out.push_back(where(k) + " above the pile's top holds " +
                          std::to_string(state.DrawOrder[k]));
        }
    }
    RangedArray<bool, 1, kCardCount> seen;
    bool ended = false;
    for (int k = taken + 1; k <= kCardCount; ++k) {
        const int n = state.DrawOrder[k];
        if (n == 0) {
            ended = true;
            continue;
        }
        if (ended) {
            out.push_back(where(k) + " follows an empty entry");
        }
        if (n < 1 || n > kCardCount) {
            out.push_back(where(k) + " holds " + std::to_string(n));
            continue;
        }
        if (seen[n]) {
            out.push_back(where(k) + " repeats card " + std::to_string(n));
        }
        seen[n] = true;
        if (state.Cards[n].Owner != kInDrawPile) {
            out.push_back(where(k) + " holds card " + std::to_string(n) + " with owner " +
                          std::to_string(state.Cards[n].Owner));
        }
    }
}

void CheckSeating(const TableState& state, std::vector<std::string>& out) {
    for (int a = 1; a <= state.NumOppos; ++a) {
        for (int b = a + 1; b <= state.NumOppos; ++b) {
            const std::string pair = std::to_string(a) + " and " + std::to_string(b);
            if (state.Players[a].Persona == state.Players[b].Persona) {
                out.push_back("seats " + pair + " share a persona");
            }
            if (state.Players[a].Slot == state.Players[b].Slot) {
                out.push_back("seats " + pair + " share a slot");
            }
        }
    }
}

// The pile in force: a count waits only under a draw, and a wild draw always has one; the
// attacker sits at the table, or there is none; a wild card has had its colour named; the last card
// played was one card. BrimstoneOnTop and DefenderOnTop name the last card played, not the top of
// the pile: they outlast the hand and a reshuffle of the pile, so nothing ties them to
// where the card lies.
void CheckPile(const TableState& state, std::vector<std::string>& out) {
    const int count = PendingCount(state.TopDraw);
    const char power = state.TopPower;
    const bool draw = power == power::kWildDraw || power == power::kDrawNow;
    if (count < 0) {
        out.push_back("the pending count is " + std::to_string(count));
    } else if (count > 0 && !draw) {
        out.push_back("a count of " + std::to_string(count) + " is pending under no draw");
    } else if (count == 0 && power == power::kWildDraw) {
        out.push_back("a wild draw is in force with no count pending");
    }
    if (state.Attacker < kNoAttacker || state.Attacker > state.NumOppos) {
        out.push_back("the attacker is seat " + std::to_string(state.Attacker));
    }
    if (state.TopColor == kWildColor) {
        out.push_back("the wild colour is in force: no colour was named");
    }
    if (state.BrimstoneOnTop && state.DefenderOnTop) {
        out.push_back("the Brimstone and the Holy Defender are both the last card played");
    }
}

// The quick checks: each stands for the described check of the same name below and
// fails wherever it would report something.

bool NoHandAtAnEmptySeat(const TableState& state) {
    for (int seat = state.NumOppos + 1; seat <= kMaxSeat; ++seat) {
        if (!state.Hands.Held(seat).Empty()) {
            return false;
        }
    }
    return true;
}

// Each seat's index against the catalog, adding the cards the seats hold to held. The
// faces a seat's cards show are gathered as a set, which stands for comparing each card's
// FaceUp with the index's; the cards are judged without a branch and the seat at its end.
bool HandsAreSound(const TableState& state, CardSet& held) {
    for (int seat = 0; seat <= state.NumOppos; ++seat) {
        const std::span<const int16_t> order = state.Hands.InOrder(seat);
        if (order.size() != static_cast<std::size_t>(state.Players[seat].CardCount)) {
            return false;
        }
        CardSet ordered;
        CardSet shown;
        int misplaced = 0;
        int handPos = 0;
        for (const int n : order) {
            const CardRecord& c = state.Cards[n];
            misplaced |= (c.Owner ^ seat) | (c.HandPos ^ ++handPos);
            ordered.Add(n);
            if (c.FaceUp) {
                shown.Add(n);
            }
        }
        if (misplaced != 0 || !(ordered == state.Hands.Held(seat)) ||
            !(shown == state.Hands.FaceUp(seat)) || !state.Hands.PointsAddUp(seat)) {
            return false;
        }
        held = held | ordered;
    }
    return NoHandAtAnEmptySeat(state);
}

bool PlayersInIsSound(const TableState& state) {
    int in = 0;
    for (int seat = 0; seat <= state.NumOppos; ++seat) {
        in += state.Players[seat].Out ? 0 : 1;
    }
    return in == state.PlayersIn;
}

// The draw pile, gathering its cards in pile. A card it holds twice shows as a set smaller
// than the entries; a card of a hand's as one whose owner is not the pile.
bool DrawOrderIsSound(const TableState& state, CardSet& pile) {
    const int taken = state.DrawTaken;
    if (static_cast<unsigned>(taken) > static_cast<unsigned>(kCardCount)) {
        return false;
    }
    // Above the top every entry is empty.
    int16_t drawn = 0;
    for (int k = 1; k <= taken; ++k) {
        drawn = static_cast<int16_t>(drawn | state.DrawOrder[k]);
    }
    int k = taken + 1;
    bool owned = true;
    for (; k <= kCardCount; ++k) {
        const int n = state.DrawOrder[k];
        if (n == 0) {
            break;
        }
        if (static_cast<unsigned>(n - 1) >= static_cast<unsigned>(kCardCount)) {
            return false;
        }
        pile.Add(n);
        owned &= state.Cards[n].Owner == kInDrawPile;
    }
    if (drawn != 0 || !owned || pile.Size() != k - taken - 1) {
        return false;
    }
    // Past the first empty entry every entry is empty.
    int16_t rest = 0;
    for (; k <= kCardCount; ++k) {
        rest = static_cast<int16_t>(rest | state.DrawOrder[k]);
    }
    return rest == 0;
}

// The cards' owners, without a walk over the whole catalog: a card an index orders or the
// draw pile holds was found to be there; any other card belongs to no seat (the card turned
// up to start a hand keeps the pile's owner without a place in it), so a card of a seat's
// that its index leaves out, or one of an owner that does not exist, is caught.
bool OwnedByNoSeat(const CardRecord& c) { return c.Owner >= kOutOfPlay && c.Owner <= kInDrawPile; }

bool CardsAreSound(const TableState& state, CardSet& held, CardSet& pile) {
    if (!HandsAreSound(state, held) || !DrawOrderIsSound(state, pile)) {
        return false;
    }
    bool nowhere = true;
    (kEveryCard - (held | pile)).ForEachUp([&](int n) {
        nowhere &= OwnedByNoSeat(state.Cards[n]);
    });
    return nowhere;
}

bool SeatingIsSound(const TableState& state) {
    for (int a = 1; a <= state.NumOppos; ++a) {
        for (int b = a + 1; b <= state.NumOppos; ++b) {
            if (state.Players[a].Persona == state.Players[b].Persona ||
                state.Players[a].Slot == state.Players[b].Slot) {
                return false;
            }
        }
    }
    return true;
}

bool PileIsSound(const TableState& state) {
    const int count = PendingCount(state.TopDraw);
    const char power = state.TopPower;
    const bool draw = power == power::kWildDraw || power == power::kDrawNow;
    return count >= 0 && (count == 0 || draw) && !(count == 0 && power == power::kWildDraw) &&
           state.Attacker >= kNoAttacker && state.Attacker <= state.NumOppos &&
           state.TopColor != kWildColor && !(state.BrimstoneOnTop && state.DefenderOnTop);
}

// Everything but the cards' places, which the watch looks at apart.
bool SeatsAndPileAreSound(const TableState& state) {
    return state.NumOppos >= kMinOpponents && state.NumOppos <= kMaxOpponents &&
           PlayersInIsSound(state) && SeatingIsSound(state) && PileIsSound(state);
}

// The cards of the draw pile from its top to its first empty entry, found by halving on the way
// a sound pile is laid out; whoever relies on it compares the entries themselves.
int PileSizeIfSound(const TableState& state) {
    int low = state.DrawTaken;
    int high = kCardCount;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (state.DrawOrder[middle] != 0) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low - state.DrawTaken;
}

}  // namespace

bool TableIsSound(const TableState& state) {
    CardSet held;
    CardSet pile;
    return SeatsAndPileAreSound(state) && CardsAreSound(state, held, pile);
}

bool TableWatch::IsSound(const TableState& state) {
    if (!SeatsAndPileAreSound(state)) {
        known_ = false;
        return false;
    }
    known_ = known_ && NothingElseMoved(state);
    if (!known_) {
        held_.Clear();
        inPile_.Clear();
        known_ = CardsAreSound(state, held_, inPile_);
        if (known_) {
            Remember(state);
        }
    }
    return known_;
}

void TableWatch::Remember(const TableState& state) {
    std::memcpy(&cards_, &state.Cards, sizeof cards_);
    pile_ = state.DrawOrder;
    pileTaken_ = state.DrawTaken;
    pileSize_ = PileSizeIfSound(state);
}

// The index of the hands, against the copy of the cards' records: each card the index
// orders is given there the owner, place and face the index gives it, so that comparing the
// copy with the catalog compares them all at once. The cards are written face down and the
// few the index shows face up turned after. A card ordered twice, at one seat or two, shows
// as fewer cards held than ordered.
bool TableWatch::HandsAsIndexed(const TableState& state, CardSet& held) {
    std::size_t ordered = 0;
    CardSet every;
    for (int seat = 0; seat <= state.NumOppos; ++seat) {
        const std::span<const int16_t> order = state.Hands.InOrder(seat);
        if (order.size() != static_cast<std::size_t>(state.Players[seat].CardCount)) {
            return false;
        }
        CardSet cards;
        int16_t handPos = 0;
        for (const int n : order) {
            CardRecord& c = cards_[n];
            c.Owner = static_cast<int16_t>(seat);
            c.HandPos = ++handPos;
            c.FaceUp = false;
            cards.Add(n);
        }
        if (!(cards == state.Hands.Held(seat))) {
            return false;
        }
        const CardSet& faceUp = state.Hands.FaceUp(seat);
        if (!faceUp.Empty()) {
            if (!(faceUp - cards).Empty()) {
                return false;
            }
            faceUp.ForEachUp([this](int n) { cards_[n].FaceUp = true; });
        }
        ordered += order.size();
        every = every | cards;
    }
    held = every;
    return static_cast<std::size_t>(every.Size()) == ordered && NoHandAtAnEmptySeat(state);
}

// Cards are taken from the top of the pile and none is put in: the pile last seen with the
// entries of the cards drawn since emptied is the pile now, entry for entry. A pile laid anew,
// as for a new hand, fails here first, before the hands are walked.
bool TableWatch::PileAsTaken(const TableState& state, CardSet& taken) {
    const int drawn = state.DrawTaken - pileTaken_;
    if (drawn < 0 || drawn > pileSize_) {
        return false;
    }
    for (int k = pileTaken_ + 1; k <= state.DrawTaken; ++k) {
        taken.Add(pile_[k]);
        pile_[k] = 0;
    }
    pileTaken_ = state.DrawTaken;
    pileSize_ -= drawn;
    if (!(pile_ == state.DrawOrder)) {
        return false;
    }
    inPile_ = inPile_ - taken;
    return true;
}

bool TableWatch::NothingElseMoved(const TableState& state) {
    CardSet taken;
    CardSet held;
    if (!PileAsTaken(state, taken) || !HandsAsIndexed(state, held) || inPile_.Intersects(held)) {
        return false;
    }
    // The hands' cards are written down where the index puts them; those that have left a
    // hand or the pile since are copied as they are, and must be where no seat holds them.
    // Every other card must be as it was, so the places it was found in still hold.
    bool placed = true;
    ((held_ | taken) - held).ForEachUp([&](int n) {
        const CardRecord& c = state.Cards[n];
        std::memcpy(&cards_[n], &c, sizeof(CardRecord));
        placed &= OwnedByNoSeat(c);
    });
    // The copies are made byte for byte, padding included, so equal records compare equal; a
    // record that differs in its padding alone only has the table checked in full.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): a difference is never missed
    if (!placed || std::memcmp(&cards_, &state.Cards, sizeof cards_) != 0) {
        return false;
    }
    held_ = held;
    return true;
}

std::vector<std::string> InvariantViolations(const TableState& state) {
    if (TableIsSound(state)) {
        return {};
    }
    std::vector<std::string> out;
    if (state.NumOppos < kMinOpponents || state.NumOppos > kMaxOpponents) {
        out.push_back("NumOppos is " + std::to_string(state.NumOppos));
        return out;
    }
    CheckHands(state, out);
    CheckPlayersIn(state, out);
    CheckDrawOrder(state, out);
    CheckSeating(state, out);
    CheckPile(state, out);
    return out;
}

}  // namespace bsz
