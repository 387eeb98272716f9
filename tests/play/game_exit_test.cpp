// The game binary on a streaming-assets folder whose image archive is a
// named pipe: the read is refused at once, and the game still ends and
// writes its preferences rather than waiting on the pipe for ever.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr auto kHangLimit = std::chrono::seconds(60);

// Mirrors the folder `from` in `to` by links, except `leftOut` (a path
// below it), which the test fills.
void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& leftOut) {
    fs::create_directories(to);
    const fs::path first = *leftOut.begin();
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name != first) {
            fs::create_symlink(entry.path(), to / name);
        } else if (leftOut != first) {
            LinkAllBut(entry.path(), to / name, leftOut.lexically_relative(first));
        }
    }
}

// Runs the game binary; -1 if it did not end within kHangLimit (then killed).
int RunGame(const std::vector<std::string>& args, const std::string& logPath) {
    std::vector<char*> argv;
    std::string program = std::string(DOVIK_TEST_OUTPUT_DIR) + "/dovik";
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -2;

    const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameExit, ArchiveThatIsANamedPipeIsRefusedAndTheGameStillEndsAndSaves) {
    testsupport::TempFolder assets, data, logs;
    const fs::path archive = fs::path("StreamingAssets") / "res.bin";
    LinkAllBut(DOVIK_ASSETS_DIR, assets.Path(), archive);
    const std::string pipe = (fs::path(assets.Path()) / archive).string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    const std::string log = logs / "game.log";
    const int code = RunGame({"--headless", "--frames", "120", "--data-dir", data.Path(), "--assets-dir", assets.Path()},
                             log);
    const std::string output = ReadAll(log);
    ASSERT_NE(code, -1) << "the game hung at exit:\n" << output;
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find(pipe + " is not a regular file"), std::string::npos) << output;
    EXPECT_TRUE(fs::is_regular_file(data / "prefs.json")) << output;
}

}  // namespace
