// Measures where the cards the human cannot see lie, kind by kind: plays whole games with
// the human following the hint and, at each of his turns, counts every unseen card as lying
// in another hand or in the draw pile. Prints each kind's odds of a hand beside those of all
// unseen cards, the table the coach deals by (src/coach/hand_odds.cpp).
//
//   brimstone-odds [--games N] [--seed S]
//
// Game i is played from seed S + i at 2 + i % 6 opponents, full and Sissy games in turn.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coach/hand_odds.h"
#include "coach/knowledge.h"
#include "play/hint.h"
#include "sim/auto_play.h"

namespace {

struct Lying {
    long InHands = 0;
    long InPile = 0;
};

void PlayOne(uint64_t seed, long index, std::map<std::string, Lying>& kinds) {
    using namespace bsz;
    TableState state;
    ControlsModel controls;
    sim::AutoPlatform ui(seed);
    ui.ChoosesLikeAComputer = &state;
    Random rnd(seed);
    GameContext ctx{state, controls, ui, rnd};
    sim::PrepareTable(state, 2 + static_cast<int>(index % 6), (index / 6) % 2 == 1, 2);
    sim::PlayWholeGame(ctx, ui, 100000,
                       [&] {
                           if (!HintAvailable(state)) {
                               return;
                           }
                           coach::UnseenSet(state).ForEachUp([&](int n) {
                               const CardRecord& card = state.Cards[n];
                               Lying& lying = kinds[std::string(coach::CardKind(card))];
                               ++(card.Owner > 0 ? lying.InHands : lying.InPile);
                           });
                       },
                       kNoDeal, {.Style = sim::HumanStyle::Hint, .Guesses = {}});
}

}  // namespace

int main(int argc, char* argv[]) {
    long games = 3000;
    uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (arg == "--games") {
            games = std::strtol(argv[i + 1], nullptr, 10);
        } else if (arg == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: brimstone-odds [--games N] [--seed S]\n");
            return 2;
        }
    }
    std::map<std::string, Lying> kinds;
    for (long i = 0; i < games; ++i) {
        PlayOne(seed + static_cast<uint64_t>(i), i, kinds);
    }
    Lying all;
    for (const auto& [kind, lying] : kinds) {
        all.InHands += lying.InHands;
        all.InPile += lying.InPile;
    }
    std::vector<std::pair<double, std::string>> odds;
    for (const auto& [kind, lying] : kinds) {
        if (lying.InHands > 0 && lying.InPile > 0 && all.InHands > 0) {
            const double ratio =
                static_cast<double>(lying.InHands) / static_cast<double>(lying.InPile);
            const double base = static_cast<double>(all.InHands) / static_cast<double>(all.InPile);
            odds.emplace_back(ratio / base, kind);
        }
    }
    std::sort(odds.begin(), odds.end());
    for (const auto& [ratio, kind] : odds) {
        std::printf("    KindOdds{\"%s\", %.2fF},\n", kind.c_str(), ratio);
    }
    return 0;
}
