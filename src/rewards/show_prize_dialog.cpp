/*
 * Keeps an offered grant in members until a press settles it. OpenDialog stores the prizes, the
 * offer's step and m_unpaid, then ShowPrizeInfo draws them. Both click handlers go through
 * GetPrize, which clears m_unpaid, hands each prize to Grant, runs the step and saves. Coins leave
 * through the hub's coin effect, boosters through PropsController.
 */
#include "rewards/show_prize_dialog.h"

#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "economy/props_controller.h"
#include "engine/core/log.h"
#include "foundation/image_res_id.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_map_dialog.h"
#include "shell/game_screen_dialog.h"
#include "shell/sound_controller.h"

namespace {

constexpr int kFirstBoosterId = 1;
constexpr int kLastBoosterId = 3;
constexpr float kGameCopyFollowUpDelay = 2.0f;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// GetPrize reads the same members this method overwrites, so an owed grant has to be settled
// before the first assignment below.
void ShowPrizeDialog::OpenDialog(const DataStruct::PropsData& prize1,
                                 const std::optional<DataStruct::PropsData>& prize2,
                                 const Qev::PopupData& completeData, GrantStep onGranted) {
    // The prizes on show were offered and are owed: one grant never drops
    // another.
    if (m_unpaid && GetGameObject()->ActiveSelf()) GetPrize();
    m_completeData = completeData;
    ShowDialog();
    if (m_showTitleImg)
        if (ResourceManager* resources = ResourceManager::GetInstance())
            m_showTitleImg->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_COMMON_SHOWTITLE));
    UserDataContainer* user = UserDataContainer::Instance();
    // m_getGiftPrizeMark picks the button: when set, the player gets Next and goes on to the
    // wheel; when clear, or with no user data, OK.
    const bool next = user && user->m_getGiftPrizeMark;
    Show(m_okBtnObj, !next);
    Show(m_nextBtnObj, next);
    if (SoundController* sound = SoundController::GetInstance()) sound->PlaySound("coins-awarded");
    m_prize1 = prize1;
    m_prize2 = prize2;
    m_onGranted = std::move(onGranted);
    m_unpaid = true;
    // An empty optional reaches IsPrize as null. When this is false m_prizeNum becomes 1, and
    // TwoPrizes() then keeps the stored second prize out of both the drawing and the payment.
    const bool two = prize_cell::IsPrize(prize2 ? &*prize2 : nullptr);
    m_prizeNum = two ? 2 : 1;
    m_propObj = two ? m_twoPropObj : m_onePropObj;
    prize_cell::ShowLayout(m_onePropObj, m_twoPropObj, two);
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
    ShowPrizeInfo();
}

// Discounts are changed in the stored prizes before the cells are filled from them. A missing
// layout object skips the drawing, but the prizes stay payable because GetPrize reads the members.
void ShowPrizeDialog::ShowPrizeInfo() {
    // Coins never come with a discount.
    if (m_prize1.m_id == prize_cell::kCoinsId) m_prize1.m_discount = prize_cell::kNoDiscount;
    if (TwoPrizes() && m_prize2->m_id == prize_cell::kCoinsId) m_prize2->m_discount = prize_cell::kNoDiscount;
    if (TwoPrizes()) {
        if (!m_twoPropObj) return;
        prize_cell::Fill(m_twoPropObj->Child(2), m_prize1, m_propsImgList);
        prize_cell::Fill(m_twoPropObj->Child(3), *m_prize2, m_propsImgList);
    } else if (m_onePropObj) {
        prize_cell::Fill(m_onePropObj->Child(1), m_prize1, m_propsImgList);
    }
}

// Prizes first, then the offer's step, then the save, inside one CommitScope that lasts until the
// method returns.
void ShowPrizeDialog::GetPrize() {
    if (!m_unpaid) return;  // a second press pays nothing more
    m_unpaid = false;
    // The prizes and the claim they settle land in one write.
    SaveManager::CommitScope together;
    if (TwoPrizes()) Grant(*m_prize2);
    Grant(m_prize1);
    // Moved out first: a step that opens another grant must not see this one
    // as still owed, nor run twice.
    GrantStep step = std::move(m_onGranted);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    m_onGranted = nullptr;
    if (step) step();
    UserDataContainer* user = UserDataContainer::Instance();
    if (user && user->m_gameCopyGetPrizeMark) {
        // Cleared at once, so a later grant does not schedule the follow-up again.
        user->m_gameCopyGetPrizeMark = false;
        // The map's bee moves on once the grant has shown.
        Invoke("GameCopyPrizeTaken", [] {
            // Looked up when the two seconds are over, as the instance may be gone by then.
            GameCopyMain* gc = GameCopyMain::GetInstance();
            if (!gc) return;
            gc->UpdateLevelIndex();
            if (gc->MapShown())
                if (auto* map = gc->m_gcMapDialog->GetComponent<GcMapDialog>()) map->LoadData();
        }, kGameCopyFollowUpDelay);
    }
    // Claim flags live in the user data, coins in the puzzle save: this
    // writes both.
    DataStorageManager::SaveUserData();
}

// Boosters add to their record: with 5 held, a prize of 3 leaves 8. An unknown id or a missing
// record is logged and skipped without stopping the rest of GetPrize.
void ShowPrizeDialog::Grant(const DataStruct::PropsData& prize) {
    if (prize.m_id == prize_cell::kCoinsId) {
        PlayCoinsEffect(prize.m_count);
        return;
    }
    if (prize.m_id < kFirstBoosterId || prize.m_id > kLastBoosterId) {
        engine::Log::Warning("[ShowPrizeDialog] A prize of unknown kind " + std::to_string(prize.m_id) +
                             " was not granted.");
        return;
    }
    DataStruct::PropsData* entry = PropsController::SelectPropsData(prize.m_id);
    if (!entry) {
        engine::Log::Error("[ShowPrizeDialog] No booster record " + std::to_string(prize.m_id) + " to grant to.");
        return;
    }
    DataStruct::PropsData updated = *entry;
    updated.m_count += prize.m_count;
    // A prize without a discount leaves the running one alone.
    if (prize.m_discount != prize_cell::kNoDiscount) updated.m_discount = prize.m_discount;
    // Time adds up while the discount itself is replaced: a record at discount 20 and time 10,
    // given a prize of 30 and 5, ends at 30 and 15.
    updated.m_discountTimeCount += prize.m_discountTimeCount;
    PropsController::UpdatePropsData(updated);
}

void ShowPrizeDialog::PlayCoinsEffect(int coins) {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (!hub) {
        engine::Log::Error("[ShowPrizeDialog] No hub to pay " + std::to_string(coins) + " coins through.");
        return;
    }
    std::vector<engine::RectTransform*> from;
    // Ten entries of the same starting point, one per flight. Without m_coinsEffPos the list stays
    // empty and the coins still go to the hub.
    if (m_coinsEffPos) from.assign(kCoinFlights, m_coinsEffPos.Get());
    hub->CoinsEffect(coins, from);
}

// Both marks must be set; a lone one is left as it is.
void ShowPrizeDialog::EndStartGift() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || !user->m_firstSendCoinMark || !user->m_getSendCoinMark) return;
    user->m_firstSendCoinMark = false;
    user->m_getSendCoinMark = false;
}

void ShowPrizeDialog::OnClickOK() {
    EndStartGift();
    GetPrize();
    CloseDialog();
    // Opened after this dialog has closed, and skipped when no completion data came with the
    // prize.
    if (m_completeData)
        if (GameController* game = GameController::Instance()) game->ShowCompletePanel(m_completeData);
}

void ShowPrizeDialog::OnClickNext() {
    GetPrize();
    CloseDialog();
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowSpinDialog();
    // Drops the mark that chose Next, so a later prize shows OK unless it is set again.
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_getGiftPrizeMark = false;
}
