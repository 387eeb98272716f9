// Debug messages appear only in the macOS and Windows editors.

#include "engine/app/application.h"
#include "foundation/debug_log_util.h"
#include "support/engine_fixture.h"

using engine::LogLevel;

namespace {

class DebugLogUtilTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Application::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(DebugLogUtilTest, EditorsWriteOneEntryEachAndEveryOtherPlatformNothing) {
    struct Case {
        const char* platform;
        bool writes;
    };
    const Case cases[] = {{"OSXEditor", true}, {"WindowsEditor", true}, {"LinuxEditor", false},
                          {"Android", false},  {"Linux", false}};
    for (const auto& c : cases) {
        log_.Clear();
        engine::Application::SetPlatformName(c.platform);
        DebugLogUtil::Log("level loaded");
        DebugLogUtil::LogError(42);
        EXPECT_EQ(log_.Count(LogLevel::Info, {"level loaded"}), c.writes ? 1 : 0) << c.platform;
        EXPECT_EQ(log_.Count(LogLevel::Error, {"42"}), c.writes ? 1 : 0) << c.platform;
        EXPECT_EQ(log_.Entries().size(), c.writes ? 2u : 0u) << c.platform;
    }
}

}  // namespace
