#pragma once
// LevelData: the level record made from one level file. The text is kept
// and parsed on the first read of a parsed member, at most once.

#include <memory>
#include <string>
#include <vector>

#include "puzzle/level_word.h"

class LevelData {
public:
    LevelData() = default;
    explicit LevelData(std::string text) : text_(std::move(text)) {}
    virtual ~LevelData() = default;

    const std::string& Id() const { return Parsed().id_; }
    LevelBoardType Type() const { return static_cast<LevelBoardType>(Parsed().type_); }
    const std::string& Letters() const { return Parsed().letters_; }
    // Shorter words first, then by text.
    const std::vector<std::shared_ptr<LevelWord>>& Words() const { return Parsed().words_; }
    int RowCount() const { return Parsed().rowCount_; }
    int ColCount() const { return Parsed().colCount_; }

    int PackIndex = 0;
    int CategoryIndex = 0;
    int LevelIndex = 0;
    int LevelNumber = 0;
    int PackLevelNumber = 0;
    int CategoryLevelNumber = 0;

private:
    const LevelData& Parsed() const;
    void Parse();

    std::string text_;
    bool parsed_ = false;
    std::string id_;
    int type_ = 0;
    std::string letters_;
    std::vector<std::shared_ptr<LevelWord>> words_;
    int rowCount_ = 0;
    int colCount_ = 0;
};
