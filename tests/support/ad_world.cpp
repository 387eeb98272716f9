/*
 * Builds the ads' world in two stages. SetUp makes everything but the ad manager, and Start adds
 * that last, so a test can change scripts, progress or player data in between. The id helpers read
 * the shipped settings, and the tip helpers read the label that SetUp hands to the tip manager.
 */
#include "support/ad_world.h"

#include "ads/ads_id_config.h"
#include "data/language_instance.h"
#include "engine/assets/paths.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "foundation/ad_id_forms.h"
#include "foundation/game_event_manager.h"
#include "foundation/game_settings.h"
#include "support/ad_fill.h"
#include "support/shipped_ad_ids.h"

namespace testsupport {

namespace {

std::string Setting(std::string_view key) { return ShippedSetting(key); }

}  // namespace

void AdWorldTest::SetUp() {
    EngineTest::SetUp();
    UseShippedAdIds();
    // A default of 0.05 seconds a load, which a test may replace before Start.
    QuickAdFill();
    engine::GameObject::Create("bus")->AddComponent<GameEventManager>();
    user_ = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
    user_->m_showGuideMark = false;
    level_ = engine::GameObject::Create("game")->AddComponent<LevelAt>();
    level_->Set(5);
    auto* language = engine::GameObject::Create("language")->AddComponent<LanguageInstance>();
    (void)language->LoadXmlLanguageData();
    engine::GameObject* tipRoot = engine::CreateUIObject("tips");
    engine::GameObject* label = engine::CreateUIObject("label", tipRoot);
    tips_ = tipRoot->AddComponent<TipManager>();
    // TipShowing and TipText read this label's own object, not the root that carries the manager.
    tips_->m_tipsText = label->AddComponent<engine::Text>();
    fade_ = engine::CreateUIObject("fade");
    fade_->SetActive(false);
}

void AdWorldTest::Start() {
    engine::GameObject* root = engine::GameObject::Create("ads");
    ads_ = root->AddComponent<AdsManager>();
    ads_->m_fadeScreen = fade_;
    // The limit is the server's to set; these tests start without one.
    ads_->SetAdsShowLimit(false);
    // Frames are 1/30 of a second, so this steps about 60 of them, while a load under SetUp's
    // script answers in 0.05 seconds.
    Seconds(2.0f);
}

std::string AdWorldTest::AdmobRewardId() { return Setting(GameSettings::kAdmobRewardId); }
std::string AdWorldTest::AdmobOpenId() { return Setting(GameSettings::kAdmobOpenScreenId); }
std::string AdWorldTest::AdmobInterstitialId(int tier, int position) {
    // Tiers 1 and 2 have their own keys; any other number reads the third.
    std::string_view key = tier == 1 ? GameSettings::kAdmobInterstitial1st
                           : tier == 2 ? GameSettings::kAdmobInterstitial2nd
                                       : GameSettings::kAdmobInterstitial3rd;
    // The setting holds a list, and position counts from 0. at() throws when the position is past
    // the end, and a negative one becomes a huge index and throws too.
    return AdIdForms::SplitIdList(Setting(key)).at(static_cast<size_t>(position));
}
std::string AdWorldTest::TopOnInterstitialId() { return Setting(GameSettings::kTopOnInterstitialId); }
std::string AdWorldTest::TopOnRewardId() { return Setting(GameSettings::kTopOnRewardId); }
std::string AdWorldTest::TopOnBannerId() { return Setting(GameSettings::kTopOnBannerId); }

bool AdWorldTest::TipShowing() const { return tips_->m_tipsText->GetGameObject()->ActiveSelf(); }
std::string AdWorldTest::TipText() const { return tips_->m_tipsText->GetText(); }

}  // namespace testsupport
