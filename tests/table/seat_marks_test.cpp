// The name labels say whose turn it is and who is out, only while a hand is played.
#include "table/seat_marks.h"

#include <gtest/gtest.h>

#include "support/cards.h"
#include "support/table_fixture.h"

namespace bsz {
namespace {

namespace cards = test::cards;
using cards::Copy;

class SeatMarksTest : public test::TableFixture {
protected:
    // The tests here start from a hand already in play, the only state in which a seat can be
    // marked in turn.
    void SetUp() override { StartPlay(4, 1, cards::Red(5, Copy::Second)); }

    // Labels are indexed by the seat's Slot, not by its seat number, so a test has to go through
    // Players to find the right one.
    const Label& Name(int seat) const { return controls.PlayerName[state.Players[seat].Slot]; }

    // The seats whose names are marked in turn.
    std::vector<int> InTurn() const {
        std::vector<int> seats;
        // NumOppos is itself the last seat number, seat 0 being counted apart from the opponents,
        // hence the inclusive bound.
        for (int s = 0; s <= state.NumOppos; ++s) {
            if (Name(s).InTurn) {
                seats.push_back(s);
            }
        }
        return seats;
    }
};

TEST_F(SeatMarksTest, TheSeatInTurnStandsOutAndTheSeatsOutAreDimmed) {
    state.CurrentPlayer = 3;
    state.Players[2].Out = true;
    MarkSeats(state, controls);
    EXPECT_EQ(InTurn(), std::vector<int>{3});
    EXPECT_TRUE(Name(2).Out);
    EXPECT_FALSE(Name(3).Out);

    // The whole list is compared, so marking seat 0 is not enough: the mark on seat 3 has to be
    // cleared by the same call.
    state.CurrentPlayer = 0;
    MarkSeats(state, controls);
    EXPECT_EQ(InTurn(), std::vector<int>{0}) << "the mark moves with the turn";
}

TEST_F(SeatMarksTest, NobodyIsInTurnOutsidePlay) {
    struct Case {
        const char* When;
        // A plain function pointer takes only lambdas without captures, so a case can change
        // nothing but the state passed to it.
        void (*Set)(TableState&);
    };
    const Case cases[] = {
        {"while dealing", [](TableState& s) { s.Dealing = true; }},
        {"before the first card", [](TableState& s) { s.TopColor = kNoColor; }},
        {"before the first hand of a run", [](TableState& s) { s.TopColor = kNoLetter; }},
        {"once the hand is over", [](TableState& s) { s.HandOver = true; }},
        {"between games", [](TableState& s) { s.GameInProgress = false; }},
    };
    for (const Case& c : cases) {
        SetUp();
        state.CurrentPlayer = 1;
        state.Players[2].Out = true;
        // Marking once during play puts marks on the labels. Without this call the list could be
        // empty simply because nothing had ever been marked.
        MarkSeats(state, controls);
        c.Set(state);
        MarkSeats(state, controls);
        EXPECT_EQ(InTurn(), std::vector<int>{}) << c.When;
    }
    // This reads the labels left by the last case, so "between games" has to stay last.
    // Players[2].Out is still true here; only the label is cleared.
    EXPECT_FALSE(Name(2).Out) << "no game, nobody out";
}

}  // namespace
}  // namespace bsz
