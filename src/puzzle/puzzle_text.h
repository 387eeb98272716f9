#pragma once
// Splitting of level texts into characters: a tile or a cell shows one
// character, which may take several bytes in UTF-8.

#include <string>
#include <string_view>
#include <vector>

class PuzzleText {
public:
    PuzzleText() = delete;
    // One entry per code point; a stray byte of a broken sequence stands
    // alone, so nothing is dropped.
    static std::vector<std::string> SplitCharacters(std::string_view text);
};
