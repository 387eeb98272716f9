// Feeds arbitrary text to the text table's loader: the XML reader and the
// walk over workbook, worksheets and rows. Lookups must stay in bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/language_instance.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    LanguageInstance table;
    (void)table.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int id = -1; id <= static_cast<int>(table.Count()) + 1; ++id) (void)table.GetLanguageByIndex(id);
    return 0;
}
