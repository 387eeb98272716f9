#pragma once
// The binary format of the user data snapshot: self-describing, versioned
// and length-checked.
//
//   file    = magic "DVSN", format version (1 byte), value
//   value   = tag (1 byte), payload
//   Null    = nothing (an unset text or an absent part)
//   Bool    = 1 byte, 0 or 1
//   Int32   = 4 bytes little-endian
//   Float32 = 4 bytes little-endian IEEE 754
//   String  = varint length, UTF-8 bytes
//   DateTime= 8 bytes little-endian ticks of 100 ns since 0001-01-01, 1 byte kind
//   Flags   = varint count, one byte (0 or 1) per flag
//   List    = name of the element type, varint count, values
//   Table   = name of the value type, varint count, (Int32 key, value) pairs
//   Record  = name of the type, varint field count, (field name, value) pairs
//   name    = varint n: 0 is followed by a new name (varint length, bytes),
//             which joins the name table; n > 0 is name n of that table
//
// Fields stand in declaration order. A reader takes the fields it knows by
// name and passes over the others, so a field added later reads as absent.

#include <cstdint>
#include <string_view>

enum class SnapshotTag : uint8_t {
    Null = 0,
    Bool = 1,
    Int32 = 2,
    Float32 = 3,
    String = 4,
    DateTime = 5,
    Flags = 6,
    List = 7,
    Table = 8,
    Record = 9,
};

struct SnapshotFormat {
    static constexpr std::string_view kMagic = "DVSN";
    static constexpr uint8_t kVersion = 1;
    // Bounds a reader holds every stored length to.
    static constexpr size_t kMaxNameLength = 256;
    static constexpr size_t kMaxNames = 4096;
    static constexpr int kMaxDepth = 16;
    // Values in one snapshot (about five per level record).
    static constexpr size_t kMaxValues = 1 << 18;
    // Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr int64_t kMaxTicks = 3155378975999999999LL;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    static constexpr uint8_t kLocalKind = 2;
};
