// A platform that follows whole games by their reported events alone and checks each one
// against the table as it arrives: every seat's card count, every skip a card calls for,
// every turn of the direction, and the seat each forced draw and drop-out names.
#pragma once

#include <gtest/gtest.h>

#include "cards/ranged_array.h"
#include "cards/table_state.h"
#include "sim/auto_play.h"

namespace bsz::test {

class LedgerPlatform : public sim::AutoPlatform {
public:
    LedgerPlatform(uint64_t seed, const TableState& state) : AutoPlatform(seed), state_(state) {}

    void Report(const PlayEvent& e) override {
        AutoPlatform::Report(e);
        Follow(e);
        if (!dealing_) {
            ExpectCountsAsTold();
            EXPECT_EQ(direction_, state_.Direction) << "a turn of the direction went untold";
        }
    }

    int Scored() const { return scored_; }

private:
    void Follow(const PlayEvent& e) {
        switch (e.Kind) {
            case PlayEventKind::HandDealt:
                Settle();
                held_.Fill(e.Count);
                dealing_ = true;
                direction_ = state_.Direction;
                break;
            case PlayEventKind::FirstCard:
                dealing_ = false;
                ExpectCountsAsTold();
                firstCardInForce_ = true;
                attacker_ = state_.Attacker;
                ExpectEffects(e.Card, 0);
                break;
            case PlayEventKind::CardPlayed:
                EXPECT_EQ(--held_[e.Seat], e.Count);
                Played(e);
                break;
            case PlayEventKind::StackPassed:
                attacker_ = e.Seat;
                break;
            case PlayEventKind::CardsDrawn:
                Drawn(e);
                break;
            case PlayEventKind::Passed:
                Settle();
                break;
            case PlayEventKind::Skipped:
                EXPECT_EQ(e.Seat, state_.CurrentPlayer) << "the seat skipped is the one in turn";
                EXPECT_FALSE(state_.Players[e.Seat].Out);
                ++skipsTold_;
                break;
            case PlayEventKind::Reversed:
                EXPECT_EQ(e.Count, -direction_);
                direction_ = e.Count;
                ++reversalsTold_;
                break;
            case PlayEventKind::DroppedOut:
                EXPECT_FALSE(state_.Players[e.Seat].Out) << "a seat leaves once";
                EXPECT_NE(e.Drop, DropCause::None);
                EXPECT_EQ(e.Count, held_[e.Seat]);
                if (e.Drop == DropCause::Quitter) {
                    EXPECT_EQ(e.Other, attacker_) << "the Quitter's player";
                }
                break;
            case PlayEventKind::LastSeatIn:
                // Its cards are discarded as a winner's.
                held_[e.Seat] = 0;
                break;
            case PlayEventKind::HandWon:
            case PlayEventKind::HandBlocked:
            case PlayEventKind::TurnLimit:
                Settle();
                break;
            case PlayEventKind::HandScored:
                ++scored_;
                break;
            default:
                break;
        }
    }

    void Played(const PlayEvent& e) {
        const CardRecord& c = state_.Cards[e.Card];
        // The defenders a Glasnost plays for its victim are part of the Glasnost's move.
        if (state_.TopPower != power::kGlasnost) {
            Settle();
        }
        firstCardInForce_ = false;
        if (c.DrawValue != kNoLetter || c.Face == 'D' || e.Card == card::kQuitter) {
            attacker_ = e.Seat;
        }
        ExpectEffects(e.Card, IsAttackPending(state_.TopPower) ? e.Card : 0);
    }

    // The skips and turns of the direction card n calls for, played or turned up;
    // answering is the card when it answers a pending attack.
    void ExpectEffects(int n, int answering) {
        const CardRecord& c = state_.Cards[n];
        const bool twoIn = state_.PlayersIn == 2 && answering == 0;
        if ((c.Face == 'S' || c.Face == 'R') && twoIn) {
            ++skipsDue_;
        } else if (c.Power == power::kSkip) {
            ++skipsDue_;
        } else if (c.Power == power::kDoubleSkip) {
            skipsDue_ += 2;
        } else if (n == card::kDelayedBlast && state_.PlayersIn > 2) {
            ++skipsDue_;
        }
        if (c.Face == 'R' || (n == card::kFucker && answering != 0)) {
            ++reversalsDue_;
        }
    }

    void Drawn(const PlayEvent& e) {
        EXPECT_GT(e.Count, 0);
        EXPECT_NE(e.Draw, DrawCause::None);
        held_[e.Seat] += e.Count;
        switch (e.Draw) {
            case DrawCause::NothingToPlay:
            case DrawCause::Chosen:
                if (e.Before == 0) {
                    Settle();
                }
                break;
            case DrawCause::Attack:
                EXPECT_FALSE(firstCardInForce_) << "nobody played the first card";
                EXPECT_EQ(e.Other, attacker_) << "seat " << e.Seat << " is forced by the attacker";
                EXPECT_NE(e.Other, e.Seat);
                break;
            case DrawCause::FirstCard:
                EXPECT_TRUE(firstCardInForce_);
                EXPECT_EQ(e.Other, -1);
                break;
            case DrawCause::StackSplit:
                if (e.Seat != attacker_) {
                    EXPECT_EQ(e.Other, attacker_) << "the AIDS player's half is the attacker's";
                }
                break;
            default:
                break;
        }
    }

    // A move begins or the hand ends: the move before has told every skip and every turn
    // of the direction its cards called for.
    void Settle() {
        EXPECT_EQ(skipsTold_, skipsDue_) << "skips";
        EXPECT_EQ(reversalsTold_, reversalsDue_) << "turns of the direction";
        skipsTold_ = skipsDue_ = reversalsTold_ = reversalsDue_ = 0;
    }

    void ExpectCountsAsTold() {
        for (int s = 0; s <= state_.NumOppos; ++s) {
            EXPECT_EQ(held_[s], state_.Players[s].CardCount) << "seat " << s;
        }
    }

    const TableState& state_;
    RangedArray<int, 0, kMaxSeat> held_;
    bool dealing_ = true;
    int direction_ = 1;
    int attacker_ = 0;
    bool firstCardInForce_ = false;
    int skipsDue_ = 0;
    int skipsTold_ = 0;
    int reversalsDue_ = 0;
    int reversalsTold_ = 0;
    int scored_ = 0;
};

}  // namespace bsz::test
