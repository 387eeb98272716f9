#pragma once
// Engine log: info, warning and error lines to stderr, with sinks that tests
// (and tools) can attach to read the exact level and text of every line.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Sinks are called in the order added; the returned id removes one again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // stderr output can be silenced (tests keep their own sink).
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
};

}  // namespace engine
