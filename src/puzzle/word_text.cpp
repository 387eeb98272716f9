/*
 * Converts between UTF-8 and the 16-bit characters of the board, and folds ASCII case. ToChars
 * decodes through DecodeOne, which moves forward on every path, so its loop ends even on broken
 * input. SplitCharacters runs ToChars and turns each character back into text with FromChar.
 */
#include "puzzle/word_text.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Decodes one character at `i`, moving `i` past it; false for a broken one.
bool DecodeOne(std::string_view text, size_t& i, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        out = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++i;
        return false;
    }
    if (i + extra >= text.size()) {
        // Not enough bytes left for the sequence.
        i = text.size();
        return false;
    }
    // Each following byte adds six bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC.
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Stops on the offending byte so it is decoded afresh: C3 41 followed by more text
            // gives U+FFFD, then A.
            i += k;
            return false;
        }
        value = (value << 6) | (next & 0x3F);
    }
    i += extra + 1;
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 would decode to 0, below the two-byte minimum of 0x80, and is refused.
    if (value < kMin[extra] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return false;
    out = value;
    return true;
}

}  // namespace

std::string WordText::ToLower(std::string_view text) {
    std::string out(text);
    // Bytes of multi-byte characters are 0x80 or above, so folding byte by byte can't damage them.
    for (char& c : out) c = ToLower(c);
    return out;
}

bool WordText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    }
    return true;
}

bool WordText::ToChars(std::string_view text, std::u16string& out) {
    out.clear();
    // A character takes at least one byte, so this is always enough room.
    out.reserve(text.size());
    bool valid = true;
    size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        // A character above 0xFFFF becomes a single U+FFFD, not a surrogate pair.
        if (!DecodeOne(text, i, c) || c > 0xFFFF) {
            out.push_back(kReplacement);
            valid = false;
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return valid;
}

// Three bytes cover all 16 bits; 0xE9 takes two, C3 A9.
std::string WordText::FromChar(char16_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::vector<std::string> WordText::SplitCharacters(std::string_view text) {
    std::u16string chars;
    // The result is not needed: broken parts come out as U+FFFD entries.
    ToChars(text, chars);
    std::vector<std::string> out;
    out.reserve(chars.size());
    for (char16_t c : chars) out.push_back(FromChar(c));
    return out;
}
