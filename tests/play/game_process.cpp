/*
 * Spawns the game with its output redirected, then follows it through one process id, which is
 * positive only while a child is still to be reaped. Waiting and killing both reap the child and
 * reset the id to -1, so later calls, the destructor's included, find nothing to signal.
 */
#include "play/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace playtest {

GameProcess::GameProcess(const std::string& dataDir, const std::vector<std::string>& args) {
    static std::atomic<int> started{0};
    // The log lies beside the data folder, not in it: the first game on "/tmp/d" logs to
    // "/tmp/d.1.log".
    logPath_ = dataDir + "." + std::to_string(++started) + ".log";
    std::vector<std::string> all = {DOVIK_GAME_PROGRAM, "--headless", "--data-dir", dataDir};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `all`, which must not change before the spawn.
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
}

GameProcess::~GameProcess() {
    Kill();
    ::unlink(logPath_.c_str());
}

std::optional<int> GameProcess::WaitForExit(std::chrono::seconds limit) {
    int status = 0;
    bool ended = WaitFor([&] { return pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
    if (!ended) {
        Kill();
        return std::nullopt;
    }
    if (pid_ <= 0) return std::nullopt;
    // waitpid has reaped the child, so the system may give its id to another process.
    pid_ = -1;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

void GameProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void GameProcess::Terminate() { Send(SIGTERM); }

void GameProcess::Send(int signal) {
    // kill() with -1 would signal every process it may reach.
    if (pid_ > 0) ::kill(pid_, signal);
}

std::string GameProcess::Log() const {
    std::ifstream in(logPath_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so even a zero limit tests it once.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace playtest
