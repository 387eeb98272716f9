#pragma once
// DebugLogUtil: debug messages and errors that appear only while the game
// runs inside the engine's editor on macOS or Windows (the platforms named
// "OSXEditor" and "WindowsEditor"). Everywhere else, the desktop player and
// phones included, every call does nothing. The platform is read per call.

#include <sstream>
#include <string>
#include <string_view>

class DebugLogUtil {
public:
    DebugLogUtil() = delete;

    static constexpr std::string_view kMacEditor = "OSXEditor";
    static constexpr std::string_view kWindowsEditor = "WindowsEditor";

    static bool IsEditorPlatform();
    static void Log(std::string_view message);
    // Any value with a text form.
    template <class T>
    static void LogError(const T& message) {
        if (!IsEditorPlatform()) return;
        std::ostringstream text;
        text << message;
        WriteError(text.str());
    }

private:
    static void WriteError(const std::string& text);
};
