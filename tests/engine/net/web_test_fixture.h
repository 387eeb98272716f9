#pragma once
// Shared set-up for the web request tests: a local server, a log capture, a
// fresh dispatcher and worker per test, and the frame-loop style pump.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/net/test_http_server.h"
#include "engine/net/web_request.h"

namespace engine::test {

inline std::string FileUrl(const std::string& path) { return "file://" + path; }

class WebTestFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Loopback only: a proxy from the environment must not see test traffic.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            ::unsetenv(name);
        }
    }

    void SetUp() override {
        MainThreadDispatcher::Reset();
        ASSERT_TRUE(server_.Listening());
        sinkId_ = Log::AddSink([this](const LogEntry& entry) {
            std::lock_guard lock(logMutex_);
            log_.push_back(entry);
        });
    }

    void TearDown() override {
        // A reader stuck on a pipe is let go, so a regression fails the test
        // rather than hanging the shutdown below.
        for (const auto& path : fifos_) {
            int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        WebRequest::Shutdown();
        MainThreadDispatcher::Reset();
        Log::RemoveSink(sinkId_);
        for (const auto& path : tempFiles_) std::filesystem::remove(path);
    }

    // Pumps like the frame loop until the request ends; false on time-out.
    // The limit only ends a hung request: a cap-sized download under
    // ThreadSanitizer takes seconds.
    static bool PumpUntilDone(const WebRequest& request, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        return PumpUntil([&] { return request.IsDone(); }, limit);
    }

    template <class Predicate>
    static bool PumpUntil(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            MainThreadDispatcher::RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::vector<std::string> Warnings() {
        std::lock_guard lock(logMutex_);
        std::vector<std::string> lines;
        for (const auto& entry : log_) {
            if (entry.level == LogLevel::Warning) lines.push_back(entry.text);
        }
        return lines;
    }

public:
    // A temp file removed again after the test.
    std::string TempFile(const std::string& name, const std::string& contents) {
        auto path = std::filesystem::temp_directory_path() /
                    (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(tempFiles_.size()));
        std::ofstream(path, std::ios::binary) << contents;
        tempFiles_.push_back(path);
        return path.string();
    }

    // Temp things in place of a plain file, removed like TempFile's.
    std::string Fifo() {
        auto path = Replaced(TempFile("web-fifo", ""));
        if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path;
        fifos_.push_back(path);
        return path;
    }
    std::string Link(const std::string& target) {
        auto path = Replaced(TempFile("web-link", ""));
        std::filesystem::create_symlink(target, path);
        return path;
    }
    std::string Folder() {
        auto path = Replaced(TempFile("web-folder", ""));
        std::filesystem::create_directory(path);
        return path;
    }
    // A file of `bytes` zeros that takes no room on the disk.
    std::string Sparse(std::uintmax_t bytes) {
        auto path = TempFile("web-sparse", "");
        std::filesystem::resize_file(path, bytes);
        return path;
    }

protected:
    TestHttpServer server_;

private:
    static std::string Replaced(std::string path) {
        std::filesystem::remove(path);
        return path;
    }

    int sinkId_ = 0;
    std::mutex logMutex_;
    std::vector<LogEntry> log_;
    std::vector<std::filesystem::path> tempFiles_;
    std::vector<std::string> fifos_;
};

}  // namespace engine::test
