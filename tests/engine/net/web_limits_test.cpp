// The bounds on a web request: what it takes in, what it refuses to read,
// and how soon the worker stops whatever a transfer is doing.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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
// What the loopback socket buffers may hold beyond what curl took in.
constexpr long long kSocketSlack = 32ll * 1024 * 1024;

class WebLimitsTest : public WebTestFixture {
public:
    std::string Fifo() {
        auto path = TempFile("web-fifo", "");
        std::filesystem::remove(path);
        if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path;
        fifos_.push_back(path);
        return path;
    }

    std::string Link(const std::string& target) {
        auto path = TempFile("web-link", "");
        std::filesystem::remove(path);
        std::filesystem::create_symlink(target, path);
        return path;
    }

    std::string Folder() {
        auto path = TempFile("web-folder", "");
        std::filesystem::remove(path);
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
    void TearDown() override {
        // A reader stuck on a pipe is let go, so a regression fails the test
        // rather than hanging the shutdown below.
        for (const auto& path : fifos_) {
            int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        WebTestFixture::TearDown();
    }

private:
    std::vector<std::string> fifos_;
};

// Every way a reply is too much or a local address is not a file to read:
// Failed, never Succeeded, with a reason, one warning, no body kept.
struct RefusalCase {
    const char* name;
    std::function<std::string(WebLimitsTest&, TestHttpServer&)> url;
    std::uint64_t maxBytes;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class WebRefusalTest : public WebLimitsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WebRefusalTest, EndsFailedWithReasonAndWarning) {
    const RefusalCase& c = GetParam();
    const std::string url = c.url(*this, server_);
    auto request = WebRequest::Get(url);
    request->SetMaxBytes(c.maxBytes).Send();

    ASSERT_TRUE(PumpUntilDone(*request)) << "the request did not end";
    EXPECT_EQ(request->GetState(), State::Failed);
    EXPECT_THAT(request->Error(), HasSubstr(url));
    EXPECT_THAT(request->Error(), HasSubstr(c.reason));
    EXPECT_TRUE(request->Bytes().empty());
    EXPECT_LT(server_.BytesStreamed(), static_cast<long long>(c.maxBytes) + kSocketSlack);
    auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    WebRequest, WebRefusalTest,
    ::testing::Values(
        RefusalCase{"EndlessBody", [](WebLimitsTest&, TestHttpServer& s) { return s.Url("/endless"); },
                    1024 * 1024, "larger than the limit of 1048576 bytes"},
        RefusalCase{"EndlessBodyUnderTheDefaultCap",
                    [](WebLimitsTest&, TestHttpServer& s) { return s.Url("/endless"); },
                    WebRequest::kDefaultMaxBytes, "larger than the limit"},
        RefusalCase{"AnnouncedLengthOverTheCap",
                    [](WebLimitsTest&, TestHttpServer& s) { return s.Url("/endless-sized"); }, 1024 * 1024,
                    "larger than the limit of 1048576 bytes"},
        RefusalCase{"EndlessHeaders",
                    [](WebLimitsTest&, TestHttpServer& s) { return s.Url("/endless-headers"); },
                    WebRequest::kDefaultMaxBytes, "headers are larger than the limit"},
        RefusalCase{"OneByteOverTheCap", [](WebLimitsTest&, TestHttpServer& s) { return s.Url("/binary"); },
                    511, "larger than the limit of 511 bytes"},
        RefusalCase{"NamedPipe", [](WebLimitsTest& f, TestHttpServer&) { return FileUrl(f.Fifo()); },
                    WebRequest::kDefaultMaxBytes, "is not a regular file"},
        RefusalCase{"EndlessDevice", [](WebLimitsTest&, TestHttpServer&) { return FileUrl("/dev/zero"); },
                    WebRequest::kDefaultMaxBytes, "/dev/zero is not a regular file"},
        RefusalCase{"LinkToADevice",
                    [](WebLimitsTest& f, TestHttpServer&) { return FileUrl(f.Link("/dev/zero")); },
                    WebRequest::kDefaultMaxBytes, "is not a regular file"},
        RefusalCase{"Folder", [](WebLimitsTest& f, TestHttpServer&) { return FileUrl(f.Folder()); },
                    WebRequest::kDefaultMaxBytes, "is not a regular file"},
        RefusalCase{"FileOverTheCap",
                    [](WebLimitsTest& f, TestHttpServer&) { return FileUrl(f.TempFile("web-big", "0123456789+")); },
                    10, "is 11 bytes, larger than the limit of 10 bytes"},
        RefusalCase{"HugeFile",
                    [](WebLimitsTest& f, TestHttpServer&) { return FileUrl(f.Sparse(1ull << 40)); },
                    WebRequest::kDefaultMaxBytes, "is 1099511627776 bytes, larger than the limit"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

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

TEST_F(WebLimitsTest, ShutdownStopsALongFileReadInsideCurl) {
    // curl reads a file in one go; only its progress report can stop it.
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
