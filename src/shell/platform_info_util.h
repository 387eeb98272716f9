#pragma once
// PlatformInfoUtil: where the streaming-assets folder is, as a base for web
// requests. On the desktop it is the engine's streaming-assets folder as a
// file: address; the phone and editor forms hang off the assets root.

#include <string>

class PlatformInfoUtil {
public:
    // A base to which a file name is appended directly (ends with '/'), or
    // empty on a platform without one, so loaders ask for the bare name.
    static std::string GetStreamingAssetsPath();
};
