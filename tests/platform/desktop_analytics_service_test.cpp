// The desktop analytics stand-in: its check ends on a thread of its own with
// the scripted status, and its event file stays readable and bounded.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/desktop_analytics_service.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace {

using std::chrono::milliseconds;

// Runs the analytics service with its real thread and a real file, and reads back what comes out.
// The check tests script a status and a delay, then wait on a future or destroy the service early.
// The log tests send events and look at two records of them: the list in memory, which keeps them
// all, and the file of JSON lines, which is held to a limit and may fail to open.
class DesktopAnalyticsTest : public testsupport::EngineTest {
protected:
    // Each line must be a whole JSON document: parse throws on a broken or empty one, and the test
    // fails. A file that cannot be opened gives an empty list.
    std::vector<nlohmann::json> ReadLines(const std::string& path) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    testsupport::TempFolder folder_;
};

class CheckStatuses : public DesktopAnalyticsTest, public testing::WithParamInterface<AnalyticsStatus> {};

TEST_P(CheckStatuses, TheCheckEndsOffTheCallingThreadWithTheScriptedStatus) {
    DesktopAnalyticsService service;
    service.ScriptCheck(GetParam(), milliseconds(5));
    std::promise<std::pair<AnalyticsStatus, std::thread::id>> ended;
    // Runs on the service's thread. A promise takes one value, so a second call would throw there.
    service.CheckDependencies([&](AnalyticsStatus status) { ended.set_value({status, std::this_thread::get_id()}); });
    // The future may be taken after the check has started: the promise keeps a value that was set
    // first.
    auto future = ended.get_future();
    // A check that never ends fails here after ten seconds instead of blocking in get().
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto [status, thread] = future.get();
    EXPECT_EQ(status, GetParam());
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(service.CheckCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, CheckStatuses,
                         testing::Values(AnalyticsStatus::Available, AnalyticsStatus::Missing,
                                         AnalyticsStatus::Disabled, AnalyticsStatus::Failed));

TEST_F(DesktopAnalyticsTest, AServiceGoneBeforeItsCheckEndsNeverCallsBack) {
    // Outlives the service in the block below, and is atomic because a callback would come from
    // another thread.
    std::atomic<int> calls = 0;
    {
        DesktopAnalyticsService service;
        // Far longer than the test takes, so the check is still waiting when the block ends and
        // destroys the service.
        service.ScriptCheck(AnalyticsStatus::Available, std::chrono::seconds(30));
        service.CheckDependencies([&](AnalyticsStatus) { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(DesktopAnalyticsTest, EventsAreKeptInOrderAndWrittenAsJsonLines) {
    const std::string path = folder_.Path() + "/analytics.jsonl";
    DesktopAnalyticsService service;
    service.SetLogFile(path);
    service.LogEvent("loadSource_complete");
    service.LogEvent("buy_coins", "row", "3");
    // This name needs JSON escapes; the next holds the byte 0xff, which is not valid anywhere in
    // UTF-8.
    service.LogEvent("quote\"and\\slash");
    service.LogEvent("bad\xff utf8");

    // Memory keeps the names as given, bad byte included; the repair is made for the file alone.
    EXPECT_EQ(service.Logged(), (std::vector<AnalyticsRecord>{{"loadSource_complete", "", ""},
                                                              {"buy_coins", "row", "3"},
                                                              {"quote\"and\\slash", "", ""},
                                                              {"bad\xff utf8", "", ""}}));
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "loadSource_complete");
    // Without a parameter the key is left out, not written as an empty object.
    EXPECT_FALSE(lines[0].contains("params"));
    EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"row", "3"}}));
    EXPECT_EQ(lines[2]["name"], "quote\"and\\slash");
    // EF BF BD is U+FFFD, the replacement character: the one bad byte becomes one mark and the
    // rest of the name survives.
    EXPECT_EQ(lines[3]["name"], "bad\xef\xbf\xbd utf8");
    EXPECT_TRUE(lines[3]["time_ms"].is_number_integer());
}

TEST_F(DesktopAnalyticsTest, TheFileStaysWithinItsLimitKeepingOneOlderPart) {
    const std::string path = folder_.Path() + "/analytics.jsonl";
    constexpr std::uintmax_t kLimit = 300;
    DesktopAnalyticsService service;
    service.SetLogFile(path, kLimit);
    // Even {"name":"event_0"} takes 18 bytes plus a line break. Forty such lines pass 600 bytes,
    // the room of both parts together, so the earliest events must be lost.
    for (int i = 0; i < 40; ++i) service.LogEvent("event_" + std::to_string(i));

    EXPECT_LE(std::filesystem::file_size(path), kLimit);
    ASSERT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_LE(std::filesystem::file_size(path + ".1"), kLimit);
    const auto current = ReadLines(path);
    const auto older = ReadLines(path + ".1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["name"], "event_39");
    // The two parts are the latest events, one after the other.
    const int firstOlder = std::stoi(older.front()["name"].get<std::string>().substr(6));
    // If the older part began at event_30 and the parts held 4 and 6 lines, 30 + 10 would give 40.
    // A gap or a repeated event would change the sum.
    EXPECT_EQ(firstOlder + int(older.size() + current.size()), 40);
    EXPECT_EQ(service.Logged().size(), 40u);
}

TEST_F(DesktopAnalyticsTest, AnUnwritableFileWarnsOnceAndKeepsTheEventsInMemory) {
    DesktopAnalyticsService service;
    // The folders on this path do not exist, so each append fails; two failures may give one
    // warning.
    service.SetLogFile(folder_.Path() + "/missing/folder/analytics.jsonl");
    service.LogEvent("a");
    service.LogEvent("b");
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "could not append"), 1);
    EXPECT_EQ(service.LoggedNames(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
