/*
 * Sends log lines to stderr and then to the attached sinks. Info, Warning and Error go through
 * Write, which shares the sink list and the echo flag with the other methods under one mutex.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkSlot {
    int id;
    Log::Sink sink;
};

// Logging may happen on worker threads (web requests, loaders), so the sink
// list and stderr writes are serialised.
std::mutex& Mutex() {
    // Function-local, so the mutex exists on first use even when another file logs during static
    // initialisation.
    static std::mutex m;
    return m;
}
std::vector<SinkSlot>& Sinks() {
    static std::vector<SinkSlot> sinks;
    return sinks;
}
int g_nextSinkId = 1;
bool g_echo = true;

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    std::vector<SinkSlot> sinks;
    {
        std::lock_guard lock(Mutex());
        if (g_echo) {
            // The precision arguments are needed because a string_view need not end in a zero
            // byte.
            std::fprintf(stderr, "[%.*s] %.*s\n", int(LogLevelName(level).size()),
                         LogLevelName(level).data(), int(text.size()), text.data());
        }
        // Copied so the sinks run outside the lock: a sink that logs or removes itself would
        // otherwise lock the same mutex twice. A sink removed meanwhile can still get this entry.
        sinks = Sinks();
    }
    for (auto& slot : sinks) slot.sink(entry);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(Mutex());
    int id = g_nextSinkId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(Mutex());
    auto& sinks = Sinks();
    std::erase_if(sinks, [id](const SinkSlot& s) { return s.id == id; });
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(Mutex());
    g_echo = echo;
}

bool Log::EchoToStderr() {
    std::lock_guard lock(Mutex());
    return g_echo;
}

}  // namespace engine
