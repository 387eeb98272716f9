// The event front: blanks out, then each sink behind its switch.

#include <string>
#include <vector>

#include "analytics_front_fixture.h"
#include "services/server_event_manager.h"

namespace {

using servicestest::AnalyticsFrontTest;
using Names = std::vector<std::string>;

struct NameCase {
    std::string sent;
    std::string forwarded;
};

class FrontNames : public AnalyticsFrontTest, public testing::WithParamInterface<NameCase> {};

TEST_P(FrontNames, OnlySpaceCharactersAreRemovedBeforeBothSinks) {
    BuildFront();
    ASSERT_TRUE(BothReady());
    AnalysisEventManager::Send(GetParam().sent);
    // The whole list is compared, so a name logged twice would fail too. For the row of three
    // spaces the expected value is a list holding one empty name, not an empty list: a name that
    // shrinks to nothing is still forwarded.
    EXPECT_EQ(analytics_->LoggedNames(), Names{GetParam().forwarded});
    EXPECT_EQ(social_->AppEvents(), Names{GetParam().forwarded});
}

INSTANTIATE_TEST_SUITE_P(Cases, FrontNames,
                         testing::Values(NameCase{"Level 05 done ", "Level05done"},
                                         NameCase{" click_startGame", "click_startGame"},
                                         NameCase{"tab\tkept \t", "tab\tkept\t"},
                                         NameCase{"line\nbreak kept", "line\nbreakkept"},
                                         // A no-break space is not code 32.
                                         NameCase{"no\xc2\xa0" "break", "no\xc2\xa0" "break"},
                                         NameCase{"   ", ""}));

struct SwitchCase {
    bool social;
    bool analytics;
};

class FrontSwitches : public AnalyticsFrontTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(FrontSwitches, EachSwitchSkipsOnlyItsOwnSink) {
    std::vector<std::pair<std::string, int>> lines;
    // The watcher is set before the front is built, so the single expected line also shows that
    // building the front and waiting for readiness write nothing through LogInstance.
    LogInstance::SetWatcher([&](std::string_view text, int level) { lines.emplace_back(text, level); });
    BuildFront();
    ASSERT_TRUE(BothReady());
    front_->InitializeEvent(GetParam().social, GetParam().analytics, true);
    // The lambda holds a reference to the local list, so it is taken off before that list goes out
    // of scope.
    LogInstance::SetWatcher(nullptr);
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, int>>{{"EventManager::InitializeEvent start", 1}}));

    AnalysisEventManager::Send("SpinWheel");
    EXPECT_EQ(analytics_->LoggedNames(), GetParam().analytics ? Names{"SpinWheel"} : Names{});
    EXPECT_EQ(social_->AppEvents(), GetParam().social ? Names{"SpinWheel"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Cases, FrontSwitches,
                         testing::Values(SwitchCase{true, true}, SwitchCase{false, true}, SwitchCase{true, false},
                                         SwitchCase{false, false}));

TEST_F(AnalyticsFrontTest, TheFirstFrontCreatedStaysTheOneSendersReach) {
    BuildFront();
    ASSERT_TRUE(BothReady());
    AnalysisEventManager* second = engine::GameObject::Create("late")->AddComponent<AnalysisEventManager>();
    // The second front has its switches off and the first keeps its defaults. Had the late one
    // taken over, the name below would reach neither sink; its arrival at both also shows that a
    // front forwards to both without any InitializeEvent call.
    second->InitializeEvent(false, false, false);
    EXPECT_EQ(AnalysisEventManager::GetInstance(), front_);
    AnalysisEventManager::Send("HighUser");
    EXPECT_EQ(analytics_->LoggedNames(), Names{"HighUser"});
    EXPECT_EQ(social_->AppEvents(), Names{"HighUser"});
}

TEST_F(AnalyticsFrontTest, SendingWithoutAFrontIsQuietlyNothing) {
    AnalysisEventManager::Send("User_1");
    EXPECT_TRUE(analytics_->LoggedNames().empty());
    EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(AnalyticsFrontTest, TheSecondFrontForwardsToBothSinksWhateverTheSwitches) {
    BuildFront();
    ASSERT_TRUE(BothReady());
    // With these switches off AnalysisEventManager forwards nothing, so both records below can
    // only come from the server manager, which removes spaces as well but does not ask the front's
    // switches.
    front_->InitializeEvent(false, false, false);
    ServerEventManager* server = engine::GameObject::Create("server")->AddComponent<ServerEventManager>();
    EXPECT_EQ(ServerEventManager::GetInstance(), server);
    server->SendEvent("Reward Video Show");
    EXPECT_EQ(analytics_->LoggedNames(), Names{"RewardVideoShow"});
    EXPECT_EQ(social_->AppEvents(), Names{"RewardVideoShow"});
}

}  // namespace
