#include "cards/invariants.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace bsz {
namespace {

std::string CardName(int n) { return "card " + std::to_string(n); }
std::string IndexOf(int seat) { return "the index of seat " + std::to_string(seat); }

// The first card that the two sets of one seat disagree on, described.
void CompareSets(const CardSet& catalog, const CardSet& index, int seat, const char* inIndexOnly,
                 const char* inCatalogOnly, std::vector<std::string>& out) {
    if (catalog == index) {
        return;
    }
    for (int n = 1; n <= kCardCount; ++n) {
        if (catalog.Has(n) != index.Has(n)) {
            out.push_back(IndexOf(seat) + (index.Has(n) ? inIndexOnly : inCatalogOnly) +
                          CardName(n));
            return;
        }
    }
}

void CheckHands(const TableState& state, std::vector<std::string>& out) {
    // One pass over the cards: who holds each and at which place of the hand, checked
    // against the index of the hands. A card the index keeps at its own place cannot
    // share that place with another.
    RangedArray<CardSet, 0, kMaxSeat> held;
    RangedArray<CardSet, 0, kMaxSeat> faceUp;
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& c = state.Cards[n];
        const int owner = c.Owner;
        if (owner > state.NumOppos || owner < kOutOfPlay) {
            out.push_back(CardName(n) + " has owner " + std::to_string(owner));
            continue;
        }
        if (owner < 0) {
            continue;
        }
        held[owner].Add(n);
        if (c.FaceUp) {
            faceUp[owner].Add(n);
        }
        const std::span<const int16_t> order = state.Hands.InOrder(owner);
        const int place = c.HandPos;
        if (place < 1 || place > state.Players[owner].CardCount) {
            out.push_back(CardName(n) + " of seat " + std::to_string(owner) +
                          " at hand position " + std::to_string(place));
        } else if (static_cast<std::size_t>(place) > order.size() ||
                   order[static_cast<std::size_t>(place - 1)] != n) {
            const int other = static_cast<std::size_t>(place) > order.size()
                                  ? 0
                                  : order[static_cast<std::size_t>(place - 1)];
            const bool shared = other != 0 && state.Cards[other].HandPos == place;
            out.push_back(shared ? "seat " + std::to_string(owner) +
                                       " has two cards at position " + std::to_string(place)
                                 : IndexOf(owner) + " has another card at " + CardName(n) +
                                       "'s position " + std::to_string(place));
        }
    }
    for (int seat = 0; seat <= kMaxSeat; ++seat) {
        CompareSets(held[seat], state.Hands.Held(seat), seat, " holds ", " lacks ", out);
        CompareSets(faceUp[seat], state.Hands.FaceUp(seat), seat, " has face up ",
                    " has face down ", out);
    }
    for (int seat = 0; seat <= state.NumOppos; ++seat) {
        const int count = state.Players[seat].CardCount;
        const int size = held[seat].Size();
        if (size != count) {
            out.push_back("seat " + std::to_string(seat) + " holds " + std::to_string(size) +
                          " cards but counts " + std::to_string(count));
        }
        const std::size_t ordered = state.Hands.InOrder(seat).size();
        if (ordered != static_cast<std::size_t>(count)) {
            out.push_back(IndexOf(seat) + " orders " + std::to_string(ordered) +
                          " cards but counts " + std::to_string(count));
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

void CheckDrawOrder(const TableState& state, std::vector<std::string>& out) {
    RangedArray<bool, 1, kCardCount> seen;
    bool ended = false;
    const auto where = [](int k) { return "DrawOrder(" + std::to_string(k) + ")"; };
    for (int k = 1; k <= kCardCount; ++k) {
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

}  // namespace

std::vector<std::string> InvariantViolations(const TableState& state) {
    std::vector<std::string> out;
    if (state.NumOppos < 2 || state.NumOppos > kMaxSeat) {
        out.push_back("NumOppos is " + std::to_string(state.NumOppos));
        return out;
    }
    CheckHands(state, out);
    CheckPlayersIn(state, out);
    CheckDrawOrder(state, out);
    CheckSeating(state, out);
    return out;
}

}  // namespace bsz
