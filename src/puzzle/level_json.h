#pragma once
// Typed reads of level-file members. An absent member reads as its empty
// value; a member of the wrong type reads the same and notes the fault, so
// the level check can name it.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

class LevelJson {
public:
    LevelJson() = delete;

    // `fault` may be null; the first fault found is kept.
    static std::string Text(const nlohmann::json& object, const char* key, std::string* fault);
    static int32_t Int(const nlohmann::json& object, const char* key, std::string* fault);
    static bool Bool(const nlohmann::json& object, const char* key, std::string* fault);
    // The member when it is an array; null when absent (or faulty).
    static const nlohmann::json* Array(const nlohmann::json& object, const char* key, std::string* fault);
    // An array element read as a 32-bit integer.
    static int32_t IntElement(const nlohmann::json& value, const char* what, std::string* fault);

    static void Note(std::string* fault, std::string text) {
        if (fault && fault->empty()) *fault = std::move(text);
    }
};
