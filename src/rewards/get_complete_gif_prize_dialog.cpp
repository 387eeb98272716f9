/*
 * Runs the step after a completed level, either as a due gift or as a bar filling toward the next
 * one. OpenDialog asks UserLevelDataManager which case holds, and RefreshGiftPanel shows the
 * matching half and starts the fill that Update carries on. With a gift due, the main button plays
 * a video whose completion draws a slot, looks up its prize and passes it to the hub. Otherwise
 * the level number picks the next dialog.
 */
#include "rewards/get_complete_gif_prize_dialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "ads/ad_show_facade.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common_util.h"
#include "puzzle/game_controller.h"
#include "rewards/prize_cell.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"

namespace {

struct GiftSlot {
    int id;
    int count;
};
// The position is the slot number that DrawGiftSlot returns, so reordering entries changes their
// odds. Slots 7 and 11 hold the same prize, and their chances add up.
constexpr std::array<GiftSlot, 12> kGiftTable{{
    {4, 15}, {4, 20}, {4, 25}, {4, 30}, {4, 50}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1},
}};
// From the top: the first threshold a draw exceeds gives slot 11, 10, ...
constexpr std::array<int, 11> kSlotThresholds{
    9'995'000, 9'990'000, 9'950'000, 9'900'000, 9'850'000, 9'800'000,
    9'700'000, 9'600'000, 9'300'000, 4'000'000, 1'000'000,
};

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

GameScreenDialog* Hub() { return GameScreenDialog::GetInstance(); }

}  // namespace

void GetCompleteGifPrizeDialog::Awake() {
    AdListenerRegistry::RegisterRewardListener(AdPlacement::ADD_GET_FREE_COMPLETE_GIFT_PRIZE_ADS, this);
}

void GetCompleteGifPrizeDialog::OpenDialog(int levelNumber) {
    ShowDialog();
    m_levelNumber = levelNumber;
    Show(m_closeObj.Get(), false);
    GameController* game = GameController::Instance();
    const int last = game ? game->LastCompletedLevelNumber() : 0;
    UserLevelDataManager* levels = UserLevelDataManager::GetInstance();
    // Cleared before the query so that, without a level manager, the bar stays at 0 and no gift is
    // due.
    m_giftProgress = 0;
    m_isGiftDue = levels && levels->CheckGetGiftPrizeMark(last, levelNumber, m_giftProgress);
    if (UserDataContainer* user = UserDataContainer::Instance()) {
        user->m_getGiftPrizeMark = m_isGiftDue;
        user->m_nextLevelMark = true;
    }
    RefreshGiftPanel();
}

void GetCompleteGifPrizeDialog::RefreshGiftPanel() {
    Show(m_giftPrizeObj.Get(), m_isGiftDue);
    Show(m_giftBarObj.Get(), !m_isGiftDue);
    Show(m_btnNextObj.Get(), m_isGiftDue);
    if (engine::GameObject* button = m_freeOrNextBtnObj.Get()) {
        Show(button->Child(0), m_isGiftDue);
        Show(button->Child(1), !m_isGiftDue);
        engine::Transform* place = button->GetTransform();
        engine::Vec3 at = place->LocalPosition();
        // The main button stands at x 0 when alone and moves to 180 when the next button is shown
        // beside it.
        at.x = m_isGiftDue ? kDueButtonX : 0;
        place->SetLocalPosition(at);
    }
    if (m_isGiftDue) return;
    ShowFill(0);
    PlayGiftBarFill();
}

void GetCompleteGifPrizeDialog::PlayGiftBarFill() {
    m_fillEndMs = CommonUtil::GetUtcMilliseconds() + kFillMs;
    m_filling = true;
    // Draws the first step at once instead of waiting for the next frame.
    Update();
}

void GetCompleteGifPrizeDialog::Update() {
    if (!m_filling) return;
    const double now = CommonUtil::GetUtcMilliseconds();
    // Progress follows the clock, not the frame count: 500 ms in, t is 1 - 500 / 1000 = 0.5, so a
    // progress of 0.6 shows as 0.3. The subtraction stays in double because a float cannot hold a
    // present-day millisecond time exactly. The clamp keeps a late frame from overshooting.
    const float t = 1.0f - static_cast<float>(m_fillEndMs - now) / static_cast<float>(kFillMs);
    ShowFill(m_giftProgress * std::clamp(t, 0.0f, 1.0f));
    if (CommonUtil::GetUtcMilliseconds() >= m_fillEndMs) m_filling = false;
}

void GetCompleteGifPrizeDialog::ShowFill(float fill) {
    engine::GameObject* bar = m_giftBarObj.Get();
    if (!bar) return;
    if (auto* image = bar->Child(0) ? bar->Child(0)->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(fill);
    if (auto* label = bar->Child(1) ? bar->Child(1)->GetComponent<engine::Text>() : nullptr)
        label->SetText(std::to_string(static_cast<int>(fill * 100)) + "%");
}

void GetCompleteGifPrizeDialog::OnClickFreeoOrNext() {
    GameScreenDialog* hub = Hub();
    // Level 1 is tested first, so it leads to the home story even when a gift is due.
    if (m_levelNumber == 1) {
        if (hub) hub->ShowHomeStoryDialog();
    } else if (m_isGiftDue) {
        const bool shown =
            AdShowFacade::GetInstance()->ShowRewardVideo(AdPlacement::ADD_GET_FREE_COMPLETE_GIFT_PRIZE_ADS, this);
        LogInstance::Log(shown ? "getCompleteGiftPrize ads success" : "getCompleteGiftPrize ads error", 1);
        // Returns without closing: the dialog must stay for the video's completion, or for another
        // try if the video did not start.
        return;
    } else if (m_levelNumber % 3 == 2) {
        LogInstance::Log("getCompleteGiftPrize next openLuckyChest", 1);
        if (hub) hub->ShowLuckyChestDialog();
    } else if (m_levelNumber % 3 == 1) {
        LogInstance::Log("getCompleteGiftPrize next openLuckyCard", 1);
        if (hub) hub->ShowLuckyCardDialog();
    } else {
        LogInstance::Log("getCompleteGiftPrize next openSpin", 1);
        if (hub) hub->ShowSpinDialog();
    }
    OnClickClose();
}

void GetCompleteGifPrizeDialog::OnClickNext() {
    // Passing over a due gift does not call UpdatetGiftPrizeMark, so the level's gift is not
    // recorded as taken.
    if (GameScreenDialog* hub = Hub()) hub->ShowSpinDialog();
    OnClickClose();
}

void GetCompleteGifPrizeDialog::OnClickClose() { CloseDialog(); }

void GetCompleteGifPrizeDialog::OnRewardVideoComplete(AdPlacement placement) {
    if (placement != AdPlacement::ADD_GET_FREE_COMPLETE_GIFT_PRIZE_ADS) return;
    GiveGiftPrize();
}

void GetCompleteGifPrizeDialog::GiveGiftPrize() {
    const DataStruct::PropsData prize = GetGiftPrizeBySlot(DrawGiftSlot());
    // The level's gift counts as taken once it is paid, not when offered:
    // a quit before the grant leaves it due.
    const int level = m_levelNumber;
    if (GameScreenDialog* hub = Hub())
        hub->OpenShowPrizeDialog(prize, std::nullopt, [level] {
            if (UserLevelDataManager* levels = UserLevelDataManager::GetInstance()) levels->UpdatetGiftPrizeMark(level);
        });
    OnClickClose();
}

DataStruct::PropsData GetCompleteGifPrizeDialog::GetGiftPrizeBySlot(int slot) {
    DataStruct::PropsData prize;
    // Set before the range check, so the empty record also carries no discount.
    prize.m_discount = prize_cell::kNoDiscount;
    if (slot < 0 || slot >= static_cast<int>(kGiftTable.size())) return prize;
    prize.m_id = kGiftTable[slot].id;
    prize.m_count = kGiftTable[slot].count;
    return prize;
}

// The thresholds fall from high to low and the first one exceeded wins, so their order must be
// kept. A draw of 5,000,000 first exceeds 4,000,000 at index 9, giving slot 11 - 9 = 2, the 25
// coins. That slot covers draws above 4,000,000 up to 9,300,000, about 53%. Draws up to 1,000,000
// exceed none and give slot 0.
int GetCompleteGifPrizeDialog::DrawGiftSlot() {
    const int r = engine::Random::Range(0, kDrawRange);
    for (size_t i = 0; i < kSlotThresholds.size(); ++i)
        if (r > kSlotThresholds[i]) return static_cast<int>(kSlotThresholds.size() - i);
    return 0;
}
