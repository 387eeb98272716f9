#pragma once
// LevelData: the level record made from one level file. The record reads
// the file's text (from the level pack, for the game's own levels) and
// parses it on the first read of a parsed member, at most once; a record
// that nothing reads is never read nor parsed. The text is let go after.
//
// The parse also checks the level (LevelFileCheck). A level that fails, or
// whose text cannot be read, is refused: one log line names the file and
// the reason, the record keeps no words, and the controller never plays it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/level_file.h"
#include "puzzle/level_word.h"

class LevelData {
public:
    LevelData();
    // `fileName` names the level file in log lines.
    explicit LevelData(std::string text, std::string fileName = {});
    // The text is read from `file` on the first parse.
    explicit LevelData(std::shared_ptr<const LevelFile> file);
    virtual ~LevelData();
    LevelData(const LevelData&) = default;
    LevelData& operator=(const LevelData&) = default;

    const std::string& Id() const { return Parsed().id_; }
    LevelBoardType Type() const { return Parsed().type_; }
    const std::string& Letters() const { return Parsed().letters_; }
    // Shorter words first, then by their bytes.
    const std::vector<std::shared_ptr<LevelWord>>& Words() const { return Parsed().words_; }
    int RowCount() const { return Parsed().rowCount_; }
    int ColCount() const { return Parsed().colCount_; }
    // The parsed level file; an empty object for a text that is not JSON.
    const nlohmann::json& Json() const;

    bool IsGrid() const { return Type() == LevelBoardType::Grid; }
    bool IsParsed() const { return parsed_; }
    // Parses first. A refused level has no words and is never played.
    bool IsRefused() const { return !Parsed().refusal_.empty(); }
    const std::string& RefusalReason() const { return Parsed().refusal_; }
    const std::string& FileName() const { return file_ ? file_->Name() : fileName_; }

    // The first word equal to `text` ignoring case, or null.
    const LevelWord* FindWord(std::string_view text) const;
    // The first word of that direction covering the cell, or null.
    const LevelWord* FindWordAtCell(bool vertical, int row, int col) const;
    // The first word of either direction covering the cell, with the
    // position of the cell's letter in it (0 when there is none).
    const LevelWord* GetWordAtCell(int row, int col, int& letterIndex) const;

    // Written by the controller's level list; the record never changes them.
    int PackIndex = 0;
    int CategoryIndex = 0;
    int LevelIndex = 0;
    int LevelNumber = 0;
    int PackLevelNumber = 0;
    int CategoryLevelNumber = 0;

private:
    const LevelData& Parsed() const {
        if (!parsed_) const_cast<LevelData*>(this)->Parse();
        return *this;
    }
    void Parse();
    engine::Result<std::string> TakeText();
    std::string DisplayName() const;

    std::string text_;
    std::string fileName_;
    std::shared_ptr<const LevelFile> file_;
    bool parsed_ = false;
    std::string id_;
    LevelBoardType type_ = LevelBoardType::Grid;
    std::string letters_;
    std::vector<std::shared_ptr<LevelWord>> words_;
    int rowCount_ = 0;
    int colCount_ = 0;
    std::shared_ptr<nlohmann::json> json_;
    std::string refusal_;
};
