// The coach's guess at who holds what, read from the computers' own choices. The computers
// play by fixed rules from their own hands, so every card a seat chooses, every draw for
// lack of a card and every colour it names says something of the cards it hides. A few
// hundred weighted guesses (particles), each placing every unseen card in a seat's hand or
// in the draw pile, follow the hand: a guess whose seat would have chosen otherwise loses
// weight, and the weak ones give way to copies of the strong. Only what the human can see
// is ever read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "cards/card_set.h"
#include "cards/table_state.h"
#include "coach/knowledge.h"
#include "coach/mix.h"
#include "game/platform.h"

namespace bsz::coach {

// A card's place in a guess: a seat's hand (1..NumOppos), the draw pile, or none for a card
// the human can see.
inline constexpr int8_t kGuessedInPile = kUnseenInPile;
inline constexpr int8_t kNotGuessed = -1;

struct HandGuess {
    std::array<int8_t, kCardCount + 1> Place{};
    double Weight = 0;
};

// The guesses at one moment of the hand, for the coach's playouts: a copy that no other
// thread shares. Their weights add up to 1.
struct HandGuesses {
    CardSet Unseen;  // the cards they place
    std::vector<HandGuess> Guesses;
};

struct FilterSettings {
    int Particles = 300;
    // The weight kept by a guess that had to be given the played card's kind.
    double MissingKind = 0.5;
    // The weight kept by a guess whose seat would have chosen otherwise.
    double OtherChoice = 0.3;
    // A guess whose seat would have chosen otherwise first has the cards that contradict
    // the choice exchanged for others, up to Repairs times, keeping Repair of its weight
    // for each exchange.
    int Repairs = 4;
    double Repair = 0.8;
};

class HandFilter {
public:
    explicit HandFilter(const FilterSettings& settings = {});

    // A new hand is dealt: the guesses start afresh at the next look at the table.
    void Restart();
    // A seat's choice on the table as it saw it.
    void Observe(const TableState& table, const SeatChoice& choice);
    // The guesses brought up to the table as it stands now.
    HandGuesses Snapshot(const TableState& table);

private:
    void Start(const TableState& table);
    void Sync(const TableState& table);
    void Weigh(const TableState& table, const SeatChoice& choice);
    void Resample();

    FilterSettings settings_;
    bool started_ = false;
    int seats_ = 0;
    CardSet unseen_;
    std::array<int, kMaxOpponents + 1> counts_{};  // the unseen cards of each place
    std::vector<HandGuess> guesses_;
    SplitMix rnd_{0};
};

// Deals the unseen cards of a table for a playout from one guess drawn by weight: each hand
// and the pile take the guess's cards in a random order.
void DealGuessed(TableState& table, std::span<const int16_t> unseen, const HandGuesses& guesses,
                 SplitMix& rnd);

// Whether the guesses place the table's unseen cards, as many in each hand as it holds.
bool GuessesFit(const TableState& table, const HandGuesses& guesses);

}  // namespace bsz::coach
