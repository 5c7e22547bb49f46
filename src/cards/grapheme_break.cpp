/*
 * Finds the end of a grapheme cluster by walking forward from its first code point and asking, at
 * each gap, whether the next one still belongs. GraphemeEnd drives the walk: Decode turns bytes
 * into a code point, KindOf sorts it into a class through the range tables, and Joins settles the
 * gaps that two neighbouring classes decide alone. Joined emoji and flags depend on more than the
 * last neighbour, so the loop keeps two run states for them. Nothing is kept between calls, and
 * nothing before the start is looked at, so the start has to be a cluster boundary itself.
 */
#include "cards/grapheme_break.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace bsz {
namespace {

// Both ends belong to the range, so a single character has First equal to Last.
struct Range {
    char32_t First;
    char32_t Last;
};

// Marks that join the character before them: combining marks, the zero width non-joiner,
// variation selectors, skin-tone modifiers and emoji tags.
constexpr std::array kExtend{
    Range{0x0300, 0x036F},   Range{0x0483, 0x0489},   Range{0x0591, 0x05BD},
    Range{0x05BF, 0x05BF},   Range{0x05C1, 0x05C2},   Range{0x05C4, 0x05C5},
    Range{0x05C7, 0x05C7},   Range{0x0610, 0x061A},   Range{0x064B, 0x065F},
    Range{0x0670, 0x0670},   Range{0x06D6, 0x06DC},   Range{0x06DF, 0x06E4},
    Range{0x06E7, 0x06E8},   Range{0x06EA, 0x06ED},   Range{0x0E31, 0x0E31},
    Range{0x0E34, 0x0E3A},   Range{0x0E47, 0x0E4E},   Range{0x1AB0, 0x1AFF},
    Range{0x1DC0, 0x1DFF},   Range{0x200C, 0x200C},   Range{0x20D0, 0x20FF},
    Range{0x3099, 0x309A},   Range{0xFE00, 0xFE0F},   Range{0xFE20, 0xFE2F},
    Range{0x1F3FB, 0x1F3FF}, Range{0xE0020, 0xE007F}, Range{0xE0100, 0xE01EF},
};

// Characters that stand apart: line ends are handled on their own, these are the rest.
constexpr std::array kControl{
    Range{0x0000, 0x001F}, Range{0x007F, 0x009F}, Range{0x200B, 0x200B}, Range{0x200E, 0x200F},
    Range{0x2028, 0x202E}, Range{0x2060, 0x206F}, Range{0xFEFF, 0xFEFF},
};

// Pictographs that a zero width joiner may join into one emoji.
constexpr std::array kPictographic{
    Range{0x00A9, 0x00A9},   Range{0x00AE, 0x00AE},   Range{0x203C, 0x203C},
    Range{0x2049, 0x2049},   Range{0x2122, 0x2122},   Range{0x2139, 0x2139},
    Range{0x2194, 0x21AA},   Range{0x231A, 0x23FF},   Range{0x24C2, 0x24C2},
    Range{0x25AA, 0x25FE},   Range{0x2600, 0x27BF},   Range{0x2934, 0x2935},
    Range{0x2B05, 0x2B55},   Range{0x3030, 0x3030},   Range{0x303D, 0x303D},
    Range{0x3297, 0x3297},   Range{0x3299, 0x3299},   Range{0x1F000, 0x1F1E5},
    Range{0x1F200, 0x1F3FA}, Range{0x1F400, 0x1FAFF}, Range{0x1FC00, 0x1FFFD},
};

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kFirstRegionalIndicator = 0x1F1E6;
constexpr char32_t kLastRegionalIndicator = 0x1F1FF;
constexpr char32_t kFirstHangulSyllable = 0xAC00;
constexpr char32_t kLastHangulSyllable = 0xD7A3;
// Each leading consonant and vowel pair owns 28 code points in a row: one with no trailing
// consonant, then 27 with one.
constexpr char32_t kHangulTrailingConsonants = 28;

// CR and LF are apart from Control because that pair alone holds together, and Joiner is apart
// from Extend because only it can bring in a following pictograph.
enum class Kind { Other, CR, LF, Control, Extend, Joiner, Regional, Pictograph, L, V, T, LV, LVT };

// The search needs the table sorted by First with no overlaps: it finds the first range starting
// past c, so only the one before it can hold c. For 0x05C0 that is 0x05BF..0x05BF, which ends too
// early, so the answer is false.
template <std::size_t N>
bool In(const std::array<Range, N>& table, char32_t c) {
    const auto at =
        std::upper_bound(table.begin(), table.end(), c,
                         [](char32_t value, const Range& r) { return value < r.First; });
    return at != table.begin() && c <= std::prev(at)->Last;
}

// CR and LF must be tested before kControl, whose first range takes them in too.
Kind KindOf(char32_t c) {
    if (c == '\r') {
        return Kind::CR;
    }
    if (c == '\n') {
        return Kind::LF;
    }
    if (c == kZeroWidthJoiner) {
        return Kind::Joiner;
    }
    if (In(kControl, c)) {
        return Kind::Control;
    }
    if (In(kExtend, c)) {
        return Kind::Extend;
    }
    if (c >= kFirstRegionalIndicator && c <= kLastRegionalIndicator) {
        return Kind::Regional;
    }
    if (In(kPictographic, c)) {
        return Kind::Pictograph;
    }
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0xA960 && c <= 0xA97C)) {
        return Kind::L;
    }
    if ((c >= 0x1160 && c <= 0x11A7) || (c >= 0xD7B0 && c <= 0xD7C6)) {
        return Kind::V;
    }
    if ((c >= 0x11A8 && c <= 0x11FF) || (c >= 0xD7CB && c <= 0xD7FB)) {
        return Kind::T;
    }
    if (c >= kFirstHangulSyllable && c <= kLastHangulSyllable) {
        // 0xAC00 leaves remainder 0 and is LV, 0xAC01 leaves 1 and is LVT, and 0xAC1C, 28 further
        // on, is LV again.
        return (c - kFirstHangulSyllable) % kHangulTrailingConsonants == 0 ? Kind::LV : Kind::LVT;
    }
    return Kind::Other;
}

struct Decoded {
    char32_t Code = 0;
    std::size_t Length = 1;
    bool Valid = false;
};

// The offset must lie inside the text. The bytes E2 82 AC give 0x02, then 0x82, then 0x20AC, with
// length 3.
Decoded Decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return {lead, 1, true};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {};
    }
    // Checked before the loop reads the following bytes, so a sequence cut off by the end of the
    // text is invalid rather than read past it.
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    return {code, length, true};
}

bool Joins(Kind before, Kind after) {
    using K = Kind;
    // Has to come before the next test, which would part CR from LF.
    if (before == K::CR && after == K::LF) {
        return true;
    }
    if (before == K::CR || before == K::LF || before == K::Control || after == K::CR ||
        after == K::LF || after == K::Control) {
        return false;
    }
    if (before == K::L) {
        return after == K::L || after == K::V || after == K::LV || after == K::LVT;
    }
    if ((before == K::LV || before == K::V) && (after == K::V || after == K::T)) {
        return true;
    }
    if ((before == K::LVT || before == K::T) && after == K::T) {
        return true;
    }
    return after == K::Extend || after == K::Joiner;
}

}  // namespace

std::size_t GraphemeEnd(std::string_view text, std::size_t start) {
    if (start >= text.size()) {
        return text.size();
    }
    // Two ASCII characters in a row are two clusters, but for CR LF: the common text, a
    // balloon's line or a typed name, needs no tables.
    const auto ascii = [&](std::size_t i) { return static_cast<unsigned char>(text[i]) < 0x80; };
    // An ASCII character before a non-ASCII byte takes the long way, since a combining mark may
    // follow: e and U+0301 are one cluster of three bytes.
    if (ascii(start) && (start + 1 == text.size() ||
                         (ascii(start + 1) && (text[start] != '\r' || text[start + 1] != '\n')))) {
        return start + 1;
    }
    Decoded first = Decode(text, start);
    if (!first.Valid) {
        return start + 1;
    }
    Kind before = KindOf(first.Code);
    // A pictograph followed by marks only, so that a joiner after them joins the next one.
    bool pictographRun = before == Kind::Pictograph;
    // Counts the regional indicators in a row up to before; an odd count means the next one
    // completes a flag. Of three in a row, the second joins at count 1 and the third is refused at
    // count 2.
    int regionalRun = before == Kind::Regional ? 1 : 0;
    std::size_t end = start + first.Length;
    while (end < text.size()) {
        const Decoded next = Decode(text, end);
        // The cluster stops ahead of a malformed byte, which a call starting there returns as a
        // cluster of one byte.
        if (!next.Valid) {
            break;
        }
        const Kind after = KindOf(next.Code);
        const bool joined =
            Joins(before, after) ||
            (before == Kind::Joiner && after == Kind::Pictograph && pictographRun) ||
            (before == Kind::Regional && after == Kind::Regional && regionalRun % 2 == 1);
        if (!joined) {
            break;
        }
        if (after == Kind::Pictograph) {
            pictographRun = true;
        } else if ((after != Kind::Extend && after != Kind::Joiner) || before == Kind::Joiner) {
            // Only marks carry a run on; marks after a joiner start none, since only a
            // pictograph may follow it.
            pictographRun = false;
        }
        regionalRun = after == Kind::Regional ? regionalRun + 1 : 0;
        // Moves on only after pictographRun is updated, since that step still needs the previous
        // kind. For U+1F468 U+200D U+1F469 the run survives the joiner, the second pictograph
        // joins, and the end is 4 + 3 + 4 = 11 bytes on.
        before = after;
        end += next.Length;
    }
    return end;
}

}  // namespace bsz
