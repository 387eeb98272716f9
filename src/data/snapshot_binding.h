/*
 * Both directions are overload sets chosen by the static type of the value. The record overload
 * passes a generic lambda to SnapshotSchema<T>::Fields, and the lambda calls back into the same
 * set for each field, so records, lists, tables and optionals nest by recursion. The decoder
 * reports through one sticky error string and not through return values. A failed read can leave
 * the target partly filled, so the caller has to check Failed() before using it.
 */
#pragma once
// Binds snapshot records to the binary format through their schemas
// (snapshot_schema.h): SnapshotEncoder writes a record, SnapshotDecoder
// fills one from a tree read by SnapshotReader.
//
// Reading: a field the tree lacks keeps the value it has (an optional part
// stays absent); a field present with another type, or a record of another
// type name, fails the whole read. Flag arrays of a fixed length take what
// the stored array holds and pad the rest with false, never reading past it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/snapshot_reader.h"
#include "data/snapshot_schema.h"
#include "data/snapshot_writer.h"
#include "engine/core/time.h"

namespace snapshot_detail {

int64_t ToTicks(const engine::LocalDateTime& time);
engine::LocalDateTime FromTicks(int64_t ticks);

// Holds only for types with a SnapshotSchema specialization. The primary template has no
// definition, so for other types the record, list and table overloads drop out quietly; that is
// how vector<bool> reaches the flags overload.
template <class T>
concept Schema = requires { SnapshotSchema<T>::kName; };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace snapshot_detail

class SnapshotEncoder {
public:
    explicit SnapshotEncoder(SnapshotWriter& writer) : writer_(writer) {}

    void Write(bool v) { writer_.Bool(v); }
    void Write(int32_t v) { writer_.Int32(v); }
    void Write(float v) { writer_.Float32(v); }
    void Write(const std::string& v) { writer_.String(v); }
    void Write(const engine::LocalDateTime& v) {
        writer_.DateTime(snapshot_detail::ToTicks(v), SnapshotFormat::kLocalKind);
    }
    void Write(const std::vector<bool>& v) { writer_.Flags(v); }
    template <size_t N>
    void Write(const std::array<bool, N>& v) { writer_.Flags(v); }
    // No wrapper is stored: a present value is written as itself, an absent one as a single Null,
    // which the decoder turns back into an empty optional.
    template <class T>
    void Write(const std::optional<T>& v) {
        if (v) Write(*v);
        else writer_.Null();
    }
    template <snapshot_detail::Schema T>
    void Write(const std::vector<T>& list) {
        // The element type name is written for an empty list too, because the decoder checks it
        // before it looks at the items.
        writer_.BeginList(SnapshotSchema<T>::kName, list.size());
        for (const T& item : list) Write(item);
    }
    template <snapshot_detail::Schema T>
    void Write(const std::map<int32_t, T>& table) {
        writer_.BeginTable(SnapshotSchema<T>::kName, table.size());
        // std::map iterates in ascending key order, so equal tables are written in the same order.
        for (const auto& [key, value] : table) {
            writer_.TableKey(key);
            Write(value);
        }
    }
    template <snapshot_detail::Schema T>
    void Write(const T& record) {
        // The field count comes before the fields, so the schema is walked twice, first only to
        // count. For PropsCountData the first walk gives 3. Both walks use the same list, so the
        // count cannot disagree with what follows.
        size_t count = 0;
        auto counter = [&count](const char*, const auto&) { ++count; };
        SnapshotSchema<T>::Fields(counter, record);
        writer_.BeginRecord(SnapshotSchema<T>::kName, count);
        // A named variable, since Fields takes its visitor by non-const reference and a temporary
        // would not bind.
        auto field = [this](const char* name, const auto& value) {
            writer_.Field(name);
            Write(value);
        };
        SnapshotSchema<T>::Fields(field, record);
    }

private:
    // Not owned; the writer has to outlive the encoder.
    SnapshotWriter& writer_;
};

class SnapshotDecoder {
public:
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    void Read(const SnapshotNode& n, bool& v, const char* where) {
        if (Expect(n, SnapshotTag::Bool, where)) v = n.flag;
    }
    void Read(const SnapshotNode& n, int32_t& v, const char* where) {
        if (Expect(n, SnapshotTag::Int32, where)) v = n.int32;
    }
    void Read(const SnapshotNode& n, float& v, const char* where) {
        if (Expect(n, SnapshotTag::Float32, where)) v = n.float32;
    }
    void Read(const SnapshotNode& n, std::string& v, const char* where) {
        // Null is the stored form of an unset text and reads as an empty string, not as a type
        // mismatch.
        if (n.tag == SnapshotTag::Null) v.clear();
        else if (Expect(n, SnapshotTag::String, where)) v = n.text;
    }
    void Read(const SnapshotNode& n, engine::LocalDateTime& v, const char* where) {
        if (Expect(n, SnapshotTag::DateTime, where)) v = snapshot_detail::FromTicks(n.ticks);
    }
    void Read(const SnapshotNode& n, std::vector<bool>& v, const char* where) {
        if (Expect(n, SnapshotTag::Flags, where)) v = n.flags;
    }
    template <size_t N>
    void Read(const SnapshotNode& n, std::array<bool, N>& v, const char* where) {
        if (!Expect(n, SnapshotTag::Flags, where)) return;
        // Cleared first so that no old flag survives. With N = 5, three stored flags leave the
        // last two false; with seven stored, the last two are ignored.
        v.fill(false);
        for (size_t i = 0; i < N && i < n.flags.size(); ++i) v[i] = n.flags[i];
    }
    template <class T>
    void Read(const SnapshotNode& n, std::optional<T>& v, const char* where) {
        // A stored Null empties the optional, while a field missing from the tree never gets here
        // and leaves it alone.
        if (n.tag == SnapshotTag::Null) {
            v.reset();
            return;
        }
        // Read into a fresh value, so v changes only after the whole part was read. Fields the
        // tree lacks therefore get T's defaults, not what v held before.
        T value{};
        Read(n, value, where);
        if (!Failed()) v = std::move(value);
    }
    template <snapshot_detail::Schema T>
    void Read(const SnapshotNode& n, std::vector<T>& list, const char* where) {
        if (!Expect(n, SnapshotTag::List, where) || !ExpectType(n, SnapshotSchema<T>::kName, where)) return;
        // Cleared only after both checks, so a mismatch of tag or type name keeps the old list. A
        // failure in an element leaves the elements read before it.
        list.clear();
        list.reserve(n.items.size());
        for (const SnapshotNode& item : n.items) {
            T value{};
            Read(item, value, where);
            if (Failed()) return;
            list.push_back(std::move(value));
        }
    }
    template <snapshot_detail::Schema T>
    void Read(const SnapshotNode& n, std::map<int32_t, T>& table, const char* where) {
        if (!Expect(n, SnapshotTag::Table, where) || !ExpectType(n, SnapshotSchema<T>::kName, where)) return;
        table.clear();
        for (size_t i = 0; i < n.items.size(); ++i) {
            T value{};
            Read(n.items[i], value, where);
            if (Failed()) return;
            // Keys are not checked for duplicates: if one is stored twice, the later value
            // replaces the earlier.
            table[n.keys[i]] = std::move(value);
        }
    }
    template <snapshot_detail::Schema T>
    void Read(const SnapshotNode& n, T& record, const char* where) {
        if (!Expect(n, SnapshotTag::Record, where) || !ExpectType(n, SnapshotSchema<T>::kName, where)) return;
        auto field = [this, &n](const char* name, auto& value) {
            // Fields has no way to stop early, so after the first failure the remaining calls have
            // to do nothing.
            if (Failed()) return;
            // Passing the field's own name as `where` makes an error name the innermost field;
            // list and table elements report under the name of their container.
            if (const SnapshotNode* stored = n.FindField(name)) Read(*stored, value, name);
        };
        SnapshotSchema<T>::Fields(field, record);
    }

private:
    bool Expect(const SnapshotNode& n, SnapshotTag tag, const char* where) {
        if (n.tag == tag) return true;
        // Only the first mismatch is recorded, as it is the one that explains the failure.
        if (error_.empty())
            error_ = std::string("the field ") + where + " holds a value of another type (tag " +
                     std::to_string(static_cast<int>(n.tag)) + ")";
        return false;
    }
    // To be called after Expect: a node's text is a type name only for List, Table and Record, and
    // for a String it is the content.
    bool ExpectType(const SnapshotNode& n, std::string_view type, const char* where) {
        if (n.text == type) return true;
        if (error_.empty())
            error_ = std::string("the field ") + where + " holds a " + n.text + " where a " + std::string(type) +
                     " belongs";
        return false;
    }

    // Empty means no failure. It is never reset, so a decoder that has failed stays failed; use a
    // new one for another tree.
    std::string error_;
};
