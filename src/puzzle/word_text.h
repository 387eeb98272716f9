#pragma once
// Text rules of the puzzle. The game fixes one locale, the classic "C"
// rules: only A-Z fold to lower case, and equal-length words order by their
// bytes. Level texts are UTF-8; a board cell holds one 16-bit character.

#include <string>
#include <string_view>
#include <vector>

class WordText {
public:
    WordText() = delete;

    // ASCII lower case; every other byte is kept.
    static std::string ToLower(std::string_view text);
    static char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
    static char16_t ToLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // The 16-bit characters of a UTF-8 text. A broken sequence, or a
    // character outside the basic plane, becomes U+FFFD and makes the
    // result false; nothing is dropped.
    static bool ToChars(std::string_view text, std::u16string& out);
    // One UTF-8 character back to its text.
    static std::string FromChar(char16_t c);
    // One entry per character, as a tile or a cell shows it.
    static std::vector<std::string> SplitCharacters(std::string_view text);
};
