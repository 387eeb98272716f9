#pragma once
// SnapshotReader: reads the snapshot format (snapshot_format.h) into a tree
// of plain nodes. Every length is checked against the bytes left, names
// against their bounds, and nesting against a depth limit; any breach fails
// the whole read with its reason and byte offset. The tree holds only data:
// what it becomes is decided by the schema that binds it (snapshot_schema.h).

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/snapshot_format.h"
#include "engine/core/result.h"

struct SnapshotNode {
    SnapshotTag tag = SnapshotTag::Null;
    bool flag = false;
    int32_t int32 = 0;
    float float32 = 0;
    int64_t ticks = 0;
    uint8_t kind = 0;
    std::string text;                   // String; the type name of List, Table, Record
    std::vector<bool> flags;            // Flags
    std::vector<SnapshotNode> items;    // List elements; Table and Record values
    std::vector<int32_t> keys;          // Table keys, beside items
    std::vector<std::string_view> fieldNames;  // Record, beside items; views into the name table

    // The value of a Record's field, or nullptr when it has none by that name.
    const SnapshotNode* FindField(std::string_view name) const;
};

class SnapshotReader {
public:
    // The root value, with the name table the tree's field names point into.
    struct Document {
        SnapshotNode root;
        std::shared_ptr<std::deque<std::string>> names;
    };
    static engine::Result<Document> Read(std::string_view bytes);
};
