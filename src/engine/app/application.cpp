/*
 * Holds process-wide application state in static members and passes lifecycle events on: quit,
 * pause and focus go to the World, while addresses and message windows go to the desktop. Screen,
 * safe area and language each have a stored value or a fallback that is worked out when asked for.
 * Reset puts most of that state back to fixed starting values.
 */
#include "engine/app/application.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"

extern char** environ;

namespace engine {

// Each side is raised to at least 1, so 0 by -5 becomes 1 by 1 and code dividing by a side never
// meets zero.
void Application::SetScreenSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

ScreenRect Application::SafeArea() {
    // Without an area of its own this is computed from the current size, so it follows later calls
    // of SetScreenSize; an area that was set does not.
    if (hasSafeArea_) return safeArea_;
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Application::SetSafeArea(ScreenRect area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

void Application::ClearSafeArea() { hasSafeArea_ = false; }

void Application::SetKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }

void Application::Quit() { World::Get().RequestQuit(); }
bool Application::IsQuitting() { return World::Get().QuitRequested(); }

bool Application::OpenUrl(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://") || starts("mailto:"))) {
        Log::Warning("Refused to open \"" + url + "\": only http, https and mailto addresses are opened.");
        return false;
    }
    // Recorded before the headless return, so a run without a desktop can still tell which address
    // was asked for.
    lastUrl_ = url;
    if (headless_) return true;
    // No shell: the address is one argument of the opener.
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    // posix_spawnp returns its error code directly instead of setting errno. A result of 0 means
    // the opener was started, not that it managed to show the address.
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ);
    if (rc != 0) {
        Log::Warning("Could not open \"" + url + "\": xdg-open is not available.");
        return false;
    }
    // Reap it in the background so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void Application::ShowMessageWindow(const std::string& title, const std::string& text) {
    // SDL may show one before it is started.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
        Log::Info(std::string("The message window could not be shown: ") + SDL_GetError());
}

// A code set by hand wins and is returned uncut. Otherwise the first usable variable decides: with
// LC_ALL empty and LANG "fr_CA.UTF-8" the result is "fr".
std::string Application::SystemLanguageCode() {
    if (!languageCode_.empty()) return languageCode_;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return std::string(v).substr(0, 2);
    }
    return "en";
}

// An empty code removes the override and brings the environment back into use.
void Application::SetSystemLanguageCode(const std::string& code) { languageCode_ = code; }

std::string Application::SystemLanguage() {
    static const std::map<std::string, std::string> names = {
        {"en", "English"},   {"fr", "French"},    {"de", "German"},  {"es", "Spanish"},
        {"it", "Italian"},   {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"},
        {"ko", "Korean"},    {"zh", "Chinese"},   {"nl", "Dutch"},   {"tr", "Turkish"},
        {"ar", "Arabic"},    {"pl", "Polish"},    {"sv", "Swedish"}, {"id", "Indonesian"},
        {"th", "Thai"},      {"vi", "Vietnamese"}};
    auto it = names.find(SystemLanguageCode());
    return it == names.end() ? "Unknown" : it->second;
}

void Application::Pause(bool paused) {
    // Repeating the current state neither notifies nor saves again. The flag changes before the
    // notice, so code reached by it already sees the new state, and saving comes last to include
    // preferences set during the notice.
    if (paused_ == paused) return;
    paused_ = paused;
    World::Get().NotifyPause(paused);
    // A paused app may be ended without another word: keep what is set.
    if (paused) (void)PreferenceStore::Save();
}

void Application::Focus(bool focused) { World::Get().NotifyFocus(focused); }

// Fields are written directly, so leaving a pause this way sends no notice. `headless_` keeps its
// value.
void Application::Reset() {
    width_ = 540;
    height_ = 960;
    hasSafeArea_ = false;
    keepAwake_ = false;
    paused_ = false;
    lastUrl_.clear();
    languageCode_.clear();
    platform_ = "Linux";
}

}  // namespace engine
