#pragma once
// The built game program run as its own process, for tests of what only a
// whole run shows: a kill, a start on a damaged data folder. Its log lines
// (stderr) go to a file; a game still running at the end is killed.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

class GameProcess {
public:
    // Starts `dovik --headless --data-dir <dataDir>` plus `args`. Games
    // on one folder keep logs of their own.
    GameProcess(const std::string& dataDir, const std::vector<std::string>& args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // The exit code once the game ends by itself within `limit`; nothing
    // (and the game killed) when it is still running then, or ended by a signal.
    std::optional<int> WaitForExit(std::chrono::seconds limit);
    // Ends it as a crash or a power cut would: no notice, no saving.
    void Kill();
    // Asks it to quit, as a closing session does.
    void Terminate();
    // Sends it `signal` (a stop, a hang-up...).
    void Send(int signal);
    // Everything it logged so far.
    std::string Log() const;

private:
    pid_t pid_ = -1;
    std::string logPath_;
};

// Polls `done` every few milliseconds for up to `limit`.
bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit);

}  // namespace playtest
