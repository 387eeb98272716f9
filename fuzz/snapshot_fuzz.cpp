// Feeds arbitrary bytes to the snapshot decoder. A snapshot it accepts must
// write back out to bytes that decode to the very same snapshot.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/data_serialize_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto snapshot = DataSerializeContainer::Deserialize(bytes);
    if (!snapshot) return 0;
    snapshot->FillMissingRecords();
    std::string once = snapshot->Serialize();
    auto again = DataSerializeContainer::Deserialize(once);
    if (!again) std::abort();
    if (again->Serialize() != once) std::abort();
    return 0;
}
