#include "coach/hand_filter.h"

#include <algorithm>
#include <utility>

#include "coach/determinize.h"
#include "coach/knowledge.h"
#include "game/hands.h"
#include "players/choose_color.h"
#include "players/computer_play.h"
#include "rules/legality.h"

namespace bsz::coach {
namespace {

// For each place of a guess, kGuessedInPile and the seats 1..NumOppos, a number of cards.
using PlaceCounts = std::array<int, kMaxOpponents + 1>;
// Cards in a list with room for the whole deck, kept off the heap: the filter makes many of
// them for every guess at every choice.
class CardList {
public:
    void push_back(int16_t n) { cards_[size_++] = n; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int16_t operator[](std::size_t i) const { return cards_[i]; }
    const int16_t* begin() const { return cards_.data(); }
    const int16_t* end() const { return cards_.data() + size_; }
    std::span<int16_t> Span() { return {cards_.data(), size_}; }

private:
    std::array<int16_t, kCardCount> cards_;
    std::size_t size_ = 0;
};

// For each place, its cards.
using PlaceCards = std::array<CardList, kMaxOpponents + 1>;

// How many unseen cards each place holds: every face-down card of a seat, and the pile.
PlaceCounts HiddenCounts(const TableState& table) {
    PlaceCounts counts{};
    ForEachUnseenPlace(
        table, [&counts](int place, int16_t) { ++counts[static_cast<std::size_t>(place)]; });
    return counts;
}

// The cards that lie at each unseen place of the table now, in the order of the walk.
PlaceCards CardsAtPlaces(const TableState& table) {
    PlaceCards places;
    ForEachUnseenPlace(table, [&places](int place, int16_t n) {
        places[static_cast<std::size_t>(place)].push_back(n);
    });
    return places;
}

// The guess's cards at each place, in catalog order.
PlaceCards GuessedCards(const HandGuess& guess, const CardSet& unseen) {
    PlaceCards places;
    unseen.ForEachUp([&](int n) {
        places[static_cast<std::size_t>(guess.Place[n])].push_back(static_cast<int16_t>(n));
    });
    return places;
}

// Lays the guess's cards out on the table, each place taking its own in the order given.
void Lay(TableState& table, std::span<const int16_t> unseen, const PlaceCards& guessed) {
    const PlaceCards places = CardsAtPlaces(table);
    Redealing dealtFor;
    for (std::size_t p = 0; p < places.size(); ++p) {
        for (std::size_t i = 0; i < places[p].size(); ++i) {
            dealtFor[places[p][i]] = guessed[p][i];
        }
    }
    Redeal(table, unseen, dealtFor);
}

// Gives the seat of the table the given face-down cards in place of those it holds face down,
// each exchanged with the card that comes in: only the seat's hand is read by its choices.
void LaySeat(TableState& table, int seat, const CardList& cards) {
    CardSet wanted;
    for (const int16_t n : cards) {
        wanted.Add(n);
    }
    CardSet held;
    for (const int16_t n : table.Hands.InOrder(seat)) {
        if (!table.Cards[n].FaceUp) {
            held.Add(n);
        }
    }
    CardList outgoing;
    (held - wanted).ForEachUp([&outgoing](int n) { outgoing.push_back(static_cast<int16_t>(n)); });
    std::size_t k = 0;
    (wanted - held).ForEachUp([&](int in) {
        const int16_t out = outgoing[k++];
        const int outPos = table.Cards[out].HandPos;
        ReturnToDrawPile(table, out);
        const int owner = table.Cards[in].Owner;
        if (owner > 0) {
            const int inPos = table.Cards[in].HandPos;
            ReturnToDrawPile(table, in);
            AddToHand(table, owner, out, inPos);
        } else {
            std::ranges::replace(PileFromTop(table), in, out);
        }
        AddToHand(table, seat, in, outPos);
    });
}

// The double deck has twins: cards alike in everything a choice weighs.
bool SameKind(const CardRecord& a, const CardRecord& b) {
    return a.Face == b.Face && a.Color == b.Color && a.Points == b.Points && a.Power == b.Power &&
           a.DrawValue == b.DrawValue;
}

double Uniform(SplitMix& rnd) { return static_cast<double>(rnd.Next() >> 11) * 0x1.0p-53; }

// Moves random cards of the guess from the places that hold too many to those that hold
// too few, so that every place holds as many as the table's.
void Settle(HandGuess& guess, const CardSet& unseen, const PlaceCounts& wanted, SplitMix& rnd) {
    PlaceCards places = GuessedCards(guess, unseen);
    CardList spare;
    for (std::size_t p = 0; p < places.size(); ++p) {
        CardList& cards = places[p];
        const auto keep = static_cast<std::size_t>(wanted[p]);
        if (cards.size() > keep) {
            ShuffleWith(cards.Span(), rnd);
            for (const int16_t n : cards.Span().subspan(keep)) {
                spare.push_back(n);
            }
        }
    }
    ShuffleWith(spare.Span(), rnd);
    std::size_t next = 0;
    for (std::size_t p = 0; p < places.size(); ++p) {
        for (auto have = places[p].size(); have < static_cast<std::size_t>(wanted[p]); ++have) {
            guess.Place[spare[next++]] = static_cast<int8_t>(p);
        }
    }
}

// The cards of the guess at one place.
CardList CardsAt(const HandGuess& guess, const CardSet& unseen, int place) {
    CardList cards;
    unseen.ForEachUp([&](int n) {
        if (guess.Place[n] == place) {
            cards.push_back(static_cast<int16_t>(n));
        }
    });
    return cards;
}

// Gives the seat the played card: in place of a twin it holds if it holds one, else of a
// random card of its hand. Returns whether it held the card's kind.
bool GiveCard(HandGuess& guess, const TableState& table, const CardSet& unseen, int seat, int card,
              SplitMix& rnd) {
    const int8_t from = guess.Place[card];
    if (from == seat) {
        return true;
    }
    const CardList hand = CardsAt(guess, unseen, seat);
    for (const int16_t n : hand) {
        if (SameKind(table.Cards[n], table.Cards[card])) {
            guess.Place[n] = from;
            guess.Place[card] = static_cast<int8_t>(seat);
            return true;
        }
    }
    const int16_t given = hand[static_cast<std::size_t>(rnd.Below(static_cast<int>(hand.size())))];
    guess.Place[given] = from;
    guess.Place[card] = static_cast<int8_t>(seat);
    return false;
}

// Moves the card out of the seat's hand in the guess, in exchange for a random card from
// elsewhere that is not one of those to avoid. Returns false when there is none.
bool SwapOut(HandGuess& guess, const CardSet& unseen, int seat, int card, const CardSet& avoid,
             SplitMix& rnd) {
    CardList others;
    (unseen - avoid).ForEachUp([&](int n) {
        if (guess.Place[n] != seat) {
            others.push_back(static_cast<int16_t>(n));
        }
    });
    if (others.empty()) {
        return false;
    }
    const int16_t taken =
        others[static_cast<std::size_t>(rnd.Below(static_cast<int>(others.size())))];
    std::swap(guess.Place[taken], guess.Place[card]);
    return true;
}

// Whether the seat, holding the cards laid out on the table, would have made the choice;
// where it would have played another card instead, that card.
struct Verdict {
    bool Agrees = true;
    int16_t Instead = kNoPlay;
};

Verdict WouldChoose(const TableState& table, const SeatChoice& choice) {
    const int seat = choice.Seat;
    switch (choice.Kind) {
        case SeatChoiceKind::Played: {
            const int16_t chosen = ChoosePlay(table, seat);
            const bool agrees =
                chosen != kNoPlay && SameKind(table.Cards[chosen], table.Cards[choice.Card]);
            return {agrees, agrees ? kNoPlay : chosen};
        }
        case SeatChoiceKind::NothingToPlay:
            return {MustDraw(table, seat)};
        case SeatChoiceKind::ChoseToDraw: {
            if (MustDraw(table, seat)) {
                return {false};
            }
            const int16_t chosen = ChoosePlay(table, seat);
            return {chosen == kNoPlay, chosen};
        }
        case SeatChoiceKind::NamedColor:
            return {ColorChoice(table, seat) == choice.Color};
    }
    return {};
}

}  // namespace

HandFilter::HandFilter(const FilterSettings& settings) : settings_(settings) {}

void HandFilter::Restart() { started_ = false; }

void HandFilter::Start(const TableState& table) {
    started_ = true;
    seats_ = table.NumOppos;
    unseen_ = UnseenSet(table);
    rnd_ = SplitMix(KnownTableSeed(table));
    const std::vector<int16_t> unseen = UnseenCards(table);
    const PlaceCounts counts = HiddenCounts(table);
    counts_ = counts;
    std::vector<int16_t> deck = unseen;
    const int n = std::max(settings_.Particles, 1);
    guesses_.assign(static_cast<std::size_t>(n), HandGuess{});
    for (HandGuess& guess : guesses_) {
        guess.Place.fill(kNotGuessed);
        guess.Weight = 1.0 / n;
        ShuffleWith(std::span(deck), rnd_);
        std::size_t next = 0;
        for (std::size_t p = 0; p < counts.size(); ++p) {
            for (int k = 0; k < counts[p]; ++k) {
                guess.Place[deck[next++]] = static_cast<int8_t>(p);
            }
        }
    }
}

void HandFilter::Sync(const TableState& table) {
    if (!started_ || table.NumOppos != seats_) {
        Start(table);
        return;
    }
    const CardSet now = UnseenSet(table);
    const PlaceCounts wanted = HiddenCounts(table);
    if (now == unseen_ && wanted == counts_) {
        return;
    }
    const CardSet gone = unseen_ - now;
    const CardSet came = now - unseen_;
    unseen_ = now;
    counts_ = wanted;
    for (HandGuess& guess : guesses_) {
        gone.ForEachUp([&](int n) { guess.Place[n] = kNotGuessed; });
        // A card becomes unseen only as the played cards are shuffled into a new pile.
        came.ForEachUp([&](int n) { guess.Place[n] = kGuessedInPile; });
        Settle(guess, now, wanted, rnd_);
    }
}

void HandFilter::Observe(const TableState& table, const SeatChoice& choice) {
    Sync(table);
    const int seat = choice.Seat;
    if (seat < 1 || seat > table.NumOppos || table.Players[seat].Out) {
        return;
    }
    Weigh(table, choice);
}

void HandFilter::Weigh(const TableState& table, const SeatChoice& choice) {
    const int seat = choice.Seat;
    const bool playedUnseen = choice.Kind == SeatChoiceKind::Played && unseen_.Has(choice.Card);
    TableState scratch = PlayoutTable(table);
    // A seat with nothing to play holds none of the cards that would answer.
    const CardSet answers = choice.Kind == SeatChoiceKind::NothingToPlay
                                ? AnswerTest(scratch, seat, Judge::MustDraw).Cards() & unseen_
                                : CardSet{};
    double total = 0;
    for (HandGuess& guess : guesses_) {
        if (playedUnseen && !GiveCard(guess, table, unseen_, seat, choice.Card, rnd_)) {
            guess.Weight *= settings_.MissingKind;
        }
        answers.ForEachUp([&](int n) {
            if (guess.Place[n] == seat && SwapOut(guess, unseen_, seat, n, answers, rnd_)) {
                guess.Weight *= settings_.Repair;
            }
        });
        LaySeat(scratch, seat, CardsAt(guess, unseen_, seat));
        Verdict verdict = WouldChoose(scratch, choice);
        // The card the seat would rather have played goes elsewhere, a few times over.
        for (int k = 0; k < settings_.Repairs && !verdict.Agrees && verdict.Instead != kNoPlay &&
                        unseen_.Has(verdict.Instead) && verdict.Instead != choice.Card;
             ++k) {
            if (!SwapOut(guess, unseen_, seat, verdict.Instead, CardSet{}, rnd_)) {
                break;
            }
            guess.Weight *= settings_.Repair;
            LaySeat(scratch, seat, CardsAt(guess, unseen_, seat));
            verdict = WouldChoose(scratch, choice);
        }
        if (!verdict.Agrees) {
            guess.Weight *= settings_.OtherChoice;
        }
        total += guess.Weight;
    }
    double squares = 0;
    for (HandGuess& guess : guesses_) {
        guess.Weight =
            total > 0 ? guess.Weight / total : 1.0 / static_cast<double>(guesses_.size());
        squares += guess.Weight * guess.Weight;
    }
    // The effective number of guesses: resampled when fewer than half still count.
    if (1.0 / squares < 0.5 * static_cast<double>(guesses_.size())) {
        Resample();
    }
}

void HandFilter::Resample() {
    const auto n = guesses_.size();
    std::vector<HandGuess> drawn;
    drawn.reserve(n);
    const double step = 1.0 / static_cast<double>(n);
    double mark = Uniform(rnd_) * step;
    double reached = 0;
    std::size_t i = 0;
    for (std::size_t k = 0; k < n; ++k) {
        while (i + 1 < n && reached + guesses_[i].Weight <= mark) {
            reached += guesses_[i].Weight;
            ++i;
        }
        drawn.push_back(guesses_[i]);
        drawn.back().Weight = step;
        mark += step;
    }
    guesses_ = std::move(drawn);
}

HandGuesses HandFilter::Snapshot(const TableState& table) {
    Sync(table);
    return {unseen_, guesses_};
}

bool GuessesFit(const TableState& table, const HandGuesses& guesses) {
    if (guesses.Guesses.empty() || !(guesses.Unseen == UnseenSet(table))) {
        return false;
    }
    const PlaceCounts wanted = HiddenCounts(table);
    for (const HandGuess& guess : guesses.Guesses) {
        PlaceCounts counts{};
        bool placed = true;
        guesses.Unseen.ForEachUp([&](int n) {
            const int8_t p = guess.Place[n];
            placed = placed && p >= 0 && p <= table.NumOppos;
            counts[static_cast<std::size_t>(std::max<int8_t>(p, 0))] += 1;
        });
        if (!placed || counts != wanted) {
            return false;
        }
    }
    return true;
}

void DealGuessed(TableState& table, std::span<const int16_t> unseen, const HandGuesses& guesses,
                 SplitMix& rnd) {
    const double mark = Uniform(rnd);
    double reached = 0;
    std::size_t i = 0;
    while (i + 1 < guesses.Guesses.size() && reached + guesses.Guesses[i].Weight <= mark) {
        reached += guesses.Guesses[i].Weight;
        ++i;
    }
    PlaceCards guessed = GuessedCards(guesses.Guesses[i], guesses.Unseen);
    for (CardList& cards : guessed) {
        ShuffleWith(cards.Span(), rnd);
    }
    Lay(table, unseen, guessed);
}

}  // namespace bsz::coach
