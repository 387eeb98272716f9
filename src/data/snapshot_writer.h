#pragma once
// SnapshotWriter: writes values of the snapshot format (snapshot_format.h)
// into memory. Names are written once and referred to by number after.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/snapshot_format.h"

class SnapshotWriter {
public:
    SnapshotWriter();

    void Null() { Tag(SnapshotTag::Null); }
    void Bool(bool value);
    void Int32(int32_t value);
    void Float32(float value);
    void String(std::string_view text);
    void DateTime(int64_t ticks, uint8_t kind);
    template <class FlagRange>
    void Flags(const FlagRange& flags) {
        Tag(SnapshotTag::Flags);
        Varint(flags.size());
        for (bool f : flags) out_ += static_cast<char>(f ? 1 : 0);
    }
    // Each begins a container; the caller then writes exactly `count`
    // elements (Table: TableKey then a value, per entry; Record: Field then
    // a value, per field).
    void BeginList(std::string_view elementType, size_t count);
    void BeginTable(std::string_view valueType, size_t count);
    void TableKey(int32_t key) { Fixed32(static_cast<uint32_t>(key)); }
    void BeginRecord(std::string_view typeName, size_t fieldCount);
    void Field(std::string_view name) { Name(name); }

    const std::string& Bytes() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void Tag(SnapshotTag tag) { out_ += static_cast<char>(tag); }
    void Varint(uint64_t value);
    void Fixed32(uint32_t value);
    void Name(std::string_view name);

    std::string out_;
    std::unordered_map<std::string_view, uint32_t> names_;  // views of literals
};
