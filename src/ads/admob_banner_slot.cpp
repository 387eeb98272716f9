/*
 * Runs one banner view through request, load, show, hide and release. A request builds a hidden
 * view and loads it; the view's two answers settle the loading and loaded flags that decide
 * whether a further request or a show goes through. Hiding keeps the loaded ad for another show,
 * while destroying drops the view and clears the flags so that a request can start over. In the
 * Windows editor the operations log a line and touch no view.
 */
#include "ads/admob_banner_slot.h"

#include "engine/app/application.h"
#include "foundation/debug_log_util.h"
#include "platform/admob_banner_view.h"
#include "platform/admob_sdk.h"

namespace {

bool IsWindowsEditor() { return engine::Application::PlatformName() == DebugLogUtil::kWindowsEditor; }

// The Windows editor has no banner: there an operation only logs its line.
bool OnlyLogInEditor(std::string_view line) {
    if (!IsWindowsEditor()) return false;
    DebugLogUtil::Log(line);
    return true;
}

}  // namespace

AdmobBannerSlot::~AdmobBannerSlot() { ReleaseView(); }

bool AdmobBannerSlot::Init(const std::string& unitId) {
    // The editor accepts even an empty id because it never loads; elsewhere an empty id makes Init
    // fail.
    if (IsWindowsEditor()) {
        m_adUnitId = unitId;
        return true;
    }
    if (unitId.empty()) return false;
    m_adUnitId = unitId;
    // Measured once, from the screen width at this moment; views made later reuse the size.
    m_adSize = AdmobSdk::Current()->AnchoredAdaptiveBannerSize(engine::Application::ScreenWidth());
    return true;
}

void AdmobBannerSlot::RequestBanner() {
    if (OnlyLogInEditor("Request admob banner")) return;
    // A failed load clears both flags, so a repeated request passes here and replaces the failed
    // view.
    if (m_isLoading || m_isLoaded || m_adUnitId.empty()) return;
    ReleaseView();
    m_isShowing = false;
    m_isLoaded = false;
    m_bannerView = AdmobSdk::Current()->CreateBannerView(m_adUnitId, m_adSize, AdmobAdPosition::Bottom);
    // Hidden before loading, so an ad that arrives does not appear until it is shown on request.
    m_bannerView->Hide();
    // The view is this slot's alone and released with it, so its handlers
    // never outlive the slot.
    m_bannerView->OnBannerAdLoaded = [this] { OnBannerLoaded(); };
    m_bannerView->OnBannerAdLoadFailed = [this](const AdmobAdError& error) { OnBannerLoadFailed(error); };
    m_bannerView->LoadAd(AdmobAdRequest{});
    m_isLoading = true;
}

void AdmobBannerSlot::OnBannerLoaded() {
    m_isShowing = false;
    m_isLoaded = true;
    m_isLoading = false;
}

// The failed view stays held until the next request or DestroyBanner releases it.
void AdmobBannerSlot::OnBannerLoadFailed(const AdmobAdError&) {
    m_isShowing = false;
    m_isLoaded = false;
    m_isLoading = false;
}

void AdmobBannerSlot::ShowBanner() {
    if (OnlyLogInEditor("Admob banner show success.")) return;
    if (!m_bannerView || !m_isLoaded) return;
    m_bannerView->Show();
    m_isShowing = true;
}

void AdmobBannerSlot::ResumeBanner() {
    if (OnlyLogInEditor("Admob banner resume success.")) return;
    if (!m_bannerView) return;
    m_bannerView->Show();
    m_isShowing = true;
}

void AdmobBannerSlot::HideBanner() {
    if (OnlyLogInEditor("Admob banner hide success.")) return;
    if (!m_bannerView) return;
    m_bannerView->Hide();
    m_isShowing = false;
}

void AdmobBannerSlot::DestroyBanner() {
    if (OnlyLogInEditor("Admob banner destroy success.")) return;
    ReleaseView();
    m_isShowing = false;
    m_isLoaded = false;
    // The released view will never answer its load; a later request must load again.
    m_isLoading = false;
}

void AdmobBannerSlot::ReleaseView() {
    if (!m_bannerView) return;
    // Taken out of the member first, so m_bannerView is already null while Destroy runs.
    std::shared_ptr<AdmobBannerView> view = std::move(m_bannerView);
    view->Destroy();
}
