// The settings file in a whole run: the shipped copy names no server, so the
// channel request the start-up makes goes nowhere, and the privacy button
// opens the shipped address; a copy in the data folder points both
// elsewhere and brings the reply key, which no log line shows.

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "platform/phone_activity.h"
#include "play/game_driver.h"
#include "services/network_manager.h"
#include "services/rsa_block_decoder.h"
#include "services/server_api_config.h"
#include "services/server_message_models.h"
#include "shell/game_screen_dialog.h"

using namespace engine;

namespace {

constexpr const char* kKey = "Zq8Rw3Lk9Pm2Xv7N";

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
        NetworkManager::ResetForTesting();
        PhoneActivity::SetCurrent(std::make_shared<ReferrerReady>());
    }
    void TearDown() override {
        // Class-wide: a later test must not find this one's server.
        ServerApiConfig::SetBaseAddress("");
        ServerMessageModels::RESPONSE_DATA_KEY.clear();
        GameDriver::TearDown();
    }

    // Starts from the splash and waits for the channel request.
    NetworkManager::SentPost StartAndPost() {
        StartFromSplash();
        EXPECT_TRUE(FramesUntil([] { return !NetworkManager::Sent().empty(); }, 600)) << "no channel request";
        return NetworkManager::Sent().empty() ? NetworkManager::SentPost{} : NetworkManager::Sent()[0];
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
    NetworkManager::SentPost post = StartAndPost();
    EXPECT_TRUE(RsaBlockDecoder::HasPublicKey());
    EXPECT_EQ(post.address, "getUserChannel");
    EXPECT_TRUE(log_.Has(LogLevel::Info, "No server address is configured; message 9 was not sent."));
    EXPECT_EQ(ServerMessageModels::RESPONSE_DATA_KEY, "");
    EXPECT_EQ(log_.Count(LogLevel::Warning, "[GameSettings]") + log_.Count(LogLevel::Error, "[GameSettings]"), 0);
    EXPECT_EQ(PolicyOpened("settings_privacy_shipped"), "https://dovikshome.example/privacy");
}

TEST_F(GameSettingsRun, DataFolderCopyPointsTheRunElsewhereAndKeepsTheKeyOutOfTheLog) {
    data_.Write("settings.json", R"({"server": {"baseAddress": "http://127.0.0.1:9/api/", "replyKey": ")" +
                                     std::string(kKey) +
                                     R"("}, "privacy": {"policyUrl": "https://tester.example/p"}})");
    NetworkManager::SentPost post = StartAndPost();
    EXPECT_EQ(post.address, "http://127.0.0.1:9/api/getUserChannel");
    EXPECT_EQ(ServerMessageModels::RESPONSE_DATA_KEY, kKey);
    EXPECT_EQ(PolicyOpened("settings_privacy_data_copy"), "https://tester.example/p");
    for (const LogEntry& entry : log_.Entries())
        EXPECT_EQ(entry.text.find(kKey), std::string::npos) << entry.text;
}

}  // namespace
