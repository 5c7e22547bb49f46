#include "players/choose_victim.h"

#include <cstdint>

namespace bsz {

int16_t ChooseVictim(const TableState& state, int seat) {
    // A hidden card is reckoned at 16 points; a seat on its last card is about to win,
    // which weighs as much as a hidden card for every card the chooser still holds.
    // Threats are reckoned in 64 bits so that no grudge can overflow them.
    RangedArray<int64_t, 0, kMaxSeat> threat;
    for (int i = 0; i <= state.NumOppos; ++i) {
        // The hidden cards are counted at once; the few face up are walked for their points.
        const CardSet& held = state.Hands.Held(i);
        const CardSet shown = held & state.Hands.FaceUp(i);
        threat[i] = int64_t{16} * (held - shown).Size();
        shown.ForEachUp([&](int n) { threat[i] += state.Cards[n].Points; });

        if (state.Players[i].CardCount == 1) {
            threat[i] = int64_t{16} * state.Players[seat].CardCount;
        }
        // The human holds no grudge: asked for him, every seat weighs alike.
        threat[i] *= seat > 0 ? state.Grudge(seat, i) : 1;
    }

    int64_t best = -1;
    int16_t victim = -1;
    for (int i = 0; i <= state.NumOppos; ++i) {
        if (threat[i] > best && i != seat && !state.Players[i].Out) {
            best = threat[i];
            victim = static_cast<int16_t>(i);
        }
    }
    return victim;
}

}  // namespace bsz
