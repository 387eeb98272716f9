#pragma once
// DeviceLocaleUtil: the device's language. On Android it asks the phone's
// own locale (through a source the phone bridge installs); on every other
// platform it gives the engine's system-language name.

#include <functional>
#include <optional>
#include <string>

class DeviceLocaleUtil {
public:
    DeviceLocaleUtil() = delete;

    // What the phone reports about its locale.
    struct AndroidLocale {
        std::string languageTag;      // "zh-Hans", "ko-KR"
        std::string language;         // "zh", "ko"
        std::string country;          // "CN"
        std::string displayLanguage;  // the language's name in US English
    };
    using LocaleSource = std::function<std::optional<AndroidLocale>()>;
    // Installed by the phone bridge; an empty source means none.
    static void SetAndroidLocaleSource(LocaleSource source);

    static std::string GetSystemLanguageName();
    // A short label of the device language followed by its language tag.
    static std::string GetLanguageLabel();
    // The Android label rule alone, for a known locale.
    static std::string LabelFor(const AndroidLocale& locale);

private:
    static std::optional<AndroidLocale> AndroidLocaleNow();
};
