/*
 * Tests a name against one reason after another and returns the first that applies, so an empty
 * answer means every test passed.
 */
#include "data/zip_entry_name.h"

std::string ZipEntryName::Refusal(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name.find('\0') != std::string_view::npos) return "the name holds a NUL byte";
    if (name.front() == '/' || name.front() == '\\' || (name.size() >= 2 && name[1] == ':'))
        return "the name is an absolute path";
    // Checked before the backslash so "a\..\b" is named for what it tries.
    size_t start = 0;
    // With `<=`, a name ending in a separator gets one last pass over an empty part. "a\..\b"
    // yields "a", then "..", and is refused there.
    while (start <= name.size()) {
        size_t sep = name.find_first_of("/\\", start);
        std::string_view part = name.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        if (part == "..") return "the name has a \"..\" component, which leaves the folder";
        if (part == ".") return "the name has a \".\" component";
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    if (name.find('\\') != std::string_view::npos) return "the name holds a backslash";
    return "";
}
