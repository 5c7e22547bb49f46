#include "players/choose_victim.h"

namespace bsz {

int16_t ChooseVictim(const TableState& state, int seat) {
    // A hidden card is reckoned at 16 points; a seat on its last card is about to win,
    // which weighs as much as a hidden card for every card the chooser still holds.
    // Threats are reckoned in 64 bits so that no grudge can overflow them.
    RangedArray<int64_t, 0, kMaxSeat> threat;
    for (int i = 0; i <= state.NumOppos; ++i) {
        state.Hands.Held(i).ForEachUp([&](int n) {
            const CardRecord& c = state.Cards[n];
            threat[i] += c.FaceUp ? c.Points : 16;
        });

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
