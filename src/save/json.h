// A small reader of JSON for the game's own files, and the quoting its writer needs. The
// reader keeps where each value stands in the text, so that a checksum can cover the exact
// bytes of a part; numbers are kept as their text and read by the caller.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bsz::json {

enum class Type { Null, Bool, Number, String, Array, Object };

struct Value {
    Type Kind = Type::Null;
    bool Flag = false;
    std::string Text;               // a number's text, or a string's decoded contents
    std::vector<Value> Items;       // an array's entries, or an object's members' values
    std::vector<std::string> Keys;  // an object's members' keys, beside Items
    std::size_t Begin = 0;          // the value's first byte in the text
    std::size_t End = 0;            // one past its last byte

    // The member of an object under key, or nullptr.
    const Value* Find(std::string_view key) const;
};

// Reads one JSON value that fills the whole text (white space around it aside). Returns
// false with a reason when the text is not JSON or nests deeper than the game writes.
bool Parse(std::string_view text, Value& out, std::string& error);

// The text in double quotes, with the escapes JSON needs; bytes from 0x80 on are kept.
std::string Quote(std::string_view text);

}  // namespace bsz::json
