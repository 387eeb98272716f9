/*
 * Runs a game of chests in which a rewarded video opens the picked one and hands over a prize.
 * LoadData resets the chests of the last opening, then timed steps spread them out and make them
 * choosable. A click starts the video and draws the prize, but the handover waits for
 * OnRewardVideoComplete, while Update watches for a video that ended unpaid. m_selectIndex and
 * m_prizeIndex carry the pick from the click to the reward.
 */
#include "rewards/lucky_chest_dialog.h"


#include "ads/ads_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "foundation/image_res_id.h"
#include "rewards/lucky_game_steps.h"
#include "rewards/prize_data.h"
#include "services/log_instance.h"
#include "ui/animation_controller.h"

namespace {

constexpr int kChestCount = 5;
constexpr float kStepDelay = 1.0f;
constexpr float kUnlockDelay = 1.5f;
constexpr float kOpenedScale = 1.5f;
const engine::Vec3 kStartPlace{0, -100, 0};

// LoadData cancels by these names, so a delayed step of the opening needs the same string here and
// in its Invoke.
constexpr const char* kOpeningSteps[] = {"StartMoveChest", "EnableChests", "ShowNextIcon", "ShowCloseIcon"};

engine::Image* ImageOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

void SetAnimation(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* animation = go ? go->GetComponent<veltra::AnimationController>() : nullptr) animation->SetEnabled(on);
}

void SetFirstChild(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go && go->GetTransform()->ChildCount() > 0) go->GetTransform()->GetChild(0)->GetGameObject()->SetActive(shown);
}

}  // namespace

void LuckyChestDialog::Start() {
    AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_LUCKY_CHEST_PRIZE_ADS, this);
}

void LuckyChestDialog::OpenDialog() {
    ShowDialog();
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
    LoadData();
}

void LuckyChestDialog::LoadData() {
    // The steps of an opening closed early must not run into this one.
    for (const char* step : kOpeningSteps) CancelInvoke(step);
    video_.Reset();
    m_isWatchedAds = false;
    luckygame::SetShown(m_closeObj, false);
    luckygame::SetShown(m_btnNextObj, false);
    ChangeBtnInteractable(true);
    m_prizeDatas = PrizeData::GetRandomPrizebyNum(kChestCount);
    if (ResourceManager* resources = ResourceManager::GetInstance(); resources && m_titleBgImg)
        m_titleBgImg->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_COOL_COOLBG));
    luckygame::SetShown(m_chooseTextObj, false);
    // The closed picture is read from chest 0 the first time, before a reward has put the open
    // picture on a chest, and then serves all the chests.
    if (!closedChest_ && !m_chestObjs.empty() && ImageOf(m_chestObjs[0]))
        closedChest_ = ImageOf(m_chestObjs[0])->GetSprite();
    for (const auto& chest : m_chestObjs) {
        if (!chest) continue;
        luckygame::StopMoving(chest);
        SetAnimation(chest, false);
        // The chests start stacked at one place, and StartMoveChest spreads them from there.
        chest->GetTransform()->SetLocalPosition(kStartPlace);
        // Undoes the 1.5 scale of a chest opened last time.
        chest->GetTransform()->SetLocalScale(engine::Vec3::One());
        // The chests opened last time close again.
        if (engine::Image* image = ImageOf(chest); image && closedChest_) image->SetSprite(closedChest_);
        luckygame::SetButtonOn(chest, false);
        SetFirstChild(chest, false);
    }
    Invoke("StartMoveChest", [this] { StartMoveChest(); }, kStepDelay);
}

void LuckyChestDialog::StartMoveChest() {
    // The last chest stays at the start place: of five chests, the first four move to targets 0 to
    // 3.
    const int moved = static_cast<int>(m_chestObjs.size()) - 1;
    for (int i = 0; i < moved && i < static_cast<int>(m_triangleTargets.size()); ++i)
        if (m_triangleTargets[i]) luckygame::MoveTo(m_chestObjs[i], m_triangleTargets[i]->Position(), m_moveDuration);
    // Timed to the length of the moves, so the chests become choosable as they arrive. It is
    // scheduled even when a target is missing.
    Invoke("EnableChests", [this] { EnableChests(); }, m_moveDuration);
}

void LuckyChestDialog::EnableChests() {
    for (int i = 0; i < static_cast<int>(m_chestObjs.size()); ++i) SetChestChoosable(i, true);
    UserDataContainer* user = UserDataContainer::Instance();
    if (user && user->m_nextLevelMark) Invoke("ShowNextIcon", [this] { ShowNextIcon(); }, kStepDelay);
    else Invoke("ShowCloseIcon", [this] { ShowCloseIcon(); }, kStepDelay);
    ShowChooseText();
}

void LuckyChestDialog::ShowNextIcon() { luckygame::SetShown(m_btnNextObj, true); }
void LuckyChestDialog::ShowCloseIcon() { luckygame::SetShown(m_closeObj, true); }
void LuckyChestDialog::ShowChooseText() { luckygame::SetShown(m_chooseTextObj, true); }

void LuckyChestDialog::OnClickOpenLuckyChest(int index) {
    if (index < 0 || index >= static_cast<int>(m_chestObjs.size()) || m_prizeDatas.empty()) return;
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads || !ads->ShowRewardVideoAds(AdPlacement::APD_LUCKY_CHEST_PRIZE_ADS)) return;
    // Reached only when the video has started; a refused one leaves the chest choosable and the
    // close icon free.
    video_.Started();
    ChangeBtnInteractable(false);
    m_selectIndex = index;
    luckygame::SetButtonOn(m_chestObjs[index], false);
    // The draw happens at the click, but nothing on the chest shows it; GetPrize uses the index
    // after the reward.
    m_prizeIndex = engine::Random::Range(0, static_cast<int>(m_prizeDatas.size()));
}

void LuckyChestDialog::OnRewardVideoComplete(AdPlacement placement) {
    if (placement != AdPlacement::APD_LUCKY_CHEST_PRIZE_ADS) {
        LogInstance::Log("luckyChest_ads_error", 1);
        return;
    }
    if (!video_.Paid()) return;
    // A reward after the close that freed the close icon locks it again.
    ChangeBtnInteractable(false);
    m_isWatchedAds = true;
    // Only the look of the chest depends on this test; GetPrize below runs even when the chest or
    // its picture cannot be changed.
    if (m_selectIndex >= 0 && m_selectIndex < static_cast<int>(m_chestObjs.size())) {
        const engine::Ref<engine::GameObject>& chest = m_chestObjs[m_selectIndex];
        ResourceManager* resources = ResourceManager::GetInstance();
        if (engine::Image* image = ImageOf(chest); image && resources)
            image->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_COMMON_GIFBOX_OPEN));
        // The animation may drive the scale, so it goes off before the chest is enlarged.
        SetAnimation(chest, false);
        if (chest) chest->GetTransform()->SetLocalScale({kOpenedScale, kOpenedScale, kOpenedScale});
        SetFirstChild(chest, false);
    }
    GetPrize();
    LogInstance::Log("luckyChest_ads_success", 1);
}

void LuckyChestDialog::GetPrize() {
    if (!luckygame::HandOver(m_prizeDatas, m_prizeIndex)) return;
    Invoke("ChangeBtnInteractable", [this] { ChangeBtnInteractable(true); }, kUnlockDelay);
}

void LuckyChestDialog::ChangeBtnInteractable(bool interactable) {
    // The lock here covers the close icon alone; a chest is switched on and off by its own button
    // through SetButtonOn.
    luckygame::SetInteractable(m_closeObj, interactable);
}

void LuckyChestDialog::Update() {
    // The chest of a video closed unpaid stays shut; the close icon comes back.
    if (video_.EndedUnpaid()) ChangeBtnInteractable(true);
}

void LuckyChestDialog::OnClickClose() { luckygame::Leave(*this, m_isWatchedAds, "luckyChest"); }
void LuckyChestDialog::OnClickNext() { luckygame::LeaveForNext(*this, m_isWatchedAds, "luckyChest"); }

// Switches the button, the first child and the animation together. A pick undoes them in two
// stages: the button goes off at the click, the other two when the reward arrives.
void LuckyChestDialog::SetChestChoosable(int chest, bool choosable) {
    if (chest < 0 || chest >= static_cast<int>(m_chestObjs.size())) return;
    luckygame::SetButtonOn(m_chestObjs[chest], choosable);
    SetFirstChild(m_chestObjs[chest], choosable);
    SetAnimation(m_chestObjs[chest], choosable);
}
