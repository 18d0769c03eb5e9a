#pragma once

#include <string>
#include <string_view>

namespace Velmora {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Reads UTF-8. Every byte that does not begin a well-formed sequence (a stray continuation, a truncated, overlong
/// or surrogate sequence, a value past U+10FFFF) becomes one U+FFFD, and reading goes on with the next byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

} // namespace Velmora
