// Feeds arbitrary bytes to the level pack's index reader as a whole pack
// file. A pack it takes must keep what the format promises: every text
// inside the file, back to back from the end of the index to the end of the
// file, and every name found again by itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/level_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto pack = LevelPack::ReadIndex("fuzz.pack", bytes, size);
    if (!pack) {
        if (pack.Reason().find("fuzz.pack") == std::string::npos) std::abort();
        return 0;
    }
    const LevelPack& levels = **pack;
    uint64_t end = 0;
    for (size_t i = 0; i < levels.Size(); ++i) {
        const LevelPack::Entry& entry = levels.At(i);
        if (entry.name.empty() || entry.length > LevelPack::kMaxTextBytes) std::abort();
        if (entry.offset < LevelPack::kHeaderBytes || uint64_t(entry.offset) + entry.length > size) std::abort();
        if (i > 0 && entry.offset != end) std::abort();
        if (levels.Find(entry.name) != i) std::abort();
        end = uint64_t(entry.offset) + entry.length;
    }
    if (levels.Size() > 0 && end != size) std::abort();
    return 0;
}
