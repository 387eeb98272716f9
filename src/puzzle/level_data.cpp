#include "puzzle/level_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

const LevelData& LevelData::Parsed() const {
    // The lazy parse fills the record on first read; it is not a visible change.
    if (!parsed_) const_cast<LevelData*>(this)->Parse();
    return *this;
}

void LevelData::Parse() {
    parsed_ = true;
    nlohmann::json json = nlohmann::json::parse(text_, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("[LevelData] The level file is not a JSON object; the level has no letters or words.");
        return;
    }
    auto text = [&](const char* key) {
        auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto integer = [&](const char* key) {
        auto it = json.find(key);
        return it != json.end() && it->is_number() ? it->get<int>() : 0;
    };
    id_ = text("id");
    type_ = integer("type");
    letters_ = text("letters");
    auto words = json.find("words");
    if (words != json.end() && words->is_array())
        for (const auto& node : *words) words_.push_back(std::make_shared<LevelWord>(node, Type()));
    std::stable_sort(words_.begin(), words_.end(), [](const auto& a, const auto& b) {
        if (a->Length() != b->Length()) return a->Length() < b->Length();
        return a->Word() < b->Word();
    });
    if (Type() == LevelBoardType::Grid) {
        rowCount_ = integer("rowCount");
        colCount_ = integer("colCount");
    }
}
