// The device language: the engine's language name off Android, the phone's
// locale and its label rule on Android.

#include "engine/app/application.h"
#include "foundation/device_locale_util.h"
#include "support/engine_fixture.h"

using engine::LogLevel;
using Locale = DeviceLocaleUtil::AndroidLocale;

namespace {

class DeviceLocaleUtilTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Application::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(DeviceLocaleUtilTest, OffAndroidTheEnginesLanguageNameIsUsed) {
    engine::Application::SetSystemLanguageCode("ko");
    DeviceLocaleUtil::SetAndroidLocaleSource([] { return Locale{"zh-Hans", "zh", "CN", "Chinese"}; });
    EXPECT_EQ(DeviceLocaleUtil::GetSystemLanguageName(), "Korean");
    EXPECT_EQ(DeviceLocaleUtil::GetLanguageLabel(), "Korean");
}

TEST_F(DeviceLocaleUtilTest, OnAndroidThePhonesLocaleIsAsked) {
    engine::Application::SetPlatformName("Android");
    DeviceLocaleUtil::SetAndroidLocaleSource([] { return Locale{"ko-KR", "ko", "KR", "Korean"}; });
    EXPECT_EQ(DeviceLocaleUtil::GetSystemLanguageName(), "Korean");
    EXPECT_TRUE(DeviceLocaleUtil::GetLanguageLabel().starts_with("日文"));
}

TEST_F(DeviceLocaleUtilTest, OnAndroidWithoutASourceItFallsBackAndSaysSo) {
    engine::Application::SetPlatformName("Android");
    engine::Application::SetSystemLanguageCode("en");
    EXPECT_EQ(DeviceLocaleUtil::GetLanguageLabel(), "English");
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "No Android locale source is installed"));
}

TEST(DeviceLocaleLabel, ChineseScriptsJapaneseKoreanAndTheRest) {
    struct Case {
        Locale locale;
        const char* label;
    };
    const Case cases[] = {
        {{"zh-Hans", "zh", "", ""}, "简体中文 zh-Hans"}, {{"zh-Hant", "zh", "", ""}, "繁体中文 zh-Hant"},
        {{"zh-CN", "zh", "CN", ""}, "简体中文 zh-CN"},   {{"zh-TW", "zh", "TW", ""}, "繁体中文 zh-TW"},
        {{"ko-KR", "ko", "KR", ""}, "日文ko-KR"},        {{"ja-JP", "ja", "JP", ""}, "日文ja-JP"},
        {{"en-US", "en", "US", ""}, "非中文 en-US"},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceLocaleUtil::LabelFor(c.locale), c.label);
}

}  // namespace
