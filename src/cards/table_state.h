// The table state: every variable the game knows, under the game's own names, in three
// parts: the game itself, the flags of the run and the display. The rules, the computer
// players, the scoring and the display all read and write it directly, but for the draw
// pile, which goes through the few functions after the game's value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "cards/card_kinds.h"
#include "cards/card_set.h"
#include "cards/hand_index.h"
#include "cards/letters.h"
#include "cards/ranged_array.h"

namespace bsz {

inline constexpr int kCardCount = 216;
// Every card of the double deck, as a set.
inline constexpr CardSet kEveryCard = [] {
    CardSet every;
    for (int n = 1; n <= kCardCount; ++n) {
        every.Add(n);
    }
    return every;
}();
inline constexpr int kFirstDeckSize = kDeckSize;
inline constexpr int kPictureCount = 81;
inline constexpr int kMaxSeat = 7;
inline constexpr int kNameLength = 15;
// A game has two to seven computer opponents.
inline constexpr int kMinOpponents = 2;
inline constexpr int kMaxOpponents = kMaxSeat;

// The paces of the game, the values of GameSpeed.
namespace speed {
inline constexpr int16_t kSlow = 0;
inline constexpr int16_t kNormal = 1;
inline constexpr int16_t kFast = 2;
}  // namespace speed

// Where a card is, besides a seat's hand (0..7).
inline constexpr int16_t kInDrawPile = -1;
inline constexpr int16_t kPlayed = -2;
inline constexpr int16_t kOutOfPlay = -3;

// No seat at the table stands behind the attack in force: the attacker of an earlier game
// sat at a seat this table does not have.
inline constexpr int16_t kNoAttacker = -1;

// Sixteen bytes, so that a card's record is found with a shift of its number: the play reads
// and writes the records by number at every move.
struct alignas(16) CardRecord {
    char Color = kNoLetter;
    char Face = kNoLetter;
    char DrawValue = kNoLetter;
    char Power = kNoLetter;
    int16_t Owner = 0;
    int16_t HandPos = 0;
    int16_t Points = 0;
    int16_t Picture = 0;
    bool FaceUp = false;
};

struct PlayerRecord {
    std::string Name;  // always kNameLength characters, padded with blanks
    float Score = 0;
    int16_t CardCount = 0;
    int16_t ScrollRow = 0;
    int16_t Slot = 0;
    bool Out = false;
    int16_t Infection = 0;
    int16_t Persona = 0;
    float Gloat = 0;
    float Whine = 0;
};

// Offset of a slot's speech balloon from the main window, in twips.
struct BalloonSpot {
    int16_t X = 0;
    int16_t Y = 0;
};

// What a game is: everything needed to go on playing it exactly as if nothing had
// happened (with the random generator's state, kept beside it). This is what is saved.
struct GameValue {
    RangedArray<CardRecord, 1, kCardCount> Cards;
    // The draw pile, top first, from the entry after the DrawTaken ones drawn since it was
    // laid (see PileCard below).
    RangedArray<int16_t, 1, kCardCount> DrawOrder;
    int16_t DrawTaken = 0;
    RangedArray<PlayerRecord, 0, kMaxSeat> Players;
    RangedGrid<int32_t, 1, kMaxSeat, 0, kMaxSeat> Grudge;
    // Not a variable of the rules: the index of the hands, kept with Owner, HandPos,
    // FaceUp and CardCount by the hands module alone.
    HandIndex Hands;

    int16_t Direction = 0;
    // TopColor, TopFace, TopDraw, TopPower, BrimstoneOnTop, DefenderOnTop, Attacker and
    // TopCard are the pile in force, written by the pile module alone (game/pile.h).
    int16_t TopCard = 0;  // the card on top of the play pile, 0 before the first
    char TopColor = kNoLetter;
    char TopFace = kNoLetter;
    char TopDraw = kNoLetter;
    char TopPower = kNoLetter;
    int16_t CurrentPlayer = 0;
    bool HandOver = false;
    int16_t NumOppos = 0;
    int16_t PlayersIn = 0;
    bool GameInProgress = false;
    int16_t HandNumber = 0;
    bool BrimstoneOnTop = false;
    bool DefenderOnTop = false;
    int16_t Draw2Streak = 0;
    int16_t RefusalStreak = 0;
    int16_t Attacker = 0;
    int16_t WinningScore = 0;
    bool SissyGame = false;
    bool HumanHasDrawn = false;
    // Passes of the turn loop in the current hand, so that a hand that can never end is
    // ended; it goes on with the hand, so it belongs to the game.
    int32_t TurnsThisHand = 0;
    // The number of the game's deal, the seed its generator started from, which replays
    // it (0: a game started without one).
    uint32_t DealNumber = 0;
};

// The draw pile is read and laid through these alone: DrawOrder holds it top first and
// packed from the entry after the DrawTaken ones drawn since it was laid, every other entry
// empty, so that a draw moves the top on instead of the whole pile up.

// The card k places down the draw pile (1: its top); 0 when the pile holds fewer than k.
inline int16_t PileCard(const GameValue& game, int k) {
    const int at = game.DrawTaken + k;
    return at <= kCardCount ? game.DrawOrder[at] : int16_t{0};
}

inline bool PileHoldsFewerThan(const GameValue& game, int k) { return PileCard(game, k) == 0; }

inline bool PileIsEmpty(const GameValue& game) { return PileHoldsFewerThan(game, 1); }

inline int PileSize(const GameValue& game) {
    int size = 0;
    while (!PileHoldsFewerThan(game, size + 1)) {
        ++size;
    }
    return size;
}

// The cards of the draw pile, top first: for a reader that walks it, or a writer that puts
// one card in another's place.
inline std::span<int16_t> PileFromTop(GameValue& game) {
    return {game.DrawOrder.begin() + game.DrawTaken, static_cast<std::size_t>(PileSize(game))};
}
inline std::span<const int16_t> PileFromTop(const GameValue& game) {
    return {game.DrawOrder.begin() + game.DrawTaken, static_cast<std::size_t>(PileSize(game))};
}

// The top of a pile that holds a card, taken off it: its entry is emptied and the next one
// is the top.
inline int16_t TakePileTop(GameValue& game) {
    const int at = ++game.DrawTaken;
    const int16_t top = game.DrawOrder[at];
    game.DrawOrder[at] = 0;
    return top;
}

// The pile emptied, to be laid anew from DrawOrder(1) on.
inline void ClearPile(GameValue& game) {
    game.DrawOrder.Fill(0);
    game.DrawTaken = 0;
}

// What the program does while it runs a game: flags of the turn loop, of the deal and of
// the dialogs. None of it is saved.
struct RunFlags {
    bool FirstGame = false;
    // A dialog's answer on its way back to the game.
    int16_t DialogPick = 0;
    bool Dealing = false;
    // The turn loop is running. Events handled while it yields must not start a second
    // loop over the same hand, so the human's moves are refused meanwhile;
    bool TurnsRunning = false;
    // New Game was chosen while the turn loop ran: the loop stops at its next yield and
    // the command runs once it has returned, with the deal number it was given (0: none);
    bool NewGamePending = false;
    uint32_t PendingDeal = 0;
    // the turn loop stopped for it in the middle of a hand, which goes on if the command
    // is declined.
    bool TurnsInterrupted = false;
};

// How the table is shown: the cards' names, the balloons' places, the font found and the
// pace. Built at start-up and from the settings; none of it is saved with a game.
struct TableDisplay {
    RangedArray<std::string, 0, kPictureCount - 1> CardNames;
    RangedArray<BalloonSpot, 0, kMaxSeat> BalloonSpots;
    bool HasLeftyFont = false;
    int16_t GameSpeed = 0;
};

struct TableState : GameValue, RunFlags, TableDisplay {};

// Whether seat holds card n.
inline bool Holds(const TableState& state, int seat, int n) { return state.Cards[n].Owner == seat; }

// Computer seat `holder` bears more grudge against `target`; the human holds none, and
// nobody is blamed for an attack no seat made.
inline void RaiseGrudge(TableState& state, int holder, int target, int amount) {
    if (holder > 0 && target != kNoAttacker) {
        state.Grudge(holder, target) += amount;
    }
}

}  // namespace bsz
