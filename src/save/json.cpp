/*
 * Parses JSON text into a tree of Values and quotes strings for writing JSON. Parse hands the text
 * to a one-use Parser, which descends recursively, moving a single cursor over the bytes and
 * filling the caller's Value as it goes. A failing step returns false and its callers pass that up
 * at once, so the first error, with its byte offset, is what Parse reports. Numbers stay as their
 * source text, and each value records where it begins and ends in the input.
 */
#include "save/json.h"

#include <cstdint>
#include <utility>

namespace bsz::json {
namespace {

// Nothing the game writes nests deeper; a deeper text is no file of ours.
constexpr int kMaxDepth = 16;

// ParseObject, ParseArray and ParseString step over their opening character unchecked, so the
// caller must have peeked at it first; on success each leaves the cursor just past its closing
// one. The text is only viewed, so it must outlive the Parser.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool Document(Value& out, std::string& error) {
        SkipSpace();
        if (!ParseValue(out, 0)) {
            error = error_;
            return false;
        }
        SkipSpace();
        // Only white space may follow the root value: {} x fails here, at byte 3.
        if (pos_ != text_.size()) {
            error = Where("text after the end of the document");
            return false;
        }
        return true;
    }

private:
    bool Fail(const char* what) {
        if (error_.empty()) {
            error_ = Where(what);
        }
        return false;
    }
    std::string Where(const char* what) const {
        return std::string(what) + " at byte " + std::to_string(pos_);
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The end reads as a NUL, which starts no token, so loops and comparisons need no bounds
    // check; AtEnd tells it from a NUL byte in the text.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\n' || Peek() == '\r' || Peek() == '\t')) {
            ++pos_;
        }
    }
    bool Expect(char c) {
        SkipSpace();
        if (Peek() != c) {
            return Fail(AtEnd() ? "unexpected end of text" : "unexpected character");
        }
        ++pos_;
        return true;
    }
    // A cut-off word such as tru compares unequal because substr stops at the end of the text.
    // What follows the word is left to the caller: a document truex fails in Document, at the x.
    bool Word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) {
            return Fail(AtEnd() ? "unexpected end of text" : "unexpected character");
        }
        pos_ += word.size();
        return true;
    }

    // Needs a fresh Value: null leaves Kind, and false leaves Flag, at its default.
    bool ParseValue(Value& out, int depth) {
        // The root is depth 0, so a number inside 16 nested arrays (depth 16) passes and one
        // inside 17 fails. The limit also bounds the recursion, and with it the stack.
        if (depth > kMaxDepth) {
            return Fail("values nested too deep");
        }
        SkipSpace();
        // Taken after the white space, so that Begin and End bracket the value alone: in {"a": 12}
        // the 12 gets 6 and 8.
        out.Begin = pos_;
        bool ok = false;
        switch (Peek()) {
            case '{':
                ok = ParseObject(out, depth);
                break;
            case '[':
                ok = ParseArray(out, depth);
                break;
            case '"':
                out.Kind = Type::String;
                ok = ParseString(out.Text);
                break;
            case 't':
                out.Kind = Type::Bool;
                out.Flag = true;
                ok = Word("true");
                break;
            case 'f':
                out.Kind = Type::Bool;
                ok = Word("false");
                break;
            case 'n':
                ok = Word("null");
                break;
            default:
                // Any other character, or the end of the text, lands here too and is reported when
                // no digit is found.
                ok = ParseNumber(out);
                break;
        }
        out.End = pos_;
        return ok;
    }

    bool ParseObject(Value& out, int depth) {
        out.Kind = Type::Object;
        ++pos_;
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipSpace();
            std::string key;
            // Checked after a comma as well, so {"a":1,} is refused.
            if (Peek() != '"') {
                return Fail(AtEnd() ? "unexpected end of text" : "a key expected");
            }
            if (!ParseString(key) || !Expect(':')) {
                return false;
            }
            // Keys and Items grow together, so that Keys[i] names Items[i]. A repeated key is
            // stored again, not merged.
            out.Keys.push_back(std::move(key));
            out.Items.emplace_back();
            if (!ParseValue(out.Items.back(), depth + 1)) {
                return false;
            }
            SkipSpace();
            if (Peek() == '}') {
                ++pos_;
                return true;
            }
            if (!Expect(',')) {
                return false;
            }
        }
    }

    bool ParseArray(Value& out, int depth) {
        out.Kind = Type::Array;
        ++pos_;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            // A value must follow each comma: in [1,] ParseNumber meets the closing bracket and
            // fails.
            out.Items.emplace_back();
            if (!ParseValue(out.Items.back(), depth + 1)) {
                return false;
            }
            SkipSpace();
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            if (!Expect(',')) {
                return false;
            }
        }
    }

    // Takes exactly four digits, each moving the earlier ones up one hex place: 00e9 gives 0, 0,
    // 14, 233. The end of the text counts as a bad digit.
    bool ParseHex4(uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i, ++pos_) {
            const char c = Peek();
            uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<uint32_t>(c - 'A' + 10);
            } else {
                return Fail("a bad \\u escape");
            }
            code = code * 16 + digit;
        }
        return true;
    }

    // Three bytes are enough, because four hex digits reach 0xFFFF at most. For 0xE9 the two-byte
    // branch gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
    static void AppendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // The game writes \u escapes for control characters and single letters only, so the
    // surrogate pairs of characters beyond the first plane are refused, not joined.
    bool ParseString(std::string& out) {
        ++pos_;
        while (true) {
            if (AtEnd()) {
                return Fail("unexpected end of text");
            }
            const char c = text_[pos_++];
            if (c == '"') {
                return true;
            }
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // UTF-8 text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                return Fail("a control character in a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = Peek();
            ++pos_;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t code = 0;
                    if (!ParseHex4(code)) {
                        return false;
                    }
                    if (code >= 0xD800 && code <= 0xDFFF) {
                        return Fail("a surrogate in a \\u escape");
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    // Steps back so that the error names the escaped character; after a final
                    // backslash this also undoes the step past the end.
                    --pos_;
                    return Fail("a bad escape");
            }
        }
    }

    bool ParseNumber(Value& out) {
        out.Kind = Type::Number;
        const std::size_t start = pos_;
        const auto digits = [this] {
            const std::size_t from = pos_;
            while (Peek() >= '0' && Peek() <= '9') {
                ++pos_;
            }
            return pos_ > from;
        };
        if (Peek() == '-') {
            ++pos_;
        }
        if (!digits()) {
            return Fail(AtEnd() ? "unexpected end of text" : "unexpected character");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!digits()) {
                return Fail("a bad number");
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') {
                ++pos_;
            }
            if (!digits()) {
                return Fail("a bad number");
            }
        }
        // The form is checked but nothing is converted, so no digit is lost here and the range is
        // left to whoever reads the number.
        out.Text = std::string(text_.substr(start, pos_ - start));
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

// Searches in document order, so the first of repeated keys wins. The pointer leads into Items and
// is good only while they stay unchanged.
const Value* Value::Find(std::string_view key) const {
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (Keys[i] == key) {
            return &Items[i];
        }
    }
    return nullptr;
}

bool Parse(std::string_view text, Value& out, std::string& error) {
    // Drops whatever an earlier parse left, since the Parser appends. After a failure out may hold
    // the part read so far; error is written only then.
    out = Value{};
    return Parser(text).Document(out, error);
}

std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace bsz::json
