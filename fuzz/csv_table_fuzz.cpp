// Feeds arbitrary text to the table reader and reads every cell as each
// kind, as the loaders do. Every row must hold at least one cell.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/csv_table_reader.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& row : CsvTableReader::Parse(text).rows) {
        if (row.empty()) std::abort();
        for (const auto& cell : row) {
            int32_t i = 0;
            float f = 0;
            (void)CsvTableReader::ReadInt(cell, i);
            (void)CsvTableReader::ReadFloat(cell, f);
            (void)CsvTableReader::ReadFlag(cell);
        }
    }
    return 0;
}
