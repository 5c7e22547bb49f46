/*
 * Splits a table into what the human sees and what he doesn't. A single walk over the hidden
 * places yields the unseen set, and the ordered list, the seed and the playout copy are all built
 * on it, so they agree on which cards are hidden. The seed masks where those cards lie, while the
 * playout copy has them dealt out again in a fixed order.
 */
#include "coach/knowledge.h"

#include <bit>

#include "coach/determinize.h"
#include "coach/mix.h"

namespace bsz::coach {
namespace {

// Where a card the human can see lies; every unseen card lies at one place, unknown.
constexpr int64_t kSomewhereUnseen = 100;

// The unseen cards dealt in catalog order to their places in that order: where they
// really lie is forgotten.
void ForgetUnseen(TableState& table) {
    const std::vector<int16_t> unseen = UnseenCards(table);
    Redealing dealtFor;
    std::size_t k = 0;
    // Places are keyed by the card lying there now. If seat 1 hides 20 and 3 and the pile holds 8,
    // the sorted list 3, 8, 20 gives seat 1 cards 3 and 8 and the pile 20. List and places come
    // from the same walk, so k stays in range.
    ForEachUnseenPlace(table, [&](int, int16_t place) { dealtFor[place] = unseen[k++]; });
    Redeal(table, unseen, dealtFor);
}

}  // namespace

CardSet UnseenSet(const TableState& table) {
    CardSet unseen;
    ForEachUnseenPlace(table, [&unseen](int, int16_t n) { unseen.Add(n); });
    return unseen;
}

std::vector<int16_t> UnseenCards(const TableState& table) {
    std::vector<int16_t> cards;
    UnseenSet(table).ForEachUp([&cards](int n) { cards.push_back(static_cast<int16_t>(n)); });
    return cards;
}

uint64_t KnownTableSeed(const TableState& table) {
    const CardSet unseenCards = UnseenSet(table);
    uint64_t seed = 0;
    const auto add = [&seed](int64_t value) { seed = Mix(seed, static_cast<uint64_t>(value)); };
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& c = table.Cards[n];
        const bool unseen = unseenCards.Has(n);
        // Adding the real owner or hand position of an unseen card would make the seed depend on
        // hidden facts.
        add(unseen ? kSomewhereUnseen : c.Owner);
        add(unseen ? 0 : c.HandPos);
        add(c.FaceUp);
        add(c.Points);
        add(c.Color);
        add(c.Face);
        add(c.DrawValue);
        add(c.Power);
    }
    for (int s = 0; s <= table.NumOppos; ++s) {
        const PlayerRecord& p = table.Players[s];
        // The score's bits are taken whole, since a conversion to an integer would drop any
        // fraction.
        add(std::bit_cast<uint32_t>(p.Score));
        add(p.CardCount);
        add(p.Out);
        add(p.Infection);
        add(p.Persona);
        for (int t = 0; s > 0 && t <= table.NumOppos; ++t) {
            add(table.Grudge(s, t));
        }
    }
    for (const int64_t value :
         {int64_t{table.Direction},     int64_t{table.TopCard},       int64_t{table.TopColor},
          int64_t{table.TopFace},       int64_t{table.TopDraw},       int64_t{table.TopPower},
          int64_t{table.CurrentPlayer}, int64_t{table.HandOver},      int64_t{table.NumOppos},
          int64_t{table.PlayersIn},     int64_t{table.HandNumber},    int64_t{table.BrimstoneOnTop},
          int64_t{table.DefenderOnTop}, int64_t{table.Draw2Streak},   int64_t{table.RefusalStreak},
          int64_t{table.Attacker},      int64_t{table.WinningScore},  int64_t{table.SissyGame},
          int64_t{table.HumanHasDrawn}, int64_t{table.TurnsThisHand}, int64_t{table.DealNumber}}) {
        add(value);
    }
    return seed;
}

TableState PlayoutTable(const TableState& table) {
    TableState copy;
    static_cast<GameValue&>(copy) = table;
    copy.BalloonSpots = table.BalloonSpots;
    copy.HasLeftyFont = table.HasLeftyFont;
    copy.GameSpeed = table.GameSpeed;
    // Runs last, on the copy, because it needs the cards already in place and the caller's table
    // must keep its real deal.
    ForgetUnseen(copy);
    return copy;
}

}  // namespace bsz::coach
