#pragma once
// LevelFileCheck: what a level file must hold to be played. The boards, the
// save record and the wheel rely on it and check nothing themselves.

#include <string>

class LevelData;

class LevelFileCheck {
public:
    LevelFileCheck() = delete;

    // Limits that keep a damaged file from asking for huge boards.
    static constexpr int kMaxGridSide = 64;
    static constexpr int kMaxLetters = 64;
    static constexpr int kMaxWords = 256;

    // The reason the parsed level cannot be played, or the empty text.
    static std::string Check(const LevelData& level);
};
