// A table with the catalog built and the seats taken, for scenario tests that state the
// hands in a line: Seat(3); Give(1, {cards::WildDraw4(), cards::LuckOfTheIrish});
// InForce(cards::Red(9)).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "cards/catalog.h"
#include "cards/controls_model.h"
#include "cards/invariants.h"
#include "cards/personas.h"
#include "cards/player_name.h"
#include "cards/table_state.h"
#include "game/draw_pile.h"
#include "game/game_context.h"
#include "game/hands.h"
#include "game/pile.h"
#include "game/random.h"
#include "geometry/seating.h"
#include "support/cards.h"
#include "support/fake_platform.h"

namespace bsz::test {

class TableFixture : public ::testing::Test {
protected:
    TableFixture() { BuildCatalog(state); }

    // Seats numOppos opponents (persona s at seat s), resets the deck, starts a hand.
    void Seat(int numOppos, bool sissy = false) {
        state.NumOppos = static_cast<int16_t>(numOppos);
        state.SissyGame = sissy;
        ResetDeck(state);
        for (int s = 0; s <= numOppos; ++s) {
            PlayerRecord& p = state.Players[s];
            p = PlayerRecord{};
            p.Name = FixedName(s == 0 ? "Tester" : "Seat " + std::to_string(s));
            p.Persona = static_cast<int16_t>(s);
            p.Slot = SeatSlot(numOppos, s);
            p.ScrollRow = 1;
        }
        state.PlayersIn = static_cast<int16_t>(numOppos + 1);
        state.Direction = 1;
        state.GameInProgress = true;
        SpendPower(state);
        ClearPendingDraw(state);
    }

    // A table ready for play: seated, every grudge at 1 as a new game sets them, at a speed.
    void SeatForPlay(int numOppos, int gameSpeed) {
        Seat(numOppos);
        state.Grudge.Fill(1);
        state.GameSpeed = static_cast<int16_t>(gameSpeed);
    }

    // A hand under way: the draw pile shuffled and card n just played.
    void StartPlay(int numOppos, int gameSpeed, int n) {
        SeatForPlay(numOppos, gameSpeed);
        Shuffle(ctx);
        InForce(n);
    }

    // Takes the card out of the draw pile, if it is there, closing the gap.
    void TakeFromPile(int n) {
        const std::span<int16_t> pile = PileFromTop(state);
        const auto at = std::ranges::find(pile, n);
        if (at != pile.end()) {
            std::shift_left(at, pile.end(), 1);
            pile.back() = 0;
        }
    }

    // Adds the cards to the end of the seat's hand, in order.
    void Give(int seat, std::initializer_list<int> cards) {
        for (int n : cards) {
            TakeFromPile(n);
            AddToHand(state, seat, n);
        }
    }

    // The computer seat is played by Death.
    void SeatDeath(int seat) {
        state.Players[seat].Name = FixedName("Death");
        state.Players[seat].Persona = persona::kDeath;
    }

    // Card n has just been played: its colour, face and power are in force.
    void InForce(int n) {
        TakeFromPile(n);
        state.Cards[n].Owner = kPlayed;
        PutCardInForce(state, n);
        RecordLastPlayed(state, n);
    }

    // Scripts the next shuffle of the whole deck in play: the given cards come first, in
    // order, then every other card in play by number. The shuffle lays the cards out by
    // number and fills the places from the bottom up, each with one number; the script
    // picks for each place the card that is to lie there.
    void StackDeck(const std::vector<int>& top) {
        std::vector<bool> placed(kCardCount + 1, false);
        std::vector<int> wanted;
        for (int n : top) {
            wanted.push_back(n);
            placed[static_cast<std::size_t>(n)] = true;
        }
        std::vector<int> laidOut;
        for (int n = 1; n <= kCardCount; ++n) {
            if (state.Cards[n].Owner == kOutOfPlay) {
                continue;
            }
            laidOut.push_back(n);
            if (!placed[static_cast<std::size_t>(n)]) {
                wanted.push_back(n);
            }
        }
        std::vector<double> script;
        for (std::size_t k = laidOut.size(); k > 1; --k) {
            const auto at =
                std::find(laidOut.begin(), laidOut.begin() + static_cast<long>(k), wanted[k - 1]);
            const auto pick = static_cast<std::size_t>(at - laidOut.begin());
            script.push_back((static_cast<double>(pick) + 0.5) / static_cast<double>(k));
            std::swap(laidOut[k - 1], laidOut[pick]);
        }
        rnd.Script(script);
    }

    void ExpectSound() {
        EXPECT_TRUE(TableIsSound(state));
        EXPECT_EQ(InvariantViolations(state), std::vector<std::string>{});
    }

    TableState state;
    ControlsModel controls;
    FakePlatform ui;
    Random rnd{20261222};
    GameContext ctx{state, controls, ui, rnd};
};

}  // namespace bsz::test
