/*
 * Appends tagged values to one growing byte string that starts with the format's magic and
 * version. The order of calls is the layout of the bytes, since no offsets are kept and nothing is
 * patched afterwards. Names of types and fields share one table, so a name first used by a list
 * can be referred to by number in a later record.
 */
#include "data/snapshot_writer.h"

#include <bit>
#include <cstring>

SnapshotWriter::SnapshotWriter() {
    out_.reserve(4096);
    out_ += SnapshotFormat::kMagic;
    out_ += static_cast<char>(SnapshotFormat::kVersion);
}

void SnapshotWriter::Bool(bool value) {
    Tag(SnapshotTag::Bool);
    out_ += static_cast<char>(value ? 1 : 0);
}

void SnapshotWriter::Int32(int32_t value) {
    Tag(SnapshotTag::Int32);
    Fixed32(static_cast<uint32_t>(value));
}

void SnapshotWriter::Float32(float value) {
    Tag(SnapshotTag::Float32);
    Fixed32(std::bit_cast<uint32_t>(value));
}

void SnapshotWriter::String(std::string_view text) {
    Tag(SnapshotTag::String);
    Varint(text.size());
    out_ += text;
}

void SnapshotWriter::DateTime(int64_t ticks, uint8_t kind) {
    Tag(SnapshotTag::DateTime);
    auto v = static_cast<uint64_t>(ticks);
    for (int i = 0; i < 8; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
    out_ += static_cast<char>(kind);
}

void SnapshotWriter::BeginList(std::string_view elementType, size_t count) {
    Tag(SnapshotTag::List);
    Name(elementType);
    Varint(count);
}

void SnapshotWriter::BeginTable(std::string_view valueType, size_t count) {
    Tag(SnapshotTag::Table);
    Name(valueType);
    Varint(count);
}

void SnapshotWriter::BeginRecord(std::string_view typeName, size_t fieldCount) {
    Tag(SnapshotTag::Record);
    Name(typeName);
    Varint(fieldCount);
}

void SnapshotWriter::Varint(uint64_t value) {
    // Seven bits per byte, lowest group first, with the high bit set while more follow: 300 goes
    // out as 0xAC 0x02, and 0 still takes one byte.
    while (value >= 0x80) {
        out_ += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out_ += static_cast<char>(value);
}

void SnapshotWriter::Fixed32(uint32_t value) {
    char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                     static_cast<char>(value >> 24)};
    out_.append(bytes, 4);
}

void SnapshotWriter::Name(std::string_view name) {
    // Numbers start at 1 because a leading 0 announces a new name: the first name goes out as 0,
    // its length and its text, and its next use as the single byte 1. The map keys are views, so
    // the characters behind a name must outlive the writer's use of them.
    auto [it, added] = names_.try_emplace(name, static_cast<uint32_t>(names_.size() + 1));
    if (!added) {
        Varint(it->second);
        return;
    }
    Varint(0);
    Varint(name.size());
    out_ += name;
}
