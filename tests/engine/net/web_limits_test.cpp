// The bounds on a web request: a reply of the cap is taken whole, and the
// worker stops soon whatever a transfer is doing. Replies over the cap and
// local files that are no plain file are among the failure cases.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <future>

#include "engine/net/web_test_fixture.h"
#include "engine/net/web_worker.h"
#include "support/file_lease.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;
using State = AsyncOperation::State;
using namespace std::chrono_literals;

// Far above WebWorker::kStopWait: reaching it means the worker hung.
constexpr auto kHangLimit = 20s;

using WebLimitsTest = WebTestFixture;

TEST_F(WebLimitsTest, ReplyOfExactlyTheCapIsTaken) {
    auto web = WebRequest::Get(server_.Url("/binary"));
    auto file = WebRequest::Get(FileUrl(TempFile("web-ten", "0123456789")));
    web->SetMaxBytes(512).Send();
    file->SetMaxBytes(10).Send();

    ASSERT_TRUE(PumpUntil([&] { return web->IsDone() && file->IsDone(); }));
    EXPECT_EQ(web->GetState(), State::Succeeded) << web->Error();
    EXPECT_EQ(web->Bytes().size(), 512u);
    EXPECT_EQ(file->GetState(), State::Succeeded) << file->Error();
    EXPECT_EQ(file->Text(), "0123456789");
    EXPECT_EQ(WebRequest::Get("http://127.0.0.1/")->MaxBytes(), WebRequest::kDefaultMaxBytes);
}

TEST_F(WebLimitsTest, ZeroCapIsRefusedAndTheDefaultKept) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->SetMaxBytes(0);
    EXPECT_EQ(request->MaxBytes(), WebRequest::kDefaultMaxBytes);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], HasSubstr("SetMaxBytes"));
}

// Shutdown on its own thread, so a hang fails the test instead of blocking it.
bool ShutdownEnds(std::future<void>& shutdown) {
    shutdown = std::async(std::launch::async, [] { WebRequest::Shutdown(); });
    return shutdown.wait_for(kHangLimit) == std::future_status::ready;
}

TEST_F(WebLimitsTest, ShutdownStopsALongFileRead) {
    // A gigabyte is read in pieces; the stop must come between them.
    constexpr std::uint64_t kSize = 1ull << 30;
    auto request = WebRequest::Get(FileUrl(Sparse(kSize)));
    request->SetMaxBytes(kSize).Send();
    ASSERT_TRUE(PumpUntil([&] { return request->Progress() > 0.0f || request->IsDone(); }));
    ASSERT_FALSE(request->IsDone());

    std::future<void> shutdown;
    ASSERT_TRUE(ShutdownEnds(shutdown));
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->GetState(), State::Aborted);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(WebLimitsTest, ShutdownLeavesAWorkerStuckInTheSystemBehind) {
    const std::string path = TempFile("web-leased", "x");
    testsupport::FileLease lease(path);
    if (!lease.Held()) GTEST_SKIP() << "file leases are not available here";
    auto request = WebRequest::Get(FileUrl(path));
    request->Send();
    ASSERT_TRUE(lease.WaitForBlockedOpen());

    std::future<void> shutdown;
    const bool ended = ShutdownEnds(shutdown);
    lease.Release();  // lets the worker go in any case
    ASSERT_TRUE(ended) << "Shutdown waited on the stuck worker";
    EXPECT_FALSE(WebWorker::IsRunning());
    auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("did not stop"));

    // The worker left behind still ends the request once it is free.
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->GetState(), State::Aborted);
}

}  // namespace
}  // namespace engine::test
