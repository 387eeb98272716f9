// The way out of the frame loop: however the run ends (a quit asked for,
// the frame budget of a headless run, a quit signal), the components hear the pause
// notice before the quit notice, as a phone sends an app to the background
// before it ends it; and what the quit notice saves is on the disk before
// the web worker is stopped, however long stopping it takes.

#include "engine/app/runner.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/net/web_request.h"
#include "engine/prefs/preference_store.h"
#include "support/engine_fixture.h"
#include "support/file_lease.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

class QuitSaver : public Component {
    ENGINE_COMPONENT(QuitSaver)

protected:
    void OnApplicationQuit() override { PreferenceStore::SetString("said", "goodbye"); }
};

class RunnerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Paths::SetPersistentDataPath(data_.Path());
        PreferenceStore::ResetForTesting();
    }
    // A run ends paused; the next starts in the foreground.
    void TearDown() override {
        Application::Reset();
        PreferenceStore::ResetForTesting();
        EngineTest::TearDown();
    }

    testsupport::TempFolder data_;
};

std::vector<std::string> g_notices;

class NoticeRecorder : public Component {
    ENGINE_COMPONENT(NoticeRecorder)

public:
    int quitAtFrame = -1;
    int quitSignal = 0;  // else the quit is asked for

protected:
    void Update() override {
        if (++frames_ != quitAtFrame) return;
        if (quitSignal) ::raise(quitSignal);
        else Application::Quit();
    }
    void OnApplicationPause(bool paused) override { g_notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { g_notices.push_back("quit"); }
    void OnDestroy() override { g_notices.push_back("destroy"); }

private:
    int frames_ = 0;
};

struct RunEnd {
    const char* name;
    int64_t frameBudget;
    int quitAtFrame;
    int quitSignal = 0;
};

void PrintTo(const RunEnd& c, std::ostream* out) { *out << c.name; }

class RunEndTest : public RunnerTest, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(RunEndTest, EndingARunPausesBeforeItQuits) {
    g_notices.clear();
    RunOptions options;
    options.headless = true;
    options.frames = GetParam().frameBudget;
    const RunEnd end = GetParam();
    int code = Runner::Run(options, [end] {
        auto* recorder = GameObject::Create("recorder")->AddComponent<NoticeRecorder>();
        recorder->quitAtFrame = end.quitAtFrame;
        recorder->quitSignal = end.quitSignal;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(g_notices, (std::vector<std::string>{"pause", "quit", "destroy"}));
}

INSTANTIATE_TEST_SUITE_P(Runner, RunEndTest,
                         ::testing::Values(RunEnd{"QuitAskedFor", -1, 3}, RunEnd{"FrameBudgetSpent", 5, -1},
                                           // Ctrl-C, a closed terminal, the session's end
                                           RunEnd{"Interrupted", -1, 3, SIGINT}, RunEnd{"HungUp", -1, 3, SIGHUP},
                                           RunEnd{"Terminated", -1, 3, SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerTest, QuitSavesReachTheDiskBeforeTheWebWorkerIsStopped) {
    data_.Write("stuck.bin", "x");
    testsupport::FileLease lease(data_ / "stuck.bin");
    if (!lease.Held()) GTEST_SKIP() << "file leases are not available here";

    // What is on the disk when the worker is given up on.
    std::string savedWhenStopped = "(the worker stopped in time)";
    int sink = Log::AddSink([&](const LogEntry& entry) {
        if (entry.text.find("web worker did not stop") != std::string::npos) {
            savedWhenStopped = data_.Read(std::string(PreferenceStore::kFileName));
        }
    });
    std::shared_ptr<WebRequest> stuck;
    RunOptions options;
    options.headless = true;
    options.frames = 2;
    const int code = Runner::Run(options, [&] {
        GameObject::Create("saver")->AddComponent<QuitSaver>();
        stuck = WebRequest::Get("file://" + data_ / "stuck.bin");
        stuck->Send();
        ASSERT_TRUE(lease.WaitForBlockedOpen());
    });
    lease.Release();
    Log::RemoveSink(sink);

    EXPECT_EQ(code, 0);
    EXPECT_NE(savedWhenStopped.find("goodbye"), std::string::npos) << savedWhenStopped;
    // The worker left behind ends the request once it is free.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stuck->IsDone() && std::chrono::steady_clock::now() < deadline) {
        MainThreadDispatcher::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(stuck->IsDone());
}

}  // namespace
