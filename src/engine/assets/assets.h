#pragma once
// Read-only game data addressed by resource path relative to the assets
// root, e.g. "databin/DailyItem". The extension may be left off: the exact
// path is tried first, then .csv, .txt, .json, .xml and .bytes.
// A missing or unreadable asset fails with the reason and logs nothing;
// only a path that tries to leave the assets root is logged here.

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

class Assets {
public:
    // The file's text, without a leading UTF-8 byte order mark.
    static Result<std::string> LoadText(std::string_view resourcePath);
    // The file's bytes, untouched.
    static Result<std::string> LoadBytes(std::string_view resourcePath);
    // The file the resource path resolves to on disk, for loaders that open
    // files themselves (fonts, sounds, images). Memory assets are not files.
    static Result<std::string> FindFile(std::string_view resourcePath);

    // Test data served before the disk, under the same lookup rules.
    static void AddMemoryAsset(std::string resourcePath, std::string contents);
    static void ResetForTesting();
};

}  // namespace engine
