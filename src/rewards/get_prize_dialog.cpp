/*
 * Runs the claim of one or two offered prizes. OpenDialog stores the offer and its source, lays
 * out the cells and readies the buttons. A claim comes in through OnClickGet, at once when free or
 * by way of OnRewardVideoComplete, which multiplies the stored prizes first. Both ways meet in
 * GetPrizeData, which closes this dialog and passes the prizes, the completion data and the step
 * from ClaimStep to ShowPrizeDialog. m_prizeSource steers the end: what gets marked and which hub
 * panel comes back.
 */
#include "rewards/get_prize_dialog.h"

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "foundation/game_constants.h"
#include "puzzle/game_controller.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "ui/animation_controller.h"

namespace {

using Source = GameConstants::PrizeSource;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// The claimed source's icon stops calling for attention.
void CalmIcon(const engine::Ref<engine::GameObject>& icon) {
    if (!icon) return;
    if (auto* animator = icon->GetComponent<veltra::AnimationController>()) animator->SetEnabled(false);
    // Switching the animator off may leave the scale wherever the animation had brought it, so the
    // icon goes back to normal size here.
    icon->GetTransform()->SetLocalScale({1, 1, 1});
}

}  // namespace

void GetPrizeDialog::Awake() { AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_DAILY_TASK, this); }

void GetPrizeDialog::OpenDialog(const DataStruct::PropsData& prize1, const DataStruct::PropsData& prize2, int source,
                                const Qev::PopupData& completeData, ShowPrizeDialog::GrantStep onGranted) {
    m_completeData = completeData;
    m_prizeSource = source;
    ShowDialog();
    // The free button stays hidden until ShowBtn, which ShowPrizeInfo schedules 2 seconds later;
    // with m_isFreeMark set, neither step happens.
    if (!m_isFreeMark) Show(m_btnGetObj, false);
    Show(m_btnCloseObj, false);
    m_prize1 = prize1;
    m_prize2 = prize2;
    m_onGranted = std::move(onGranted);
    // prize2 decides the layout: a value that prize_cell::IsPrize rejects gives one cell, and
    // m_prizeNum then keeps m_prize2 out of the filling and the doubling.
    const bool two = prize_cell::IsPrize(&prize2);
    m_prizeNum = two ? 2 : 1;
    m_propObj = two ? m_twoPropObj : m_onePropObj;
    prize_cell::ShowLayout(m_onePropObj, m_twoPropObj, two);
    m_multiple = 2;
    ShowPrizeInfo();
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
}

bool GetPrizeDialog::OpenPrizeNode(const std::vector<DataStruct::PropsData>* prizes) {
    if (!prizes || prizes->empty()) {
        engine::Log::Warning("[GetPrizeDialog] A prize node without prizes; the map goes on.");
        return false;
    }
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (!hub) return false;
    DataStruct::PropsData none;
    // An id of -1 marks the filler as no prize, for a node with a single entry. Entries past the
    // second are not used.
    none.m_id = -1;
    hub->OpenGetPrizeDialog((*prizes)[0], prizes->size() > 1 ? (*prizes)[1] : none,
                            static_cast<int>(Source::GAME_COPY), nullptr);
    return true;
}

void GetPrizeDialog::ShowPrizeInfo() {
    if (engine::GameObject* layout = m_propObj.Get()) {
        prize_cell::Fill(layout->Child(0), m_prize1, m_propsImgList);
        if (TwoPrizes()) prize_cell::Fill(layout->Child(1), m_prize2, m_propsImgList);
    }
    prize_cell::SetUsable(m_btnGetObj, true);
    prize_cell::SetUsable(m_btnGetObjByAds, true);
    if (!m_isFreeMark) Invoke("ShowBtn", [this] { ShowBtn(); }, kFreeButtonDelay);
}

void GetPrizeDialog::ShowBtn() { Show(m_btnGetObj, true); }

void GetPrizeDialog::OnClickGet(bool byVideo) {
    if (!byVideo) {
        LogInstance::Log("Get prize by free ", 1);
        GetPrizeData();
        return;
    }
    // Paid to this dialog: the other claim dialog listens on the same
    // placement.
    if (AdShowFacade::GetInstance()->ShowRewardVideo(AdPlacement::APD_DAILY_TASK, this))
        LogInstance::Log("Get prize by look ads ", 1);
}

void GetPrizeDialog::OnRewardVideoComplete(AdPlacement placement) {
    // A video finishing after the offer was left claims nothing.
    if (placement != AdPlacement::APD_DAILY_TASK || !GetGameObject()->ActiveSelf()) return;
    MultiplyPrizes();
    GetPrizeData();
}

// A count below 1 or a discount time of 0 or less becomes 0, not a negative product: with
// m_multiple 2, a count of 5 gives 10 and a count of -1 gives 0.
void GetPrizeDialog::Multiply(DataStruct::PropsData& prize) const {
    prize.m_count = prize.m_count >= 1 ? prize.m_count * m_multiple : 0;
    prize.m_discountTimeCount = prize.m_discountTimeCount > 0 ? prize.m_discountTimeCount * m_multiple : 0;
}

// Changes the stored prizes in place, so a second run on the same offer would give four times the
// amount.
void GetPrizeDialog::MultiplyPrizes() {
    if (TwoPrizes()) Multiply(m_prize2);
    Multiply(m_prize1);
}

// Builds the step that the grant dialog runs. It captures the source by value and takes
// m_onGranted along, so it does not read this dialog's fields when it runs later.
ShowPrizeDialog::GrantStep GetPrizeDialog::ClaimStep() {
    return [source = static_cast<Source>(m_prizeSource), step = std::move(m_onGranted)] {
        GameScreenDialog* hub = GameScreenDialog::GetInstance();
        if (source == Source::GAME_COPY) {
            if (UserDataContainer* user = UserDataContainer::Instance()) user->m_gameCopyGetPrizeMark = true;
        }
        if (step) step();
        // The panel reopens after the claim is recorded, so it shows it.
        if (hub && source == Source::DAILY) {
            CalmIcon(hub->m_dailyIconObj);
            hub->OnClickDaily();
        } else if (hub && source == Source::QUESTS) {
            CalmIcon(hub->m_questsIconObj);
            hub->OnClickQuests();
        }
    };
}

void GetPrizeDialog::GetPrizeData() {
    prize_cell::SetUsable(m_btnGetObjByAds, false);
    prize_cell::SetUsable(m_btnGetObj, false);
    ClosePrizeDialog();
    auto* grant = m_showPrizeDialog ? m_showPrizeDialog->GetComponent<ShowPrizeDialog>() : nullptr;
    if (!grant) {
        engine::Log::Error("[GetPrizeDialog] m_showPrizeDialog has no ShowPrizeDialog; the prize stays offered.");
        return;
    }
    // ClaimStep moves m_onGranted out of this dialog, so it is called only once the grant dialog
    // has been found.
    grant->OpenDialog(m_prize1, m_prize2, m_completeData, ClaimStep());
}

void GetPrizeDialog::OnClickClose() {
    ClosePrizeDialog();
    if (m_completeData)
        if (GameController* game = GameController::Instance()) game->ShowCompletePanel(m_completeData);
}

void GetPrizeDialog::ClosePrizeDialog() {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    CloseDialog();
    if (hub && static_cast<Source>(m_prizeSource) == Source::DAILY) {
        UserDataContainer* user = UserDataContainer::Instance();
        // Missing user data counts as the old interface, so the null pointer is not read.
        const bool oldUi = !user || user->m_showUIMark == GameConstants::UiVersionMark::OLD_UI;
        hub->TakeShowDialog((oldUi ? hub->m_dailyDialog : hub->m_dailyDialogV2).Get());
    }
}
