#include "cards/invariants.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace bsz {
namespace {

void CheckHands(const TableState& state, std::vector<std::string>& out) {
    // One pass over the cards: who holds each, at which places of the hand, and whether
    // the index of the hands says the same.
    std::array<int, kMaxSeat + 1> held{};
    std::array<std::array<bool, kCardCount + 1>, kMaxSeat + 1> taken{};
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& c = state.Cards[n];
        const int owner = c.Owner;
        const auto card = [n] { return "card " + std::to_string(n); };
        if (owner > state.NumOppos || owner < kOutOfPlay) {
            out.push_back(card() + " has owner " + std::to_string(owner));
            continue;
        }
        for (int seat = 0; seat <= kMaxSeat; ++seat) {
            if (state.Hands.Held(seat).Has(n) != (owner == seat)) {
                out.push_back("the index of seat " + std::to_string(seat) +
                              (owner == seat ? " lacks " : " holds ") + card());
            }
            if (state.Hands.FaceUp(seat).Has(n) != (owner == seat && c.FaceUp)) {
                out.push_back("the index of seat " + std::to_string(seat) + " has " + card() +
                              (c.FaceUp ? " face down" : " face up"));
            }
        }
        if (owner < 0) {
            continue;
        }
        const auto seat = static_cast<std::size_t>(owner);
        ++held[seat];
        const std::span<const int16_t> order = state.Hands.InOrder(owner);
        if (c.HandPos < 1 || c.HandPos > state.Players[owner].CardCount) {
            out.push_back(card() + " of seat " + std::to_string(owner) + " at hand position " +
                          std::to_string(c.HandPos));
        } else if (std::exchange(taken[seat][static_cast<std::size_t>(c.HandPos)], true)) {
            out.push_back("seat " + std::to_string(owner) + " has two cards at position " +
                          std::to_string(c.HandPos));
        } else if (static_cast<std::size_t>(c.HandPos) > order.size() ||
                   order[static_cast<std::size_t>(c.HandPos - 1)] != n) {
            out.push_back("the index of seat " + std::to_string(owner) + " has another card at " +
                          card() + "'s position " + std::to_string(c.HandPos));
        }
    }
    for (int seat = 0; seat <= state.NumOppos; ++seat) {
        const int count = state.Players[seat].CardCount;
        if (held[static_cast<std::size_t>(seat)] != count) {
            out.push_back("seat " + std::to_string(seat) + " holds " +
                          std::to_string(held[static_cast<std::size_t>(seat)]) +
                          " cards but counts " + std::to_string(count));
        }
        if (static_cast<int>(state.Hands.InOrder(seat).size()) != count) {
            out.push_back("the index of seat " + std::to_string(seat) + " orders " +
                          std::to_string(state.Hands.InOrder(seat).size()) + " cards but counts " +
                          std::to_string(count));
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
