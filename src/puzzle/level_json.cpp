/*
 * Reads level-file members by type for LevelData and LevelWord. The keyed reads look the value up
 * through Member and treat a JSON null like an absent member, without a fault. A wrong type goes
 * to Note, which keeps the earliest fault, so callers can read on and look at the fault once at
 * the end.
 */
#include "puzzle/level_json.h"

#include <limits>

namespace {

// A value that is not an object has no members here, so a malformed word entry reads as empty
// throughout. The pointer leads into `object` and lives no longer than it does.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool FitsInt32(const nlohmann::json& value) {
    // Must come first, as the library counts unsigned numbers as integers too. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range test below.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max());
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

}  // namespace

std::string LevelJson::Text(const nlohmann::json& object, const char* key, std::string* fault) {
    const nlohmann::json* value = Member(object, key);
    if (!value || value->is_null()) return {};
    if (!value->is_string()) {
        Note(fault, std::string("\"") + key + "\" is not a text");
        return {};
    }
    return value->get<std::string>();
}

int32_t LevelJson::Int(const nlohmann::json& object, const char* key, std::string* fault) {
    const nlohmann::json* value = Member(object, key);
    if (!value || value->is_null()) return 0;
    return IntElement(*value, (std::string("\"") + key + "\"").c_str(), fault);
}

int32_t LevelJson::IntElement(const nlohmann::json& value, const char* what, std::string* fault) {
    // The library stores 3.0 as a floating-point number, so it is refused although its value is
    // whole. A null array element is a fault too, unlike a null member in Int.
    if (!value.is_number_integer() || !FitsInt32(value)) {
        Note(fault, std::string(what) + " is not a 32-bit integer");
        return 0;
    }
    return static_cast<int32_t>(value.get<int64_t>());
}

bool LevelJson::Bool(const nlohmann::json& object, const char* key, std::string* fault) {
    const nlohmann::json* value = Member(object, key);
    if (!value || value->is_null()) return false;
    if (!value->is_boolean()) {
        Note(fault, std::string("\"") + key + "\" is not true or false");
        return false;
    }
    return value->get<bool>();
}

const nlohmann::json* LevelJson::Array(const nlohmann::json& object, const char* key, std::string* fault) {
    const nlohmann::json* value = Member(object, key);
    if (!value || value->is_null()) return nullptr;
    if (!value->is_array()) {
        Note(fault, std::string("\"") + key + "\" is not an array");
        return nullptr;
    }
    // Points into the document without a copy. An empty array comes back as a non-null pointer.
    return value;
}
