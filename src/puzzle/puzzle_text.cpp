/*
 * Cuts UTF-8 text into one string per code point, taking each length from the lead byte.
 */
#include "puzzle/puzzle_text.h"

std::vector<std::string> PuzzleText::SplitCharacters(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is given out byte by byte.
        if (i + len > text.size()) len = 1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) len = 1;
        out.emplace_back(text.substr(i, len));
        i += len;
    }
    return out;
}
