#pragma once
// File lookups in folders named by code. Symbolic links to folders are
// listed but never entered, so a search stays inside the folder it was given
// and a link loop cannot trap it. Failures of the file system come back as
// errors naming the folder, and are logged.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

class FileSearch {
public:
    // The full path of the first file whose name without extension is
    // `name` (case-sensitive): the folder's own files first, in the order the
    // file system gives, then each subfolder the same way. "" when none.
    static engine::Result<std::string> FindFileByName(std::string_view name, const std::string& directory);

    // Every file matching `pattern` (a file-name pattern with * and ?) in
    // `root` and all folders below it, breadth first. A missing root gives
    // an empty list.
    static engine::Result<std::vector<std::string>> GetFilesRecursive(const std::string& root,
                                                                       std::string_view pattern);

    // Whether a file name matches a pattern of *, ? and plain characters.
    static bool MatchesPattern(std::string_view fileName, std::string_view pattern);
};
