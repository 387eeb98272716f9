#pragma once
// ZipEntryName: whether a name stored in a zip archive may choose a path
// below a folder. One check for every reader and unpacker of archives, so
// they cannot disagree about what is safe.

#include <string>
#include <string_view>

class ZipEntryName {
public:
    // Why the name may not be used ("" when it may): an empty name, a NUL
    // byte, an absolute path or drive letter, a backslash (a separator on
    // other systems), or a "." or ".." component.
    static std::string Refusal(std::string_view name);
    static bool IsSafe(std::string_view name) { return Refusal(name).empty(); }
};
