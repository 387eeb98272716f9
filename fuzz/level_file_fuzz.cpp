// Feeds arbitrary bytes to the level record as a level file. A level that
// passes the check must be safe for everything that plays it: a fresh save
// record, every cell lookup, the record's JSON form and its read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "puzzle/level_data.h"
#include "puzzle/level_file_check.h"
#include "puzzle/level_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    LevelData level(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (level.IsRefused()) {
        if (!level.Words().empty() || level.RowCount() != 0) std::abort();
        return 0;
    }
    LevelSaveData record(level);
    if (!record.FitsLevel(level)) std::abort();
    for (const auto& word : level.Words()) {
        if (word->Length() < 1) std::abort();
        for (int i = 0; i < word->Length(); ++i) {
            if (level.IsGrid() && !record.Cell(word->RowOf(i), word->ColOf(i))) std::abort();
        }
        if (level.FindWord(word->Word()) == nullptr) std::abort();
    }
    int index = 0;
    for (int r = -1; r <= level.RowCount(); ++r) {
        for (int c = -1; c <= level.ColCount(); ++c) {
            if (const LevelWord* word = level.GetWordAtCell(r, c, index)) {
                if (index < 0 || index >= word->Length()) std::abort();
            }
            level.FindWordAtCell(true, r, c);
        }
    }
    LevelSaveData back(nlohmann::ordered_json::parse(record.ToJson().dump()));
    if (back.CharacterGrid != record.CharacterGrid || back.HintFlags != record.HintFlags) std::abort();
    return 0;
}
