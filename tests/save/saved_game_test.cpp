// The saved game as text: a game in progress reads back as exactly the game it was, and a
// damaged or foreign file is refused with a reason, the table and the generator untouched.
#include "save/saved_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cards/catalog.h"
#include "cards/catalog_cards.h"
#include "save/json.h"
#include "sim/auto_play.h"

namespace bsz {
namespace {

// A game of numOppos opponents, played up to the human's turn after a few of his moves.
struct GameInProgress {
    // Ctx refers to the four members above it, so they have to be declared first. A copy of this
    // struct would still have a context pointing at the original's members.
    TableState State;
    ControlsModel Controls;
    // Fixed seeds for the player and the generator let every run reach the same position.
    sim::AutoPlatform Ui{7};
    Random Rnd{7};
    GameContext Ctx{State, Controls, Ui, Rnd};

    explicit GameInProgress(int numOppos = 4, int humanMoves = 12) {
        sim::PrepareTable(State, numOppos, false, 1);
        // The move limit is what stops play with the game unfinished; the empty callback does
        // nothing between moves.
        sim::PlayWholeGame(Ctx, Ui, humanMoves, [] {});
    }
};

// A table as start-up leaves it, for a saved game to be read into.
TableState StartUpTable() {
    // Seats three opponents whatever the saved game holds, so that reading a game of two, five or
    // seven has to replace the seating as well.
    TableState state;
    sim::PrepareTable(state, 3, false, 1);
    return state;
}

// Compares the records field by field, from card 1, as numbering has no card 0. Letters and
// numbers go into separate vectors because a vector deduces a single element type.
void ExpectSameCards(const TableState& a, const TableState& b) {
    for (int n = 1; n <= kCardCount; ++n) {
        const CardRecord& x = a.Cards[n];
        const CardRecord& y = b.Cards[n];
        EXPECT_EQ(std::vector({x.Color, x.Face, x.DrawValue, x.Power}),
                  std::vector({y.Color, y.Face, y.DrawValue, y.Power}))
            << "card " << n;
        EXPECT_EQ(std::vector({x.Owner, x.HandPos, x.Points, x.Picture}),
                  std::vector({y.Owner, y.HandPos, y.Points, y.Picture}))
            << "card " << n;
        EXPECT_EQ(x.FaceUp, y.FaceUp) << "card " << n;
    }
}

TEST(SavedGameTest, AGameReadsBackAsTheGameItWas) {
    for (const int numOppos : {2, 5, 7}) {
        GameInProgress game(numOppos);
        ASSERT_TRUE(game.State.GameInProgress);
        const std::string text = WriteSavedGame(game.State, game.Rnd);

        TableState restored = StartUpTable();
        // Seeded unlike the game's 7, so the matching numbers drawn at the end can only come from
        // the file.
        Random rnd(99);
        std::string reason;
        ASSERT_TRUE(ReadSavedGame(text, restored, rnd, reason)) << reason;
        // Writing the restored game must give the same text. This comes before the draws below,
        // which move both generators on.
        EXPECT_EQ(WriteSavedGame(restored, rnd), text);
        ExpectSameCards(restored, game.State);
        // The pile is written from its top, wherever its top had come to.
        EXPECT_GT(game.State.DrawTaken, 0);
        EXPECT_TRUE(std::ranges::equal(PileFromTop(restored), PileFromTop(game.State)));
        // Runs to the highest seat, past the players of a smaller game, so cards left behind at an
        // unused seat would show up.
        for (int s = 0; s <= kMaxSeat; ++s) {
            const auto hand = restored.Hands.InOrder(s);
            const auto original = game.State.Hands.InOrder(s);
            // The form with both ends also fails when the hands differ in length.
            EXPECT_TRUE(std::equal(hand.begin(), hand.end(), original.begin(), original.end()));
            EXPECT_TRUE(restored.Hands.FaceUp(s) == game.State.Hands.FaceUp(s));
        }
        EXPECT_EQ(restored.CardNames[1], game.State.CardNames[1]) << "the display stays";
        // Several draws in a row show that the sequence goes on, not just that one number agrees.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rnd.Next(), game.Rnd.Next());
        }
    }
}

// The computers weigh a colour by the points of the cards in hand, which the index of the
// hands counts as each card joins a hand: they must be the file's points, which scoring
// may have rewritten, and not the points the table had before it was read.
TEST(SavedGameTest, AReadHandCountsThePointsOfTheFile) {
    GameInProgress game(3);
    const auto hand = game.State.Hands.InOrder(1);
    // Picks a card that has a weighing colour; a card without one adds to no total, and changing
    // its points would prove nothing.
    const auto coloured = std::find_if(hand.begin(), hand.end(), [](int n) {
        return kWeighingColourOf[static_cast<std::size_t>(n)] < kNoWeighingColour;
    });
    ASSERT_NE(coloured, hand.end());
    // Changed in the card record before writing, so the restored total can include 777 only if the
    // points of the file are counted.
    game.State.Cards[*coloured].Points = 777;
    const std::string text = WriteSavedGame(game.State, game.Rnd);

    TableState restored = StartUpTable();
    Random rnd(99);
    std::string reason;
    ASSERT_TRUE(ReadSavedGame(text, restored, rnd, reason)) << reason;
    for (int s = 0; s <= 3; ++s) {
        // The expected totals, added up afresh from the held cards and their restored points, to
        // set against the sums the index keeps.
        HandIndex::ColourPoints walked{};
        restored.Hands.Held(s).ForEachUp([&](int n) {
            const std::size_t colour = kWeighingColourOf[static_cast<std::size_t>(n)];
            if (colour < walked.size()) {
                walked[colour] += restored.Cards[n].Points;
            }
        });
        EXPECT_EQ(restored.Hands.HeldPoints(s), walked) << "seat " << s;
    }
}

TEST(SavedGameTest, AGameWithNoAttackerAtTheTableReadsBack) {
    GameInProgress game(3);
    // Having no attacker is a valid state, and reading must not refuse it as a seat out of range.
    game.State.Attacker = kNoAttacker;
    TableState restored = StartUpTable();
    Random rnd;
    std::string reason;
    ASSERT_TRUE(ReadSavedGame(WriteSavedGame(game.State, game.Rnd), restored, rnd, reason))
        << reason;
    EXPECT_EQ(restored.Attacker, kNoAttacker);
}

TEST(SavedGameTest, TheLastLinesOfTheLogComeBackWithTheGame) {
    const GameInProgress game(3);
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i) {
        lines.push_back("Line " + std::to_string(i));
    }
    // Puts two-byte UTF-8, quotes, a backslash and a line break through the escaping. It is the
    // last line, so it is among those kept.
    lines.back() = "Zo\xc3\xab played the \"Red 5\"\\ and said:\n\"ZAP!\"";
    const std::string text = WriteSavedGame(game.State, game.Rnd, lines);
    TableState restored = StartUpTable();
    Random rnd;
    std::string reason;
    std::vector<std::string> log;
    ASSERT_TRUE(ReadSavedGame(text, restored, rnd, reason, &log)) << reason;
    // Sixty lines go in and only the last kSavedLogLines come back, in their order. The constant
    // may not exceed 60 here, or the iterator would run before the start.
    EXPECT_EQ(log, std::vector(lines.end() - kSavedLogLines, lines.end()));
}

TEST(SavedGameTest, TheFileIsSmallAndReadable) {
    const GameInProgress game(7);
    const std::string text = WriteSavedGame(game.State, game.Rnd);
    EXPECT_LT(text.size(), 64u * 1024u);
    EXPECT_NE(text.find("\"version\": 1,\n"), std::string::npos);
    EXPECT_NE(text.find("\"handNumber\": "), std::string::npos);
    // Looked up in its quoted form, since a name may contain characters that are escaped in the
    // file.
    EXPECT_NE(text.find(json::Quote(game.State.Players[1].Name)), std::string::npos);
}

// The checksum of the game part, written again after an edit of the text, so that the
// edit reaches the checks behind it.
std::string Resealed(std::string text) {
    // Both search strings used with an offset, this one and the checksum's tag, are 8 characters
    // long, so adding 8 lands just behind them. The text must still contain them.
    const std::size_t begin = text.find("\"game\": ") + 8;
    const std::size_t end = text.rfind("\n}");
    // FNV-1a in 64 bits: each byte is mixed in before the multiplication, which wraps around. The
    // byte goes through unsigned char so that values above 127 are not sign-extended.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = begin; i < end; ++i) {
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 0x100000001b3ULL;
    }
    // Sixteen hex digits and the closing null. The zero padding keeps the width fixed, so the new
    // sum replaces the old one exactly.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    const std::size_t at = text.find("fnv1a64:") + 8;
    text.replace(at, 16, hex);
    return text;
}

// Changes the first occurrence only. A missing search text fails the test, so a change of format
// cannot quietly turn a damage into no damage.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct Damage {
    const char* What;
    // Receives the good text and the game it was written from, and returns the text to be read; a
    // maker may ignore either.
    std::function<std::string(const std::string&, TableState&)> Make;
    const char* Reason;  // a part of the reason given
};

// A damage done to the game before it is written, so that the file is sealed as ours.
std::function<std::string(const std::string&, TableState&)> InGame(
    const std::function<void(TableState&)>& damage) {
    // Works on a copy, so the game stays whole for the damages after it. The damage is captured by
    // value because the returned function outlives the call.
    return [damage](const std::string&, TableState& state) {
        TableState damaged = state;
        damage(damaged);
        return WriteSavedGame(damaged, Random(3));
    };
}

std::function<std::string(const std::string&, TableState&)> InText(const std::string& from,
                                                                   const std::string& to,
                                                                   bool reseal = true) {
    // Without resealing the old checksum stays, which is what the case of an edit without its
    // checksum relies on. That edit puts a 1 before the number, so hand 3 would read as 13.
    return [from, to, reseal](const std::string& text, TableState&) {
        const std::string edited = Replaced(text, from, to);
        return reseal ? Resealed(edited) : edited;
    };
}

TEST(SavedGameTest, ADamagedOrForeignFileIsRefusedWhole) {
    GameInProgress game(4);
    const std::string good = WriteSavedGame(game.State, game.Rnd);
    // A card from seat 0's hand, which two of the damages below give to another seat or mark as
    // played.
    const int16_t held = game.State.Hands.At(0, 1);
    const std::vector<Damage> damages = {
        {"empty", [](const std::string&, TableState&) { return std::string(); },
         "not a saved game"},
        {"truncated", [](const std::string& t, TableState&) { return t.substr(0, t.size() / 2); },
         "unexpected end of text"},
        {"cut before its end",
         [](const std::string& t, TableState&) { return t.substr(0, t.size() - 3); },
         "unexpected end of text"},
        {"not JSON", [](const std::string&, TableState&) { return std::string("Hello, world"); },
         "not a saved game"},
        {"another program's JSON",
         [](const std::string&, TableState&) { return std::string("{\"a\": 1}"); },
         "not a saved game"},
        {"another version", InText("\"version\": 1,", "\"version\": 2,", false), "format 2"},
        {"an edit without its checksum", InText("\"handNumber\": ", "\"handNumber\": 1", false),
         "checksum"},
        {"a missing member", InText("\"handOver\": false,", "", true), "\"handOver\" is missing"},
        {"a number as text", InText("\"numOppos\": 4", "\"numOppos\": \"4\""), "wrong kind"},
        {"a fraction for a count", InText("\"numOppos\": 4", "\"numOppos\": 4.5"), "whole number"},
        {"too many opponents", InGame([](TableState& s) { s.NumOppos = 9; }), "numOppos"},
        {"a seat in turn nobody sits at", InGame([](TableState& s) { s.CurrentPlayer = 6; }),
         "currentPlayer"},
        {"no direction", InGame([](TableState& s) { s.Direction = 0; }), "direction"},
        {"a persona that does not exist", InGame([](TableState& s) { s.Players[2].Persona = 12; }),
         "persona"},
        {"a score too large", InText("\"score\": ", "\"score\": 1e99"), "score"},
        {"a colour that is no letter", InGame([](TableState& s) { s.TopColor = '\x01'; }),
         "letter code"},
        {"a card in two hands", InGame([held](TableState& s) {
             // The card joins seat 1's index, order and count together, so that seat agrees with
             // itself and the complaint has to be about the card being held twice.
             s.Hands.Receive(1, held, HandIndex::kColoursWeighed, 0, false);
             s.Hands.Place(1, s.Players[1].CardCount + 1, held);
             ++s.Players[1].CardCount;
         }),
         "in two hands"},
        {"counts that do not add up", InGame([](TableState& s) { ++s.Players[2].CardCount; }),
         "counts"},
        {"an owner that is not the hand",
         InGame([held](TableState& s) { s.Cards[held].Owner = kPlayed; }), "owner"},
        {"a card twice in the draw pile",
         InGame([](TableState& s) { PileFromTop(s)[1] = PileCard(s, 1); }), "repeats card"},
        {"a count pending under no draw", InGame([](TableState& s) {
             // Leaves a draw count standing with no power behind it: each value is allowed alone,
             // but not the pair.
             s.TopDraw = '4';
             s.TopPower = kNone;
         }),
         "contradicts itself"},
        {"a wrong number of owners", InText("\"owners\": [", "\"owners\": [-2, "), "entries"},
        {"a damaged generator", InText("\"engine\": \"", "\"engine\": \"x"), "random generator"},
        {"a log line that is no text", InText("\"log\": [", "\"log\": [1"), "log line"},
        {"a scripted number out of range", InText("\"script\": []", "\"script\": [1.5]"),
         "scripted number"},
        {"nested too deep",
         [](const std::string&, TableState&) {
             return std::string(100, '[') + std::string(100, ']');
         },
         "too deep"},
    };
    for (const Damage& damage : damages) {
        // Each damage meets a fresh copy of table and generator, so one case cannot affect the
        // next.
        TableState live = game.State;
        Random liveRnd = game.Rnd;
        const std::string before = WriteSavedGame(live, liveRnd);
        std::string reason;
        EXPECT_FALSE(ReadSavedGame(damage.Make(good, game.State), live, liveRnd, reason))
            << damage.What;
        // Matching the reason shows that the intended check refused the file, and not some other
        // one on the way.
        EXPECT_NE(reason.find(damage.Reason), std::string::npos) << damage.What << ": " << reason;
        // Comparing the written text covers the table and the generator at once, and would reveal
        // a file that was partly applied before being refused.
        EXPECT_EQ(WriteSavedGame(live, liveRnd), before)
            << damage.What << " left the game as it was";
    }
}

}  // namespace
}  // namespace bsz
