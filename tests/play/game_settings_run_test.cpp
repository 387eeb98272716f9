// The settings file in a whole run: the shipped copy names no server, so the
// channel request the start-up makes goes nowhere, and the privacy button
// opens the shipped address; a copy in the data folder points both
// elsewhere (the channel request reaches our test server, and its
// enciphered answer is applied) and brings the reply key, which no log line
// shows.

#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "platform/phone_activity.h"
#include "play/game_driver.h"
#include "services/rsa_block_decoder.h"
#include "services/server_api_config.h"
#include "services/server_message_models.h"
#include "shell/game_screen_dialog.h"
#include "support/test_server.h"

using namespace engine;

namespace {

using testsupport::TestServer;

// A phone whose install referrer is ready, so the channel request goes out
// five seconds into the run.
class ReferrerReady : public PhoneActivity {
public:
    Result<bool> CallBool(std::string_view) override { return true; }
    Result<std::string> CallString(std::string_view) override { return std::string("utm_source=test"); }
    Result<void> Call(std::string_view) override { return {}; }
};

class GameSettingsRun : public playtest::GameDriver {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        PhoneActivity::SetCurrent(std::make_shared<ReferrerReady>());
    }
    void TearDown() override {
        // Class-wide: a later test must not find this one's server.
        ServerApiConfig::SetBaseAddress("");
        ServerMessageModels::RESPONSE_DATA_KEY.clear();
        GameDriver::TearDown();
    }

    // Starts from the splash and lets the channel request go out.
    void StartAndAskForTheChannel() {
        StartFromSplash();
        FramesUntil([] { return UserDataContainer::GetInstance()->m_channelData.m_channelCheckMark; }, 600);
    }

    // Opens the privacy dialog from the hub and presses its policy button.
    std::string PolicyOpened(const std::string& shot) {
        Application::OpenUrl("https://before.example/");
        GameScreenDialog* hub = GameScreenDialog::GetInstance();
        EXPECT_NE(hub, nullptr);
        if (!hub) return {};
        hub->ShowPrivacyDialog();
        Step(20);
        SaveScreenshot(shot);
        TapPath("MainCanvas/MainDialogs/privacy/card/policy");
        return Application::LastOpenedUrl();
    }
};

TEST_F(GameSettingsRun, ShippedSettingsSendNothingAndOpenTheShippedPrivacyAddress) {
    RsaBlockDecoder::ClearPublicKey();
    StartAndAskForTheChannel();
    EXPECT_TRUE(RsaBlockDecoder::HasPublicKey());
    const char* notSent = "[HttpConnector] Message 9 was not sent: no server address is set.";
    EXPECT_TRUE(FramesUntil([&] { return log_.Has(LogLevel::Info, notSent); }, 60));
    EXPECT_EQ(ServerMessageModels::RESPONSE_DATA_KEY, "");
    EXPECT_EQ(log_.Count(LogLevel::Warning, "[GameSettings]") + log_.Count(LogLevel::Error, "[GameSettings]"), 0);
    EXPECT_EQ(PolicyOpened("settings_privacy_shipped"), "https://dovikshome.example/privacy");
}

TEST_F(GameSettingsRun, DataFolderCopyPointsTheRunElsewhereAndKeepsTheKeyOutOfTheLog) {
    TestServer server;
    server.SetPayload("getUserChannel", {{"isAdUser", true}});
    data_.Write("settings.json", R"({"server": {"baseAddress": ")" + server.BaseAddress() + R"(", "replyKey": ")" +
                                     std::string(TestServer::kKey) +
                                     R"("}, "privacy": {"policyUrl": "https://tester.example/p"}})");
    StartAndAskForTheChannel();
    EXPECT_EQ(ServerMessageModels::RESPONSE_DATA_KEY, TestServer::kKey);
    EXPECT_TRUE(FramesUntil([] { return UserDataContainer::GetInstance()->m_channelData.m_isAdsUser; }))
        << "the server's answer was not applied";
    std::vector<TestServer::Seen> seen = server.Requests();
    bool asked = false;
    for (const TestServer::Seen& request : seen) asked = asked || request.path == "/api/getUserChannel";
    EXPECT_TRUE(asked);
    EXPECT_EQ(PolicyOpened("settings_privacy_data_copy"), "https://tester.example/p");
    for (const LogEntry& entry : log_.Entries())
        EXPECT_EQ(entry.text.find(TestServer::kKey), std::string::npos) << entry.text;
}

}  // namespace
