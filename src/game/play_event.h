// What happened at the table, as data: the core reports each event of play through the
// platform as it happens, and the front end puts it into words for the game log (and for
// assistive technology). An event only describes; reporting one changes nothing and
// draws no random number. Seats are 0..NumOppos, cards 1..216; -1 is "nobody".
#pragma once

#include <cstdint>

namespace bsz {

enum class PlayEventKind {
    GameStarted,     // a new game began with deal number Deal (0: a game without one)
    HandDealt,       // Seat the dealer, Count the cards dealt to each seat
    FirstCard,       // Card turned up to start the play pile
    CardPlayed,      // Seat played Card; Count the cards it still holds
    ColorNamed,      // Seat named Color for a wild card
    StackRaised,     // Seat's wild draw raised the pending count to Count
    StackPassed,     // Seat's defender Card turned the pending attack (Count cards, or a
                     // Quitter) on Other
    StackCancelled,  // Seat's Magic Red 5 cancelled the pending count of Count cards
    CardsDrawn,      // Seat drew Count cards because of Draw; Other the seat behind it;
                     // Before the cards of the same draw told before a reshuffle
    LuckSpared,      // the Luck o' the Irish spared Seat one card of a draw
    Passed,          // Seat passed the turn on
    Skipped,         // Seat lost its turn to a Skip or was passed over by a Delayed Blast
    Reversed,        // play turned round: Count the new Direction (1 counter-clockwise,
                     // -1 clockwise)
    DroppedOut,      // Seat left the hand because of Drop, holding Count cards; Other the cause
    HandExposed,     // Seat's hand was laid open on the table
    Reshuffled,      // the played cards became a new draw pile of Count cards
    DrawPileEmpty,   // a draw found no card left anywhere
    HandBlocked,     // nobody could play and nothing was left to draw
    TurnLimit,       // the hand ran so long that it was stopped
    BastardCards,    // Seat held all four Bastard Cards and won the hand
    LastSeatIn,      // Seat was the last one left in the hand
    HandWon,         // Seat went out first
    HandScored,      // Seat scored Total this hand, Score in the game
    CardRefused,     // the rules refused Seat's Card on the pile in force: Color the colour
                     // in force, Count the pending count it did not answer (0: none)
    GameWon,         // Seat won the game with Score, one of Count winners who share it
};

enum class DrawCause {
    None,
    NothingToPlay,  // no card it could play
    Chosen,         // drew instead of playing
    Attack,         // a pending count: a Draw 2 or a wild draw, Other the attacker
    Spreader,       // a Spreader's two cards, Other its player (-1 the first card)
    PennState,      // a Spreader's cards sent back by Other's Penn State
    StackSplit,     // half a stack that AIDS split, Other the other half's taker
    FirstCard,      // forced by the first card turned up (a Draw 2, a wild draw, the
                    // Harvester), which nobody played
};

enum class DropCause {
    None,
    Quitter,        // Other's Quitter struck
    Mad,            // Other's M.A.D. (Other == Seat: the player's own)
    AidsOnQuitter,  // AIDS answered a Quitter: the Quitter's player and the AIDS player go
    FirstCard,      // the first card of the hand, a Quitter or an M.A.D., took the dealer out
};

struct PlayEvent {
    PlayEventKind Kind = PlayEventKind::CardPlayed;
    int Seat = -1;
    int Other = -1;
    int Card = 0;
    int Count = 0;
    char Color = '\0';
    DrawCause Draw = DrawCause::None;
    DropCause Drop = DropCause::None;
    double Total = 0;
    double Score = 0;
    uint32_t Deal = 0;
    int Before = 0;

    friend bool operator==(const PlayEvent&, const PlayEvent&) = default;
};

}  // namespace bsz
