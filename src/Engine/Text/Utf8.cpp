/*
 * Converts between UTF-8 and codepoints without ever failing: whatever is not a valid codepoint
 * becomes the replacement character, in both directions. Decoding takes one sequence at a time
 * from Next, and encoding appends one codepoint at a time.
 */
#include "Engine/Text/Utf8.h"

namespace Velmora {
namespace {

constexpr char32_t MaxCodepoint = 0x10FFFF;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The codepoint at `at` and its length in bytes, or a length of 0 when the sequence is malformed.
std::pair<char32_t, std::size_t> Next(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The least value that needs this many bytes. The bytes C0 80 decode to 0, which is below
    // 0x80, so they are refused as overlong.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {0, 0};
    }
    // Tested before the loop, which reads without checking bounds.
    if (at + length > text.size())
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte))
            return {0, 0};
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < smallest || value > MaxCodepoint || (value >= 0xD800 && value <= 0xDFFF))
        return {0, 0};
    return {value, length};
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each codepoint takes at least one byte, so this is always enough.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [codepoint, length] = Next(text, at);
        out += length ? codepoint : ReplacementCharacter;
        // A malformed sequence gives up only its first byte, so a valid character right behind it
        // is still found.
        at += length ? length : 1;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c > MaxCodepoint || (c >= 0xD800 && c <= 0xDFFF))
        c = ReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC splits into 2, 02 and 2C (hex) and is written as E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // Enough for plain ASCII; other text makes the string grow.
    out.reserve(text.size());
    for (const char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

} // namespace Velmora
