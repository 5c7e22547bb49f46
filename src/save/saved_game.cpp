/*
 * Turns a game under way into JSON text and back, refusing text that does not describe a whole,
 * consistent game. Writing builds the inner game object first, hashes its exact bytes, and wraps
 * it with format name, version and checksum. Reading goes in stages: size, syntax, format,
 * version, checksum, then the members, each stage leaning on those before it. One GameReader
 * passes through the read functions and holds the first fault, so they return nothing and their
 * callers ask Failed() before using what was read. All of it lands in fresh objects, which replace
 * the caller's only after the last check.
 */
#include "save/saved_game.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "cards/catalog.h"
#include "cards/invariants.h"
#include "cards/personas.h"
#include "game/draw_pile.h"
#include "game/hands.h"
#include "save/json.h"

namespace bsz {
namespace {

// ReadSavedGame compares this exactly, so changing it makes existing saves unreadable.
constexpr std::string_view kFormatName = "Brimstone ZAP saved game";
constexpr std::string_view kChecksumPrefix = "fnv1a64:";
// A saved game is some 20 KB; anything far larger is not one, and is not parsed.
constexpr std::size_t kMaxFileSize = 1 << 20;
// Every seat is saved, in play or not, so the lists by seat have a fixed length that the reader
// can insist on.
constexpr int kSeatCount = kMaxSeat + 1;
// Longer than any line the log writes; a longer one is no line of ours.
constexpr std::size_t kMaxLogLineSize = 1000;

// The 64-bit FNV-1a hash: xor a byte in, then multiply, wrapping modulo 2^64. The order of the two
// steps matters, and changing it would make every stored checksum fail.
uint64_t Fnv1a64(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 on would widen with its upper bits set and give
        // another hash; the cast keeps it in 0..255.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string Hex64(uint64_t value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the right, four bits a step, so leading zeros stay: 0x2F gives fourteen zeros and
    // then "2f". The fixed width and lower case matter because checksums are compared as text.
    for (int i = 15; i >= 0; --i, value >>= 4) {
        out[static_cast<std::size_t>(i)] = kHex[value & 0xF];
    }
    return out;
}

// A number as the shortest text that reads back as the same value.
template <typename Number>
std::string NumberText(Number value) {
    // The longest shortest-form double takes 24 characters, so 32 are enough. The overload follows
    // the type: a float 0.1 is written as 0.1, where widening it to double first would give
    // 0.10000000149011612.
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    // to_chars writes no closing null, so the returned pointer is what marks the end.
    return {digits, written.ptr};
}

// A one-letter code: "" for the unassigned letter, a \u escape outside printable ASCII.
std::string LetterText(char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte == 0) {
        return "\"\"";
    }
    if (byte < 0x20 || byte >= 0x7F) {
        static constexpr char kHex[] = "0123456789abcdef";
        return std::string("\"\\u00") + kHex[byte >> 4] + kHex[byte & 0xF] + "\"";
    }
    // Quote is still needed for printable letters, as a quotation mark or a backslash must be
    // escaped.
    return json::Quote(std::string_view(&letter, 1));
}

std::string BoolText(bool flag) { return flag ? "true" : "false"; }

template <typename Range>
std::string IntList(const Range& numbers, std::size_t perLine, const std::string& indent) {
    std::string out = "[";
    std::size_t i = 0;
    for (const auto n : numbers) {
        if (i > 0) {
            // The break comes before an entry whose index is a multiple of perLine: with 24 to a
            // line, the 25th number (i = 24) starts a new one. An empty range gives "[]".
            out += i % perLine == 0 ? ",\n" + indent : ", ";
        }
        out += std::to_string(n);
        ++i;
    }
    return out + "]";
}

// The members of one JSON object, one to a line at the given indent.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string indent) : indent_(std::move(indent)) {}
    // The key is quoted here, but value goes in as it stands, so it must already be JSON text.
    void Member(std::string_view key, const std::string& value) {
        text_ += first_ ? "\n" : ",\n";
        first_ = false;
        text_ += indent_ + "  " + json::Quote(key) + ": " + value;
    }
    // The opening brace has no indent because it follows a key on the same line; only the closing
    // brace is indented.
    std::string Close() const { return "{" + text_ + "\n" + indent_ + "}"; }

private:
    std::string indent_;
    std::string text_;
    bool first_ = true;
};

// The keys here and in ReadPlayer must agree, since a key the reader misses refuses the whole
// file. Score, Gloat and Whine go through NumberText so that they read back as the same floats.
std::string PlayerText(const PlayerRecord& p) {
    return "{\"name\": " + json::Quote(p.Name) + ", \"score\": " + NumberText(p.Score) +
           ", \"cardCount\": " + std::to_string(p.CardCount) +
           ", \"scrollRow\": " + std::to_string(p.ScrollRow) +
           ", \"slot\": " + std::to_string(p.Slot) + ", \"out\": " + BoolText(p.Out) +
           ", \"infection\": " + std::to_string(p.Infection) +
           ", \"persona\": " + std::to_string(p.Persona) + ", \"gloat\": " + NumberText(p.Gloat) +
           ", \"whine\": " + NumberText(p.Whine) + "}";
}

// Builds the part the checksum covers, from its opening brace to its closing one, with nothing
// before or after. The reader finds members by key, so their order is free, but a renamed or
// dropped key makes ReadGame refuse the file.
std::string GameText(const TableState& state, const Random& rnd,
                     const std::vector<std::string>& logLines) {
    const std::string inner = "    ";
    ObjectWriter game("  ");
    game.Member("numOppos", std::to_string(state.NumOppos));
    game.Member("sissyGame", BoolText(state.SissyGame));
    game.Member("winningScore", std::to_string(state.WinningScore));
    game.Member("gameInProgress", BoolText(state.GameInProgress));
    game.Member("handNumber", std::to_string(state.HandNumber));
    game.Member("handOver", BoolText(state.HandOver));
    game.Member("currentPlayer", std::to_string(state.CurrentPlayer));
    game.Member("direction", std::to_string(state.Direction));
    game.Member("playersIn", std::to_string(state.PlayersIn));
    game.Member("turnsThisHand", std::to_string(state.TurnsThisHand));
    game.Member("dealNumber", std::to_string(state.DealNumber));
    game.Member("humanHasDrawn", BoolText(state.HumanHasDrawn));
    game.Member("draw2Streak", std::to_string(state.Draw2Streak));
    game.Member("refusalStreak", std::to_string(state.RefusalStreak));

    ObjectWriter pile(inner);
    pile.Member("topCard", std::to_string(state.TopCard));
    pile.Member("topColor", LetterText(state.TopColor));
    pile.Member("topFace", LetterText(state.TopFace));
    pile.Member("topDraw", LetterText(state.TopDraw));
    pile.Member("topPower", LetterText(state.TopPower));
    pile.Member("attacker", std::to_string(state.Attacker));
    pile.Member("brimstoneOnTop", BoolText(state.BrimstoneOnTop));
    pile.Member("defenderOnTop", BoolText(state.DefenderOnTop));
    game.Member("pile", pile.Close());

    std::string players = "[";
    std::string grudge = "[";
    std::string hands = "[";
    for (int s = 0; s < kSeatCount; ++s) {
        const std::string separator = s == 0 ? "\n" + inner : ",\n" + inner;
        players += separator + PlayerText(state.Players[s]);
        hands += separator;
        // The extra space lines up continued rows with the first number after the bracket.
        hands += IntList(state.Hands.InOrder(s), 24, inner + " ");
        // Seat 0 has no grudge row, so the list has kMaxSeat rows and seat h's row stands at index
        // h - 1. Each row still has an entry for every seat, seat 0 included.
        if (s >= 1) {
            std::vector<int32_t> row;
            row.reserve(kSeatCount);
            for (int t = 0; t < kSeatCount; ++t) {
                row.push_back(state.Grudge(s, t));
            }
            grudge += (s == 1 ? "\n" : ",\n") + inner + IntList(row, kSeatCount, inner);
        }
    }
    game.Member("players", players + "\n  ]");
    game.Member("grudge", grudge + "\n  ]");
    game.Member("hands", hands + "\n  ]");

    std::vector<int16_t> owners;
    std::vector<int16_t> points;
    std::vector<int> faceUp;
    std::vector<int16_t> drawOrder;
    // Cards are numbered from 1, so card n stands at index n - 1 in these lists; ReadCards undoes
    // the same shift.
    for (int n = 1; n <= kCardCount; ++n) {
        owners.push_back(state.Cards[n].Owner);
        points.push_back(state.Cards[n].Points);
        // Taken through PileCard and not straight from DrawOrder, because the reader stores the
        // entries from position 1 and sets DrawTaken to 0.
        drawOrder.push_back(PileCard(state, n));
        // Face-up cards are saved as a list of card numbers, not one flag per card, so this list's
        // length varies.
        if (state.Cards[n].FaceUp) {
            faceUp.push_back(n);
        }
    }
    game.Member("owners", IntList(owners, 24, inner));
    // Scoring writes some cards' points, which stay from hand to hand.
    game.Member("points", IntList(points, 24, inner));
    game.Member("faceUp", IntList(faceUp, 24, inner));
    game.Member("drawOrder", IntList(drawOrder, 24, inner));

    const RandomState random = rnd.State();
    ObjectWriter generator(inner);
    generator.Member("engine", json::Quote(random.Engine));
    std::string script = "[";
    for (std::size_t i = 0; i < random.Script.size(); ++i) {
        script += (i == 0 ? "" : ", ") + NumberText(random.Script[i]);
    }
    generator.Member("script", script + "]");
    game.Member("random", generator.Close());

    std::string log = "[";
    // Keeps the newest kSavedLogLines lines: with five lines too many, first is 5. The test comes
    // before the subtraction because the sizes are unsigned and would wrap below zero.
    const std::size_t first =
        logLines.size() > kSavedLogLines ? logLines.size() - kSavedLogLines : 0;
    for (std::size_t i = first; i < logLines.size(); ++i) {
        log += (i == first ? "\n" : ",\n") + inner + json::Quote(logLines[i]);
    }
    game.Member("log", log + (first < logLines.size() ? "\n  ]" : "]"));
    return game.Close();
}

// Reads the members of the saved game, keeping the first fault found; a value that fails
// reads as zero, and the caller refuses the whole file.
class GameReader {
public:
    const std::string& Fault() const { return fault_; }
    // An empty fault_ is what stands for success, so a reason given to Refuse must never be empty.
    bool Failed() const { return !fault_.empty(); }

    // Later faults are often only the result of the first, such as a zero left by a failed read,
    // so they do not replace it.
    bool Refuse(const std::string& reason) {
        if (fault_.empty()) {
            fault_ = reason;
        }
        return false;
    }

    // A null result means the fault is already recorded, so the caller need not report it.
    // Otherwise the pointer leads into the parsed document and is good only as long as that lives.
    const json::Value* Get(const json::Value& object, std::string_view key, json::Type kind) {
        const json::Value* value = object.Find(key);
        if (value == nullptr) {
            Refuse("\"" + std::string(key) + "\" is missing");
            return nullptr;
        }
        if (value->Kind != kind) {
            Refuse("\"" + std::string(key) + "\" is of the wrong kind");
            return nullptr;
        }
        return value;
    }

    int64_t IntOf(const json::Value& value, std::string_view what, int64_t low, int64_t high) {
        int64_t n = 0;
        const std::string& text = value.Text;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), n);
        // The kind is tested because a JSON string "12" has the same Text as the number 12. The
        // end pointer catches 12.5 and 1e3, where from_chars stops early, and ec catches values
        // too big for 64 bits.
        if (value.Kind != json::Type::Number || read.ec != std::errc{} ||
            read.ptr != text.data() + text.size()) {
            Refuse(std::string(what) + " is not a whole number");
            return 0;
        }
        if (n < low || n > high) {
            Refuse(std::string(what) + " is " + text + ", outside " + std::to_string(low) + ".." +
                   std::to_string(high));
            // This 0 may itself lie outside low..high, so a result means nothing until Failed()
            // has been asked.
            return 0;
        }
        return n;
    }
    int64_t Int(const json::Value& object, std::string_view key, int64_t low, int64_t high) {
        const json::Value* value = Get(object, key, json::Type::Number);
        return value == nullptr ? 0 : IntOf(*value, key, low, high);
    }
    int16_t Short(const json::Value& object, std::string_view key, int64_t low, int64_t high) {
        // low and high must fit in int16_t, or the cast would change a number that passed the
        // check.
        return static_cast<int16_t>(Int(object, key, low, high));
    }

    template <typename Real>
    Real RealOf(const json::Value& value, std::string_view what) {
        Real x = 0;
        const std::string& text = value.Text;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), x);
        // Besides what IntOf checks, isfinite turns away infinities and NaN, which from_chars can
        // read from text. Real should be the type that was written, so that the value comes back
        // exactly.
        if (value.Kind != json::Type::Number || read.ec != std::errc{} ||
            read.ptr != text.data() + text.size() || !std::isfinite(x)) {
            Refuse(std::string(what) + " is not a number");
            return 0;
        }
        return x;
    }
    float Float(const json::Value& object, std::string_view key) {
        const json::Value* value = Get(object, key, json::Type::Number);
        return value == nullptr ? 0 : RealOf<float>(*value, key);
    }

    bool Bool(const json::Value& object, std::string_view key) {
        const json::Value* value = Get(object, key, json::Type::Bool);
        return value != nullptr && value->Flag;
    }

    // A letter code: empty, one printable ASCII character, or one character of U+0080..FF.
    char Letter(const json::Value& object, std::string_view key) {
        const json::Value* value = Get(object, key, json::Type::String);
        if (value == nullptr) {
            return kNoLetter;
        }
        const std::string& s = value->Text;
        // The cast to unsigned char makes the comparisons below hold where char is signed.
        const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
        if (s.empty()) {
            return kNoLetter;
        }
        if (s.size() == 1 && byte(0) >= 0x20 && byte(0) < 0x7F) {
            return s[0];
        }
        if (s.size() == 2 && (byte(0) == 0xC2 || byte(0) == 0xC3) && (byte(1) & 0xC0) == 0x80) {
            // Lead byte C2 covers 0x80..0xBF and C3 covers 0xC0..0xFF. For C3 A9, the low two bits
            // of C3 give 0xC0, the low six of A9 give 0x29, and together they make 0xE9.
            return static_cast<char>(((byte(0) & 0x03) << 6) | (byte(1) & 0x3F));
        }
        Refuse("\"" + std::string(key) + "\" is not a letter code");
        return kNoLetter;
    }

    // An array of whole numbers in low..high, of the given length unless it is -1.
    std::vector<int64_t> Ints(const json::Value& list, std::string_view what, int64_t low,
                              int64_t high, int length = -1) {
        std::vector<int64_t> out;
        if (list.Kind != json::Type::Array) {
            Refuse(std::string(what) + " is not a list");
            return out;
        }
        if (length >= 0 && list.Items.size() != static_cast<std::size_t>(length)) {
            Refuse(std::string(what) + " holds " + std::to_string(list.Items.size()) +
                   " entries, not " + std::to_string(length));
            return out;
        }
        // A bad entry is added as 0 and reading goes on, but a wrong kind or length above returns
        // an empty list. Callers must therefore ask Failed() before they index the result.
        for (const json::Value& item : list.Items) {
            out.push_back(IntOf(item, what, low, high));
        }
        return out;
    }

    // The members of an array of exactly count entries, or nullptr.
    const std::vector<json::Value>* List(const json::Value& object, std::string_view key,
                                         std::size_t count) {
        const json::Value* value = Get(object, key, json::Type::Array);
        if (value == nullptr) {
            return nullptr;
        }
        if (value->Items.size() != count) {
            Refuse("\"" + std::string(key) + "\" holds " + std::to_string(value->Items.size()) +
                   " entries, not " + std::to_string(count));
            return nullptr;
        }
        return &value->Items;
    }

private:
    std::string fault_;
};

void ReadPlayer(GameReader& in, const json::Value& object, PlayerRecord& p) {
    if (object.Kind != json::Type::Object) {
        in.Refuse("a player is not an object");
        return;
    }
    const json::Value* name = in.Get(object, "name", json::Type::String);
    // The limit is in bytes: a UTF-8 character takes up to four, so a name of kNameLength
    // characters always fits.
    if (name != nullptr && name->Text.size() > std::size_t{4} * kNameLength) {
        in.Refuse("a player's name is too long");
    }
    p.Name = name == nullptr ? "" : name->Text;
    p.Score = in.Float(object, "score");
    // Held only until ReadCards has compared it with the length of the saved hand.
    p.CardCount = in.Short(object, "cardCount", 0, kCardCount);
    p.ScrollRow = in.Short(object, "scrollRow", 0, kCardCount);
    p.Slot = in.Short(object, "slot", 0, kMaxSeat);
    p.Out = in.Bool(object, "out");
    p.Infection = in.Short(object, "infection", 0, std::numeric_limits<int16_t>::max());
    p.Persona = in.Short(object, "persona", 0, persona::kCount);
    p.Gloat = in.Float(object, "gloat");
    p.Whine = in.Float(object, "whine");
}

// The hands, the owners, the points and the face-up cards: every card in one place, the hands'
// counts as the players' records say. Cards are put into the seats' hands of a freshly
// reset deck, so that the index of the hands is built by the hands module itself.
void ReadCards(GameReader& in, const json::Value& game, TableState& out) {
    const std::vector<json::Value>* hands = in.List(game, "hands", kSeatCount);
    const json::Value* owners = in.Get(game, "owners", json::Type::Array);
    const json::Value* points = in.Get(game, "points", json::Type::Array);
    const json::Value* faceUp = in.Get(game, "faceUp", json::Type::Array);
    const json::Value* drawOrder = in.Get(game, "drawOrder", json::Type::Array);
    // The pointers above may be null after a fault, so none is followed before this check.
    if (in.Failed()) {
        return;
    }
    const std::vector<int64_t> owner =
        in.Ints(*owners, "an owner", kOutOfPlay, kMaxSeat, kCardCount);
    const std::vector<int64_t> point =
        in.Ints(*points, "a card's points", std::numeric_limits<int16_t>::min(),
                std::numeric_limits<int16_t>::max(), kCardCount);
    // No length is given, as the number of face-up cards varies; numbers listed twice are caught
    // at the end.
    const std::vector<int64_t> shown = in.Ints(*faceUp, "a face-up card", 1, kCardCount);
    const std::vector<int64_t> order =
        in.Ints(*drawOrder, "a draw-pile entry", 0, kCardCount, kCardCount);
    std::vector<std::vector<int64_t>> held;
    held.reserve(kSeatCount);
    for (int s = 0; s < kSeatCount; ++s) {
        held.push_back(
            in.Ints((*hands)[static_cast<std::size_t>(s)], "a card in hand", 1, kCardCount));
    }
    if (in.Failed()) {
        return;
    }

    // The seat whose hand holds each card, or -1 for none. It is filled and compared with the
    // owners before any card in out is changed.
    RangedArray<int, 1, kCardCount> holder;
    holder.Fill(-1);
    for (int s = 0; s < kSeatCount; ++s) {
        if (held[static_cast<std::size_t>(s)].size() !=
            static_cast<std::size_t>(out.Players[s].CardCount)) {
            in.Refuse("seat " + std::to_string(s) + " holds " +
                      std::to_string(held[static_cast<std::size_t>(s)].size()) +
                      " cards but counts " + std::to_string(out.Players[s].CardCount));
            return;
        }
        for (const int64_t n : held[static_cast<std::size_t>(s)]) {
            const int card = static_cast<int>(n);
            // This also catches a card listed twice in the same hand.
            if (holder[card] >= 0) {
                in.Refuse("card " + std::to_string(card) + " is in two hands");
                return;
            }
            holder[card] = s;
        }
    }
    for (int n = 1; n <= kCardCount; ++n) {
        const auto o = static_cast<int>(owner[static_cast<std::size_t>(n - 1)]);
        // Checks both ways. Owner 2 with holder -1 is refused, and so is a negative owner with
        // holder 3. When both are negative the card passes whatever the owner's value, since
        // holder knows only that no hand has it.
        if ((o >= 0 || holder[n] >= 0) && o != holder[n]) {
            in.Refuse("card " + std::to_string(n) + " has owner " + std::to_string(o) +
                      " but is not in that hand alone");
            return;
        }
    }

    // The points come first: a hand counts its cards' points as they join it.
    for (int n = 1; n <= kCardCount; ++n) {
        out.Cards[n].Points = static_cast<int16_t>(point[static_cast<std::size_t>(n - 1)]);
    }
    for (int s = 0; s < kSeatCount; ++s) {
        // The saved count was checked above; it starts again from 0 because AddToHand fills the
        // hand from empty.
        out.Players[s].CardCount = 0;
        for (const int64_t n : held[static_cast<std::size_t>(s)]) {
            AddToHand(out, s, static_cast<int>(n));
        }
    }
    for (int n = 1; n <= kCardCount; ++n) {
        // Only loose cards take their owner from the file; those in hands are left to AddToHand.
        if (holder[n] < 0) {
            out.Cards[n].Owner = static_cast<int16_t>(owner[static_cast<std::size_t>(n - 1)]);
        }
        out.DrawOrder[n] = static_cast<int16_t>(order[static_cast<std::size_t>(n - 1)]);
    }
    // A saved pile is written from its top.
    out.DrawTaken = 0;
    for (const int64_t n : shown) {
        const int card = static_cast<int>(n);
        // SetFaceUp marks each card as the loop goes, so a number listed a second time is met here
        // already face up.
        if (out.Cards[card].FaceUp) {
            in.Refuse("card " + std::to_string(card) + " is face up twice");
            return;
        }
        SetFaceUp(out, card, true);
    }
}

void ReadRandom(GameReader& in, const json::Value& game, Random& out) {
    const json::Value* random = in.Get(game, "random", json::Type::Object);
    if (random == nullptr) {
        return;
    }
    const json::Value* engine = in.Get(*random, "engine", json::Type::String);
    const json::Value* script = in.Get(*random, "script", json::Type::Array);
    if (in.Failed()) {
        return;
    }
    RandomState state{engine->Text, {}};
    for (const json::Value& item : script->Items) {
        const double r = in.RealOf<double>(item, "a scripted number");
        // A number that could not be read comes back as 0 and passes this test, but its fault is
        // already recorded.
        if (r < 0 || r >= 1) {
            in.Refuse("a scripted number is outside [0, 1)");
        }
        state.Script.push_back(r);
    }
    // The engine's text is not examined here; Restore judges it. The order of the tests keeps
    // Restore from being called with a script that has a fault.
    if (!in.Failed() && !out.Restore(state)) {
        in.Refuse("the random generator's state is damaged");
    }
}

void ReadLog(GameReader& in, const json::Value& game, std::vector<std::string>& out) {
    const json::Value* log = in.Get(game, "log", json::Type::Array);
    if (log == nullptr) {
        return;
    }
    // Lowering kSavedLogLines would make this refuse older saves that hold more lines than the new
    // limit.
    if (log->Items.size() > kSavedLogLines) {
        in.Refuse("the log holds more lines than a save keeps");
        return;
    }
    for (const json::Value& line : log->Items) {
        if (line.Kind != json::Type::String || line.Text.size() > kMaxLogLineSize) {
            in.Refuse("a log line is not a line of text");
            return;
        }
        out.push_back(line.Text);
    }
}

// The game, read into a table state built the way a new game builds its deck; the catalog
// is the game's own, only where each card is and its points come from the file.
void ReadGame(GameReader& in, const json::Value& game, TableState& out, Random& rnd,
              std::vector<std::string>& log) {
    // Read first because it bounds currentPlayer and playersIn below. If it fails it is 0 and
    // those ranges shrink, but the first fault is the one reported.
    out.NumOppos = in.Short(game, "numOppos", kMinOpponents, kMaxOpponents);
    out.SissyGame = in.Bool(game, "sissyGame");
    out.WinningScore = in.Short(game, "winningScore", 1, std::numeric_limits<int16_t>::max());
    out.GameInProgress = in.Bool(game, "gameInProgress");
    if (!in.Failed() && !out.GameInProgress) {
        in.Refuse("the game is not under way");
    }
    out.HandNumber = in.Short(game, "handNumber", 1, std::numeric_limits<int16_t>::max());
    out.HandOver = in.Bool(game, "handOver");
    out.CurrentPlayer = in.Short(game, "currentPlayer", 0, out.NumOppos);
    out.Direction = in.Short(game, "direction", -1, 1);
    // The range -1..1 lets 0 through, so it needs its own test. A failed read also gives 0, hence
    // the look at Failed() first.
    if (!in.Failed() && out.Direction == 0) {
        in.Refuse("the direction is 0");
    }
    // The opponents and one more, so with three opponents playersIn may be 0..4.
    out.PlayersIn = in.Short(game, "playersIn", 0, out.NumOppos + 1);
    out.TurnsThisHand =
        static_cast<int32_t>(in.Int(game, "turnsThisHand", 0, std::numeric_limits<int32_t>::max()));
    out.DealNumber =
        static_cast<uint32_t>(in.Int(game, "dealNumber", 0, std::numeric_limits<uint32_t>::max()));
    out.HumanHasDrawn = in.Bool(game, "humanHasDrawn");
    out.Draw2Streak = in.Short(game, "draw2Streak", 0, std::numeric_limits<int16_t>::max());
    out.RefusalStreak = in.Short(game, "refusalStreak", 0, std::numeric_limits<int16_t>::max());

    if (const json::Value* pile = in.Get(game, "pile", json::Type::Object)) {
        out.TopCard = in.Short(*pile, "topCard", 0, kCardCount);
        out.TopColor = in.Letter(*pile, "topColor");
        out.TopFace = in.Letter(*pile, "topFace");
        out.TopDraw = in.Letter(*pile, "topDraw");
        out.TopPower = in.Letter(*pile, "topPower");
        out.Attacker = in.Short(*pile, "attacker", kNoAttacker, kMaxSeat);
        out.BrimstoneOnTop = in.Bool(*pile, "brimstoneOnTop");
        out.DefenderOnTop = in.Bool(*pile, "defenderOnTop");
    }

    if (in.Failed()) {
        return;
    }
    // Must come before the players and cards are read: ReadCards adds to hands that have to start
    // empty, and compares them with the counts ReadPlayer stores.
    ResetDeck(out);
    if (const std::vector<json::Value>* players = in.List(game, "players", kSeatCount)) {
        for (int s = 0; s < kSeatCount; ++s) {
            ReadPlayer(in, (*players)[static_cast<std::size_t>(s)], out.Players[s]);
        }
    }
    if (const std::vector<json::Value>* grudge = in.List(game, "grudge", kMaxSeat)) {
        for (int h = 1; h <= kMaxSeat; ++h) {
            const std::vector<int64_t> row =
                in.Ints((*grudge)[static_cast<std::size_t>(h - 1)], "a grudge", 0,
                        std::numeric_limits<int32_t>::max(), kSeatCount);
            // A row of the wrong length comes back empty, so this loop then does nothing and the
            // fault is caught below.
            for (std::size_t t = 0; t < row.size(); ++t) {
                out.Grudge(h, static_cast<int>(t)) = static_cast<int32_t>(row[t]);
            }
        }
    }
    // ReadCards relies on the players' counts, so it must not run on a player list that failed.
    if (in.Failed()) {
        return;
    }
    ReadCards(in, game, out);
    ReadRandom(in, game, rnd);
    ReadLog(in, game, log);
    if (in.Failed()) {
        return;
    }
    // The reads above mostly check members one at a time; this looks at the finished state as a
    // whole, so it runs only once everything has been read. Only the first violation is reported.
    const std::vector<std::string> broken = InvariantViolations(out);
    if (!broken.empty()) {
        in.Refuse("the game contradicts itself: " + broken.front());
    }
}

}  // namespace

std::string WriteSavedGame(const TableState& state, const Random& rnd,
                           const std::vector<std::string>& logLines) {
    // Built once, so the bytes that are hashed are the very bytes written below. They must also be
    // stored unchanged: turning line ends into "\r\n" inside the game object would break the
    // checksum.
    const std::string game = GameText(state, rnd, logLines);
    return "{\n  \"format\": " + json::Quote(kFormatName) +
           ",\n  \"version\": " + std::to_string(kSavedGameVersion) + ",\n  \"checksum\": \"" +
           std::string(kChecksumPrefix) + Hex64(Fnv1a64(game)) + "\",\n  \"game\": " + game +
           "\n}\n";
}

// On failure only reason is set, and state, rnd and logLines keep what they held. On success
// reason is left alone.
bool ReadSavedGame(std::string_view text, TableState& state, Random& rnd, std::string& reason,
                   std::vector<std::string>* logLines) {
    if (text.size() > kMaxFileSize) {
        reason = "the file is too large to be a saved game";
        return false;
    }
    json::Value document;
    std::string error;
    if (!json::Parse(text, document, error)) {
        reason = "the file is not a saved game (" + error + ")";
        return false;
    }
    GameReader in;
    // The text may be valid JSON without being an object, so the kind is tested before looking for
    // a member.
    const json::Value* format =
        document.Kind == json::Type::Object ? document.Find("format") : nullptr;
    if (format == nullptr || format->Kind != json::Type::String || format->Text != kFormatName) {
        reason = "the file is not a saved game";
        return false;
    }
    // Checked ahead of the checksum, so a save in another format is refused for its version and
    // not called damaged.
    const int64_t version = in.Int(document, "version", 0, std::numeric_limits<int32_t>::max());
    if (!in.Failed() && version != kSavedGameVersion) {
        in.Refuse("the game was saved in format " + std::to_string(version) + ", not " +
                  std::to_string(kSavedGameVersion));
    }
    const json::Value* checksum = in.Get(document, "checksum", json::Type::String);
    const json::Value* game = in.Get(document, "game", json::Type::Object);
    // The && keeps the null pointers of a failed read from being followed. Begin and End mark a
    // half-open range, so 100 and 350 would hash 250 bytes. Format and version lie outside it.
    if (!in.Failed() &&
        checksum->Text != std::string(kChecksumPrefix) +
                              Hex64(Fnv1a64(text.substr(game->Begin, game->End - game->Begin)))) {
        in.Refuse("the checksum does not match: the file was changed or damaged");
    }
    if (in.Failed()) {
        reason = in.Fault();
        return false;
    }

    TableState restored;
    // The catalog is not in the file, so it must be in place before ReadGame sets the cards'
    // places and points.
    BuildCatalog(restored);
    Random restoredRnd;
    std::vector<std::string> restoredLog;
    ReadGame(in, *game, restored, restoredRnd, restoredLog);
    if (in.Failed()) {
        reason = in.Fault();
        return false;
    }
    // Only the GameValue part is copied; whatever else TableState holds stays as the caller had
    // it.
    static_cast<GameValue&>(state) = static_cast<const GameValue&>(restored);
    rnd = restoredRnd;
    // The log is read and checked even when the caller passes null, so a bad log refuses the file
    // either way.
    if (logLines != nullptr) {
        *logLines = std::move(restoredLog);
    }
    return true;
}

}  // namespace bsz
