/*
 * Puts the game's conditions between the features and the ad manager: a call fetches the manager
 * singleton, checks levels, guide state or readiness, and only then forwards. A missing manager
 * counts as having no ad. Asking for the banner's readiness may itself start a load, so a later
 * call can succeed where this one did not. The wish to have a banner is a mark in the user data,
 * kept apart from whether one is on screen.
 */
#include "ads/ad_show_facade.h"

#include "ads/ads_manager.h"
#include "data/language_instance.h"
#include "data/user_data_container.h"
#include "foundation/game_constants.h"
#include "guide/tip_manager.h"
#include "puzzle/game_controller.h"

namespace {

constexpr float kNotReadyTipSeconds = 2.0f;

bool GuideRuns() {
    UserDataContainer* user = UserDataContainer::GetInstance();
    return user && user->m_showGuideMark;
}

void ShowNotReadyTip() {
    TipManager* tips = TipManager::GetInstance();
    LanguageInstance* texts = LanguageInstance::GetInstance();
    if (!tips || !texts) return;
    tips->ShowTips(texts->GetLanguage(static_cast<int>(GameConstants::LanguageTextId::VIDEO_ADS_NOT_READY)),
                   kNotReadyTipSeconds);
}

// Every caller of the interstitial reads the level from the level controller.
int LastCompletedLevel() {
    GameController* game = GameController::Instance();
    return game ? game->LastCompletedLevelNumber() : 0;
}

void SetBannerShowMark(bool mark) {
    if (UserDataContainer* user = UserDataContainer::GetInstance()) user->m_bannerShowMark = mark;
}

}  // namespace

bool AdShowFacade::ShowInterstitial(AdPlacement placement) {
    AdsManager* ads = AdsManager::GetInstance();
    // With no level controller the level reads 0 and the show is refused; 2 is the first level
    // that passes.
    if (!ads || GuideRuns() || LastCompletedLevel() < 2) return false;
    return ads->ShowInterstitial(placement);
}

// Takes the level from the caller and checks neither the guide nor the two-level minimum, so level
// 1 already passes here.
bool AdShowFacade::ShowHomeButtonInterstitial(int level, AdPlacement placement) {
    if (level <= 0) return false;
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads) return false;
    if (ads->ShowInterstitial(placement)) return true;
    ads->RequestInterstitialAds();
    return false;
}

bool AdShowFacade::ShowRewardVideo(AdPlacement placement, IRewardVideoListener* asker) {
    AdsManager* ads = AdsManager::GetInstance();
    // Once a video is ready the manager's answer is final: a show that then fails gives false
    // without the tip.
    if (ads && ads->IsRewardVideoReady()) return ads->ShowRewardVideoAds(placement, asker);
    ShowNotReadyTip();
    return false;
}

bool AdShowFacade::ShowFreeGlowwormVideo(int level, int levelNumber, AdPlacement placement,
                                         IRewardVideoListener* asker) {
    // Both limits must hold, and a refusal here is silent. CanOfferFreeGlowworm repeats the same
    // numbers, so change them together or an offered video may be refused.
    if (level < 6 || levelNumber < 7) return false;
    return ShowRewardVideo(placement, asker);
}

bool AdShowFacade::CanOfferFreeGlowworm(int level, int levelNumber) {
    AdsManager* ads = AdsManager::GetInstance();
    return level >= 6 && levelNumber >= 7 && ads && ads->IsRewardVideoReady();
}

bool AdShowFacade::CanShowGiftBox(int level) {
    AdsManager* ads = AdsManager::GetInstance();
    return ads && ads->IsRewardVideoReady() && level > 2;
}

bool AdShowFacade::IsBannerReady(int level) {
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads || level <= 0 || ads->IsBannerShow()) return false;
    if (ads->IsBannerReady()) return true;
    ads->RequestBanner();
    return false;
}

void AdShowFacade::ShowBanner(int level) {
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads || level <= 0 || ads->IsBannerShow()) return;
    // The mark is set even if no banner was ready and only a load was asked for.
    if (IsBannerReady(level)) ads->ShowBanner();
    SetBannerShowMark(true);
}

void AdShowFacade::HideBanner() {
    if (AdsManager* ads = AdsManager::GetInstance()) ads->HideBanner();
    SetBannerShowMark(false);
}

void AdShowFacade::ResumeBanner() {
    if (AdsManager* ads = AdsManager::GetInstance()) ads->ResumeBanner();
}
