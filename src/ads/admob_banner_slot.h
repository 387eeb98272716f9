/*
 * Declares a banner slot that owns a single view and tracks it with three flags: loading, loaded
 * and showing. Init comes first, as it supplies the unit id without which no request loads.
 */
#pragma once
// AdmobBannerSlot: the first network's anchored adaptive banner at the
// bottom of the screen, loaded hidden and shown on request.

#include <memory>
#include <string>

#include "platform/admob_sdk_types.h"

class AdmobBannerView;

class AdmobBannerSlot {
public:
    AdmobBannerSlot() = default;
    ~AdmobBannerSlot();
    AdmobBannerSlot(const AdmobBannerSlot&) = delete;
    AdmobBannerSlot& operator=(const AdmobBannerSlot&) = delete;

    bool Init(const std::string& unitId);
    void RequestBanner();
    void ShowBanner();
    void ResumeBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsShowing() const { return m_isShowing; }
    bool IsLoaded() const { return m_isLoaded; }
    bool IsLoading() const { return m_isLoading; }

private:
    void OnBannerLoaded();
    void OnBannerLoadFailed(const AdmobAdError& error);
    void ReleaseView();

    // Null until the first request and again after a release.
    std::shared_ptr<AdmobBannerView> m_bannerView;
    bool m_isShowing = false;
    bool m_isLoaded = false;
    std::string m_adUnitId;
    // Set by Init, except in the Windows editor, which creates no view.
    AdmobAdSize m_adSize;
    bool m_isLoading = false;
};
