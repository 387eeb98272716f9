/*
 * Runs the start-up as a small state machine driven by Update, with two coroutines feeding it
 * flags. LoadSprite fetches the splash picture, then the main picture, and ends the waiting state.
 * UpdateFade lifts the cover, UpdateDelayShowBar starts the scene load, paces the bar and offers
 * the ad, and HandOver lets the loaded scene activate. LoadNewScene reports through m_sceneReady,
 * OnEvent through m_adClosed and m_mainSceneStarted. The scene is held back until the bar is done
 * and m_adClosed is set.
 */
#include "shell/splash_window.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/core/routine_waits.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "services/analysis_event_manager.h"
#include "services/log_instance.h"
#include "shell/game_global_sys.h"
#include "shell/game_scene_manager.h"
#include "shell/platform_info_util.h"

namespace {

using Event = GameConstants::GameEventType;

void LogStep(std::string_view text) { LogInstance::Log(text, 0); }

bool ArchiveReady() {
    ResourceManager* resources = ResourceManager::GetInstance();
    return resources && resources->IsLoadingImageComplete();
}

void RegisterFor(Event event, GameEventManager::IEventReceiver* receiver) {
    if (GameEventManager* bus = GameEventManager::GetInstance()) bus->RegisterEventReceiver(event, receiver);
}

// Names the event but not the receiver, so it is called only after the splash has registered for
// that event itself.
void UnregisterFor(Event event) {
    if (GameEventManager* bus = GameEventManager::GetInstance()) bus->UnregisterEventReceiver(event);
}

// What stands in for a picture the splash could not get.
const char* Fallback(bool mainImage) {
    return mainImage ? "the main screen keeps the scene's own picture" : "the splash keeps its own picture";
}

std::shared_ptr<engine::Sprite> SpriteFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& url,
                                                bool mainImage) {
    auto texture = engine::Texture::FromEncoded(std::make_shared<const std::vector<std::uint8_t>>(bytes), url);
    if (!texture) {
        engine::Log::Warning("SplashWindow: \"" + url + "\" is not a picture that decodes (" + texture.Reason() +
                             "); " + Fallback(mainImage));
        return nullptr;
    }
    const auto& t = *texture;
    return engine::Sprite::Create(t, engine::Rect(0, 0, float(t->Width()), float(t->Height())), {0, 0});
}

}  // namespace

void SplashWindow::Awake() {
    StartRoutine(LoadSprite(PlatformInfoUtil::GetStreamingAssetsPath() + "background/loadBg.jpg"));
    RegisterFor(Event::ERT_CLOSE_SPLASH_SCENE, this);
    if (m_fadeImage) m_fadeImage->GetGameObject()->SetActive(true);
}

void SplashWindow::Start() {
    // Two clocks start in this method: this wall-clock stamp feeds ReportLoadTime, while m_elapsed
    // adds up frame times and sets the pace of the bar.
    m_startTimeMs = engine::Clock::UtcNowMs();
    engine::Application::SetKeepAwake(true);
    SetFill(0);
    if (GameGlobalSys* sys = GameGlobalSys::GetInstance()) sys->InitializeGlobalSetting();
    if (m_loadingText) m_loadingText->SetText("0%");
    m_elapsed = 0;
}

// The bar image itself holds the progress: each frame reads it back here, and SetFill writes the
// new sum clamped to 0..1.
float SplashWindow::Fill() const { return m_loadbar ? m_loadbar->GetFillAmount() : 0.0f; }

void SplashWindow::SetFill(float fill) {
    if (m_loadbar) m_loadbar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

// Handles one request and starts itself again for the next. The url is taken by value because the
// coroutine still reads it after its waits, when the caller's temporary string is gone.
engine::Routine SplashWindow::LoadSprite(std::string url) {
    auto request = engine::WebRequest::GetTexture(url);
    request->Send();
    co_await engine::AsyncOperationPtr(request);
    // Only a failed connection counts; an error page still ends the request.
    if (request->GetState() == engine::AsyncOperation::State::Succeeded) {
        // Bytes that do not decode give a null sprite, yet the main picture still counts as ready:
        // only a failed request is tried again.
        auto sprite = SpriteFromBytes(request->Bytes(), url, m_fetchingMainImage);
        UserDataContainer* user = UserDataContainer::GetInstance();
        if (m_fetchingMainImage) {
            m_imagesReady = true;
            if (user) user->m_defaultMainSprite = sprite;
        } else {
            if (user) user->m_defaultLoadSprite = sprite;
            if (m_background && sprite) {
                m_background->SetSprite(sprite);
                // The plain colour stood in for the picture; it must not tint it.
                m_background->SetColor(engine::Color::White());
            }
        }
    }
    if (m_fetchingMainImage && !m_imagesReady) {
        // A lost main picture must not hold start-up: a few paced tries,
        // then the scene keeps its own picture.
        if (++m_mainImageAttempts >= m_mainImageAttemptLimit) {
            engine::Log::Warning("SplashWindow: \"" + url + "\" did not arrive after " +
                                 std::to_string(m_mainImageAttempts) + " tries; " + Fallback(true));
            // With the limit of 3 this is reached on the third failed request, after two pauses of
            // 1 second.
            m_imagesReady = true;
        } else {
            engine::WaitForSeconds pause(m_mainImageRetryPause);
            co_await pause;
        }
    }
    if (m_imagesReady) {
        m_state = SplashLoadState::SS_FADE_OUT_BLACK;
        LogStep("SplashWindow::LoadSprite() Complete.");
    } else {
        // Reached after the splash picture, loaded or not, and after a failed main try below the
        // limit; a lost splash picture is not fetched again.
        m_fetchingMainImage = true;
        StartRoutine(LoadSprite(PlatformInfoUtil::GetStreamingAssetsPath() + "background/main.jpg"));
    }
}

void SplashWindow::Update() {
    // Time spent waiting for pictures and fading counts too, so a slow start leaves less of
    // m_barFullTime for the timed bar.
    m_elapsed += engine::Time::DeltaTime();
    switch (m_state) {
        case SplashLoadState::SS_WAIT_BG_IMAGE: break;
        case SplashLoadState::SS_FADE_OUT_BLACK: UpdateFade(); break;
        case SplashLoadState::SS_REAL_LOADING:
            if (!m_barDone) UpdateDelayShowBar();
            else HandOver();
            break;
    }
}

void SplashWindow::UpdateFade() {
    if (!m_fadeImage) {
        m_state = SplashLoadState::SS_REAL_LOADING;
        return;
    }
    engine::Color color = m_fadeImage->GetColor();
    // A full fade takes about 1.5 seconds: a frame of 0.03 s lowers alpha by 0.02.
    float alpha = color.a - engine::Time::DeltaTime() / 1.5f;
    if (alpha >= 0) {
        color.a = alpha;
        m_fadeImage->SetColor(color);
        return;
    }
    color.a = 1;
    m_fadeImage->SetColor(color);
    if (m_loadingPanel) m_loadingPanel->SetActive(true);
    m_barTimed = false;
    m_state = SplashLoadState::SS_REAL_LOADING;
    m_fadeImage->GetGameObject()->SetActive(false);
    LogStep("SplashWindow: fade out complete, start loading. ");
}

void SplashWindow::UpdateDelayShowBar() {
    bool archiveReady = ArchiveReady();
    if (archiveReady && !m_sceneLoadStarted) {
        LogStep("SplashWindow: Start load Main Scene. ");
        // Stored before the routine starts: LoadNewScene reads m_sceneLoad and, finding null, ends
        // without setting m_sceneReady.
        m_sceneLoad = engine::SceneManager::LoadSceneAsync(GameSceneManager::MAIN_SCENE);
        m_sceneLoadStarted = true;
        StartRoutine(LoadNewScene());
    }
    if (m_sceneReady && archiveReady && !m_barTimed) {
        // Spreads the rest of the bar over the time left, in milliseconds. At 2 s elapsed and a
        // fill of 0.1, 4 s remain, so the step is 0.9 / 4000 = 0.000225 per ms. With 0.1 s or less
        // left, or the time overrun, the bar takes one more second, which also keeps the divisor
        // positive.
        float remaining = m_barFullTime - m_elapsed;
        float duration = remaining > 0.1f ? remaining * 1000.0f : 1000.0f;
        m_barStep = (1.0f - Fill()) / duration;
        m_barTimed = true;
        ReportLoadTime();
        LogStep("SplashWindow: Load res OK. Loading main scene OK. Show unreal process bar.");
    }
    // m_barStep changes unit with m_barTimed: a share per frame before, a share per millisecond
    // after, hence the factor 1000 on the delta in seconds.
    float fill = Fill() + (m_barTimed ? m_barStep * engine::Time::DeltaTime() * 1000.0f : m_barStep);
    if (fill >= 1.0f) {
        fill = 1.0f;
        // A bar that creeps to full before the archive is ready waits at 1; the ad and m_barDone
        // come only once it is.
        if (archiveReady) {
            AdsManager* ads = AdsManager::GetInstance();
            bool ready = ads && ads->IsOpenScreenAdReady();
            if (ready) {
                LogStep("SplashWindow: Show open ads. ");
                // The splash owns the app-open close notice while it waits;
                // the resume window takes it over in the main scene.
                RegisterFor(Event::ERT_OPEN_SCREEN_ADS_CLOSED, this);
                // Registration comes before this call so that a close notice sent during it is not
                // missed. When no ad is shown there is no notice to wait for, so the flag is set
                // directly.
                if (!ads->ShowOpenScreenAds()) {
                    m_adClosed = true;
                    UnregisterFor(Event::ERT_OPEN_SCREEN_ADS_CLOSED);
                }
            } else {
                LogStep("SplashWindow: Open ads not ready. Ready to start game");
                m_adClosed = true;
            }
            m_barDone = true;
        }
    }
    SetFill(fill);
    if (m_loadingText) m_loadingText->SetText(std::to_string(static_cast<int>(Fill() * 100.0f)) + "%");
}

engine::Routine SplashWindow::LoadNewScene() {
    // A raw pointer: the splash keeps the load alive in m_sceneLoad.
    engine::SceneLoadOperation* load = m_sceneLoad.get();
    if (!load) co_return;
    // Activation is withheld until HandOver allows it; meanwhile progress of 0.9 counts as loaded,
    // since completion itself may wait for activation.
    load->SetAllowSceneActivation(false);
    while (!load->IsDone() && load->Progress() < 0.9f) co_await engine::NextFrame();
    m_sceneReady = true;
    LogStep("SplashWindow::LoadNewScene() complete!");
}

// Upper bounds are inclusive and checked in ascending order: 5.0 gives loadTime5s, 5.2 gives
// loadTime5s-10s, and a time over 120 falls through to the last name.
const char* SplashWindow::LoadTimeBucket(double s) {
    struct Bucket {
        double upTo;
        const char* name;
    };
    static constexpr Bucket kBuckets[] = {
        {5, "loadTime5s"},          {10, "loadTime5s-10s"},   {15, "loadTime10s-15s"},
        {20, "loadTime15s-20s"},    {25, "loadTime20s-25s"},  {30, "loadTime25s-30s"},
        {40, "loadTime30s-40s"},    {50, "loadTime40s-50s"},  {60, "loadTime50s-60s"},
        {90, "loadTime60s-90s"},    {120, "loadTime90s-120s"},
    };
    for (const Bucket& bucket : kBuckets)
        if (s <= bucket.upTo) return bucket.name;
    return "loadTimetimeout120s";
}

// Reports once, and just for a first game. The time runs from Start to the moment archive and
// scene are both ready, so the timed part of the bar is left out: 12400 ms gives 12.4 s and
// loadTime10s-15s.
void SplashWindow::ReportLoadTime() {
    UserDataContainer* user = UserDataContainer::GetInstance();
    if (m_loadTimeReported || !user || !user->m_gameSysSetting.m_isFirstGame) return;
    m_loadTimeReported = true;
    AnalysisEventManager::Send("loadSource_complete");
    LogStep("loadSource complete");
    double seconds = double(engine::Clock::UtcNowMs() - m_startTimeMs) / 1000.0;
    LogStep(LoadTimeBucket(seconds));
}

// The panel step stands first, so its countdown begins in the frame after m_panelClosing is set at
// the bottom.
void SplashWindow::HandOver() {
    if (m_panelClosing) {
        m_panelCloseDelay -= engine::Time::DeltaTime();
        if (m_panelCloseDelay <= 0) {
            if (m_loadingPanel) m_loadingPanel->SetActive(false);
            LogStep("SplashWindow: Close loading dailog, show Main UI. ");
        }
    }
    if (!m_adClosed) {
        // The ad's close event may never come (a crashed ad view): give up
        // waiting rather than hold the player at a full bar.
        m_adWaited += engine::Time::UnscaledDeltaTime();
        // Counted in unscaled time, so a paused or slowed game clock does not stretch the wait.
        if (m_adWaited >= m_openAdTimeout) {
            engine::Log::Warning("SplashWindow: the app-open ad did not report closing in " +
                                 std::to_string(int(m_openAdTimeout)) + " s; starting the game");
            m_adClosed = true;
            UnregisterFor(Event::ERT_OPEN_SCREEN_ADS_CLOSED);
        }
    }
    if (m_adClosed) {
        SetFill(1);
        if (m_sceneLoad && !m_sceneLoad->AllowSceneActivation()) {
            m_sceneLoad->SetAllowSceneActivation(true);
            LogStep("SplashWindow: Switch to Game scene. Waiting render Main. ");
        }
        if (m_mainSceneStarted && !m_panelClosing) m_panelClosing = true;
    }
}

// Leaves the scene switch and the panel to HandOver, which acts on these flags when Update next
// calls it.
void SplashWindow::OnEvent(GameEventManager::EventType eventId, const GameEventManager::EventArgs&) {
    if (eventId == Event::ERT_OPEN_SCREEN_ADS_CLOSED) {
        m_adClosed = true;
        UnregisterFor(Event::ERT_OPEN_SCREEN_ADS_CLOSED);
        LogStep("SplashWindow: Receive open ads close flag");
    } else if (eventId == Event::ERT_CLOSE_SPLASH_SCENE) {
        m_mainSceneStarted = true;
        LogStep("SplashWindow: Receive Main UI close login dialog flag");
        UserDataContainer* user = UserDataContainer::GetInstance();
        if (user) {
            user->m_splashLoadCounter += 1;
            LogStep("SplashWindow::Load Counter " + std::to_string(user->m_splashLoadCounter));
        }
    }
}
