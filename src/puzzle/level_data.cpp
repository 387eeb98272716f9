/*
 * Turns the text of one level file into the members that the header's accessors return. Parse
 * reads the text, takes the members out of the JSON, sorts the words and hands the record itself
 * to LevelFileCheck, which reads it back through those same accessors. The first fault met on that
 * path becomes the refusal reason. The word lookups go through Words(), so even a const lookup can
 * set off the parse.
 */
#include "puzzle/level_data.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "puzzle/level_file_check.h"
#include "puzzle/level_json.h"
#include "puzzle/word_text.h"

// A record without a file: nothing to parse, nothing to play.
LevelData::LevelData()
    : parsed_(true), json_(std::make_shared<nlohmann::json>(nlohmann::json::object())), refusal_("it has no level file") {}

LevelData::LevelData(std::string text, std::string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)) {}

LevelData::LevelData(std::shared_ptr<const LevelFile> file) : file_(std::move(file)) {}

LevelData::~LevelData() = default;

// json_ is null until the parse, so the call to Parsed() must come before the dereference.
const nlohmann::json& LevelData::Json() const {
    Parsed();
    return *json_;
}

void LevelData::Parse() {
    // Set first: whatever happens below, a record is parsed once.
    parsed_ = true;
    // Made before the text is read, so Json() has an object to return even when reading or parsing
    // fails.
    json_ = std::make_shared<nlohmann::json>(nlohmann::json::object());

    // Holds the first fault. After a failed read or parse, root is an empty object, so the member
    // reads below give empty values and add no fault of their own.
    std::string fault;
    auto text = TakeText();
    if (!text) {
        fault = "it cannot be read (" + text.Reason() + ")";
    } else {
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded()) {
            fault = "it is not JSON";
        } else if (!parsed.is_object()) {
            fault = "its top level is not a JSON object";
        } else {
            *json_ = std::move(parsed);
        }
    }
    const nlohmann::json& root = *json_;

    id_ = LevelJson::Text(root, "id", &fault);
    // The number is cast unchecked: a 7 stays 7 here, and the level check refuses it by that
    // number. It must be read before the words, whose constructor depends on it.
    type_ = static_cast<LevelBoardType>(LevelJson::Int(root, "type", &fault));
    letters_ = LevelJson::Text(root, "letters", &fault);
    if (const nlohmann::json* words = LevelJson::Array(root, "words", &fault)) {
        words_.reserve(words->size());
        for (const nlohmann::json& element : *words) {
            words_.push_back(std::make_shared<LevelWord>(element, type_, &fault));
        }
    }
    // Length counts characters, not bytes. This order also decides which word the lookups below
    // meet first, and which faulty word the level check reports.
    std::sort(words_.begin(), words_.end(), [](const auto& a, const auto& b) {
        if (a->Length() != b->Length()) return a->Length() < b->Length();
        return a->Word() < b->Word();
    });
    if (type_ == LevelBoardType::Grid) {
        rowCount_ = LevelJson::Int(root, "rowCount", &fault);
        colCount_ = LevelJson::Int(root, "colCount", &fault);
    }

    // The check calls Type(), Words() and other accessors on this half-finished record. They don't
    // start a second parse because parsed_ is already true.
    if (fault.empty()) fault = LevelFileCheck::Check(*this);
    if (!fault.empty()) {
        refusal_ = fault;
        // Id, type, letters and the JSON stay readable on a refused record; its words and grid
        // size don't.
        words_.clear();
        rowCount_ = 0;
        colCount_ = 0;
        engine::Log::Error("[LevelData] Level file " + DisplayName() + " refused: " + refusal_);
    }
}

engine::Result<std::string> LevelData::TakeText() {
    if (file_) return file_->ReadText();
    // Held only until parsed.
    return std::exchange(text_, {});
}

std::string LevelData::DisplayName() const {
    // Reads id_ directly; Parse calls this after id_ is set.
    if (!FileName().empty()) return "\"" + FileName() + "\"";
    if (!id_.empty()) return "with id \"" + id_ + "\"";
    return "(unnamed)";
}

const LevelWord* LevelData::FindWord(std::string_view text) const {
    for (const auto& word : Words()) {
        if (WordText::EqualsIgnoreCase(word->Word(), text)) return word.get();
    }
    return nullptr;
}

const LevelWord* LevelData::FindWordAtCell(bool vertical, int row, int col) const {
    for (const auto& word : Words()) {
        if (word->IsVertical() == vertical && word->Covers(row, col)) return word.get();
    }
    return nullptr;
}

const LevelWord* LevelData::GetWordAtCell(int row, int col, int& letterIndex) const {
    letterIndex = 0;
    for (const auto& word : Words()) {
        if (word->Covers(row, col)) {
            // Distance from the word's start along its direction: a vertical word starting at row
            // 2 gives 2 for a cell at row 4. Where two words cross, the one earlier in Words()
            // answers.
            letterIndex = word->IsVertical() ? row - word->StartRow() : col - word->StartCol();
            return word.get();
        }
    }
    return nullptr;
}
