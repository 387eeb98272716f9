#pragma once
// LevelFile: one main-game level file, by the name the manifest gives it.
// Its text stays where it is until a level record asks for it: in the level
// pack on disk, or held here for a level made in code (tests, tools).

#include <cstddef>
#include <memory>
#include <string>

#include "data/level_pack.h"
#include "engine/core/result.h"

class LevelFile {
public:
    LevelFile(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    // Entry `entry` of the pack; the pack must hold it.
    LevelFile(std::shared_ptr<const LevelPack> pack, size_t entry) : pack_(std::move(pack)), entry_(entry) {}

    const std::string& Name() const { return pack_ ? pack_->At(entry_).name : name_; }
    // From the pack, read anew on every call; or a copy of the held text.
    engine::Result<std::string> ReadText() const {
        if (pack_) return pack_->ReadText(entry_);
        return text_;
    }

private:
    std::string name_;
    std::string text_;
    std::shared_ptr<const LevelPack> pack_;
    size_t entry_ = 0;
};
