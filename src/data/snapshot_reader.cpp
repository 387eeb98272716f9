/*
 * Turns snapshot bytes into a SnapshotNode tree in a single forward pass. SnapshotReader::Read has
 * the Parser check the header, then parse one root value, which recurses through lists, tables and
 * records, and finally requires that no bytes remain. Each helper checks the bytes left before it
 * moves the shared position, and returns false after recording a reason, which the callers pass
 * straight up. Names are collected in a table owned by the returned Document, because the tree's
 * field names point into it.
 */
#include "data/snapshot_reader.h"

#include <bit>
#include <deque>

namespace {

class Parser {
public:
    // Neither the bytes nor the name table is copied, so both have to outlive the parser.
    Parser(std::string_view bytes, std::deque<std::string>& names) : bytes_(bytes), names_(names) {}

    bool Value(SnapshotNode& node, int depth) {
        // The root is at depth 0, so depths 0 to 16 pass and 17 fails. This also bounds the
        // recursion and with it the stack used.
        if (depth > SnapshotFormat::kMaxDepth) return Fail("values are nested too deeply");
        if (++values_ > SnapshotFormat::kMaxValues) return Fail("the snapshot holds too many values");
        uint8_t tag = 0;
        if (!Byte(tag)) return false;
        // Checked before the cast, so the switch only ever sees declared enumerators.
        if (tag > static_cast<uint8_t>(SnapshotTag::Record)) return Fail("unknown value tag " + std::to_string(tag));
        node.tag = static_cast<SnapshotTag>(tag);
        switch (node.tag) {
            case SnapshotTag::Null: return true;
            case SnapshotTag::Bool: return Flag(node.flag);
            case SnapshotTag::Int32: {
                uint32_t v = 0;
                if (!Fixed32(v)) return false;
                node.int32 = static_cast<int32_t>(v);
                return true;
            }
            case SnapshotTag::Float32: {
                uint32_t v = 0;
                if (!Fixed32(v)) return false;
                // The bits are reinterpreted, not converted: 0x3F800000 becomes 1.0.
                node.float32 = std::bit_cast<float>(v);
                return true;
            }
            case SnapshotTag::String: {
                uint64_t length = 0;
                if (!Count(length, 1)) return false;
                node.text.assign(bytes_.substr(pos_, length));
                pos_ += length;
                return true;
            }
            case SnapshotTag::DateTime: {
                // Eight bytes of ticks and one of kind are checked together, so the reads below
                // need no check of their own.
                if (Left() < 9) return Fail("a date-time is cut short");
                uint64_t v = 0;
                for (int i = 0; i < 8; ++i) v |= uint64_t(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
                pos_ += 8;
                node.ticks = static_cast<int64_t>(v);
                node.kind = static_cast<uint8_t>(bytes_[pos_++]);
                // A stored value with its top bit set turns negative in the cast and is caught by
                // the first test.
                if (node.ticks < 0 || node.ticks > SnapshotFormat::kMaxTicks) return Fail("a date-time is out of range");
                if (node.kind > 2) return Fail("a date-time has an unknown kind");
                return true;
            }
            case SnapshotTag::Flags: {
                uint64_t count = 0;
                if (!Count(count, 1)) return false;
                node.flags.resize(count);
                for (uint64_t i = 0; i < count; ++i) {
                    bool f = false;
                    if (!Flag(f)) return false;
                    node.flags[i] = f;
                }
                return true;
            }
            case SnapshotTag::List: {
                uint64_t count = 0;
                // The || runs left to right, and that has to stay the stored order: type name
                // first, then count.
                if (!TypeName(node.text) || !Count(count, 1)) return false;
                node.items.resize(count);
                for (auto& item : node.items)
                    if (!Value(item, depth + 1)) return false;
                return true;
            }
            case SnapshotTag::Table: {
                uint64_t count = 0;
                // An entry takes at least 5 bytes, 4 for the key and 1 for the value's tag, so
                // with 20 bytes left a count above 4 fails.
                if (!TypeName(node.text) || !Count(count, 5)) return false;
                node.items.resize(count);
                node.keys.resize(count);
                for (uint64_t i = 0; i < count; ++i) {
                    uint32_t key = 0;
                    if (!Fixed32(key)) return false;
                    node.keys[i] = static_cast<int32_t>(key);
                    if (!Value(node.items[i], depth + 1)) return false;
                }
                return true;
            }
            case SnapshotTag::Record: {
                uint64_t count = 0;
                // A field takes at least 2 bytes: one for a name reference and one for the value's
                // tag.
                if (!TypeName(node.text) || !Count(count, 2)) return false;
                node.items.resize(count);
                node.fieldNames.resize(count);
                for (uint64_t i = 0; i < count; ++i) {
                    const std::string* name = nullptr;
                    if (!Name(name)) return false;
                    node.fieldNames[i] = *name;
                    if (!Value(node.items[i], depth + 1)) return false;
                }
                return true;
            }
        }
        return Fail("unknown value tag");
    }

    bool Header() {
        // On input shorter than four bytes substr returns what there is, so short or empty data
        // fails here as a mismatch.
        if (bytes_.substr(0, 4) != SnapshotFormat::kMagic) return Fail("the data is not a user data snapshot");
        pos_ = 4;
        uint8_t version = 0;
        if (!Byte(version)) return false;
        if (version != SnapshotFormat::kVersion)
            return Fail("snapshot format version " + std::to_string(version) + " is not known");
        return true;
    }

    bool AtEnd() const { return pos_ == bytes_.size(); }
    const std::string& Error() const { return error_; }
    // Keeps the first reason and always returns false, so a check can fail in one statement. The
    // offset is the position at the time of the call: a date-time out of range reports the byte
    // after its nine.
    bool Fail(std::string reason) {
        if (error_.empty()) error_ = reason + " (at byte " + std::to_string(pos_) + ")";
        return false;
    }

private:
    // Cannot wrap below zero, because pos_ moves only over bytes already checked to be there.
    size_t Left() const { return bytes_.size() - pos_; }

    bool Byte(uint8_t& out) {
        if (Left() < 1) return Fail("the data ends early");
        out = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool Flag(bool& out) {
        uint8_t b = 0;
        if (!Byte(b)) return false;
        if (b > 1) return Fail("a flag is neither 0 nor 1");
        out = b == 1;
        return true;
    }
    bool Fixed32(uint32_t& out) {
        if (Left() < 4) return Fail("a number is cut short");
        out = 0;
        // Lowest byte first: 01 02 00 00 gives 513. The cast to uint8_t comes before widening,
        // since a signed char would spread its sign into the higher bytes.
        for (int i = 0; i < 4; ++i) out |= uint32_t(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return true;
    }
    bool Varint(uint64_t& out) {
        out = 0;
        // Seven bits per byte, lowest group first, with the high bit meaning that more follow: AC
        // 02 gives 44 + (2 << 7) = 300. A tenth byte that still asks for more fails.
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            out |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return true;
        }
        return Fail("a length is too long");
    }
    // A count of elements, each at least `minBytes` long, that must fit in
    // what is left: an oversized count fails before anything is allocated.
    bool Count(uint64_t& out, uint64_t minBytes) {
        if (!Varint(out)) return false;
        // Dividing what is left, rather than multiplying the count, keeps a huge stored count from
        // overflowing the comparison.
        if (out > Left() / minBytes) return Fail("a length of " + std::to_string(out) + " runs past the end");
        return true;
    }
    // References count from 1, as 0 announces a new name: after two new names, 2 means the second
    // and 3 fails. The pointer handed out stays valid while later names are added.
    bool Name(const std::string*& out) {
        uint64_t ref = 0;
        if (!Varint(ref)) return false;
        if (ref > 0) {
            if (ref > names_.size()) return Fail("a name refers to an unknown name");
            out = &names_[ref - 1];
            return true;
        }
        uint64_t length = 0;
        if (!Count(length, 1)) return false;
        if (length == 0 || length > SnapshotFormat::kMaxNameLength) return Fail("a name has a bad length");
        if (names_.size() >= SnapshotFormat::kMaxNames) return Fail("too many names");
        std::string_view name = bytes_.substr(pos_, length);
        // Bytes from 0x80 up are refused whether char is signed (negative, so below 0x21) or not
        // (above 0x7E). A space is refused too.
        for (char c : name)
            if (c < 0x21 || c > 0x7E) return Fail("a name holds a character outside printable ASCII");
        pos_ += length;
        names_.emplace_back(name);
        out = &names_.back();
        return true;
    }
    bool TypeName(std::string& out) {
        const std::string* name = nullptr;
        if (!Name(name)) return false;
        out = *name;
        return true;
    }

    std::string_view bytes_;
    size_t pos_ = 0;
    std::deque<std::string>& names_;
    size_t values_ = 0;
    std::string error_;
};

}  // namespace

// A linear search in which the first match wins if a name is stored twice. Nodes other than
// records have no field names and give nullptr. The pointer leads into this node's items and lasts
// only as long as they do.
const SnapshotNode* SnapshotNode::FindField(std::string_view name) const {
    for (size_t i = 0; i < fieldNames.size(); ++i)
        if (fieldNames[i] == name) return &items[i];
    return nullptr;
}

engine::Result<SnapshotReader::Document> SnapshotReader::Read(std::string_view bytes) {
    Document document;
    // Field names are views into this table; a deque never moves its elements.
    document.names = std::make_shared<std::deque<std::string>>();
    Parser parser(bytes, *document.names);
    if (!parser.Header() || !parser.Value(document.root, 0)) return engine::Fail(parser.Error());
    // A complete root value is not enough: extra bytes mean that the data is not one whole
    // snapshot.
    if (!parser.AtEnd()) {
        parser.Fail("bytes follow the end of the snapshot");
        return engine::Fail(parser.Error());
    }
    // The table travels with the tree behind a shared pointer, so the field names stay valid
    // however the Document is copied or moved. A node copied out on its own needs that table kept
    // alive.
    return document;
}
