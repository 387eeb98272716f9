#include "foundation/device_locale_util.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

DeviceLocaleUtil::LocaleSource& Source() {
    static DeviceLocaleUtil::LocaleSource source;
    static const bool hooked = (engine::World::AddResetHook([] { source = nullptr; }), true);
    (void)hooked;
    return source;
}

bool OnAndroid() { return engine::Application::PlatformName() == "Android"; }

}  // namespace

void DeviceLocaleUtil::SetAndroidLocaleSource(LocaleSource source) { Source() = std::move(source); }

std::optional<DeviceLocaleUtil::AndroidLocale> DeviceLocaleUtil::AndroidLocaleNow() {
    auto& source = Source();
    if (!source) {
        engine::Log::Warning("[DeviceLocaleUtil] No Android locale source is installed; "
                             "using the engine's system language.");
        return std::nullopt;
    }
    return source();
}

std::string DeviceLocaleUtil::GetSystemLanguageName() {
    if (OnAndroid())
        if (auto locale = AndroidLocaleNow()) return locale->displayLanguage;
    return engine::Application::SystemLanguage();
}

std::string DeviceLocaleUtil::LabelFor(const AndroidLocale& locale) {
    const std::string& tag = locale.languageTag;
    if (locale.language == "zh") {
        if (tag == "zh-Hans") return "简体中文 " + tag;
        if (tag == "zh-Hant") return "繁体中文 " + tag;
        return (locale.country == "CN" ? "简体中文 " : "繁体中文 ") + tag;
    }
    if (locale.language == "ko" || locale.language.starts_with("ja")) return "日文" + tag;
    return "非中文 " + tag;
}

std::string DeviceLocaleUtil::GetLanguageLabel() {
    if (OnAndroid())
        if (auto locale = AndroidLocaleNow()) return LabelFor(*locale);
    return engine::Application::SystemLanguage();
}
