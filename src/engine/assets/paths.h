#pragma once
// Where things live on disk: the persistent data folder (saves, settings),
// the read-only assets root and its streaming-assets folder. The program
// names itself; the engine has no name of its own.

#include <string>

namespace engine {

class Paths {
public:
    // Names the folder under the user's data folder. Call once at startup.
    static void SetApplicationName(std::string name);
    static std::string ApplicationName();

    // $XDG_DATA_HOME/<app> or ~/.local/share/<app>, unless overridden. The
    // folder is created on first use; a failure is logged and the path is
    // still returned, so the file operation that follows reports it too.
    static std::string PersistentDataPath();
    // For a --data-dir option and for tests; relative paths are made absolute
    // now, so a later change of working folder does not move the data.
    static void SetPersistentDataPath(std::string path);

    // Default: an "assets" folder beside the executable.
    static std::string AssetsRoot();
    static void SetAssetsRoot(std::string path);
    // Default: <assets root>/StreamingAssets, following the assets root.
    static std::string StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // The folder holding the running executable (from /proc/self/exe).
    static std::string ExecutableFolder();

    // "file://" + the absolute path, with every byte outside the unreserved
    // set and '/' percent-encoded.
    static std::string ToFileUrl(const std::string& path);

    // Back to the defaults (the application name included).
    static void ResetForTesting();
};

}  // namespace engine
