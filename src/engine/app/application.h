#pragma once
// Application: what the game may ask of the device it runs on. On the
// desktop the window backend fills in the screen and the notices; tests set
// the values directly.

#include <string>

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class Application {
public:
    static int ScreenWidth() { return width_; }
    static int ScreenHeight() { return height_; }
    static void SetScreenSize(int width, int height);

    // The part of the screen free of notches and bars, in pixels with the
    // origin at the bottom left. The whole screen unless set.
    static ScreenRect SafeArea();
    static void SetSafeArea(ScreenRect area);
    static void ClearSafeArea();

    static void SetKeepAwake(bool keepAwake);
    static bool KeepAwake() { return keepAwake_; }

    static void Quit();
    static bool IsQuitting();

    // Hands an http, https or mailto address to the desktop's opener. Other
    // schemes are refused. Headless, the address is only recorded.
    static bool OpenUrl(const std::string& url);
    static const std::string& LastOpenedUrl() { return lastUrl_; }

    // The system language as an English name ("English", "French", ...) and
    // its two-letter code, from the environment unless set.
    static std::string SystemLanguage();
    static std::string SystemLanguageCode();
    static void SetSystemLanguageCode(const std::string& code);

    // "Linux" on the desktop; tests may pretend to be another platform.
    static const std::string& PlatformName() { return platform_; }
    static void SetPlatformName(const std::string& name) { platform_ = name; }

    // A message with an OK button in a window of its own, for a program
    // that cannot start; returns once it is closed. Nothing without a display.
    static void ShowMessageWindow(const std::string& title, const std::string& text);

    static bool IsHeadless() { return headless_; }
    static void SetHeadless(bool headless) { headless_ = headless; }

    // Pause (minimised) and focus notices, delivered to the components.
    static void Pause(bool paused);
    static void Focus(bool focused);
    static bool IsPaused() { return paused_; }

    static void Reset();

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline bool hasSafeArea_ = false;
    static inline ScreenRect safeArea_{};
    static inline bool keepAwake_ = false;
    static inline bool paused_ = false;
    static inline bool headless_ = true;
    static inline std::string lastUrl_;
    static inline std::string languageCode_;
    static inline std::string platform_ = "Linux";
};

}  // namespace engine
