#pragma once
// PlatformInfoUtil: where the streaming-assets folder is. On the desktop it
// is the engine's streaming-assets folder as a file: address, so the web
// requests that read from it work unchanged. Declared here with the one
// call the game data needs; the application shell builds out the rest.

#include <string>

class PlatformInfoUtil {
public:
    // A base to which a file name is appended directly (ends with '/').
    static std::string GetStreamingAssetsPath();
};
