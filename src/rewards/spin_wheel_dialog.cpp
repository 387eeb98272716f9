/*
 * Runs a prize wheel whose result is drawn before the wheel starts to turn. A press leads to
 * StartSpin directly for a free spin, or through OnRewardVideoComplete after a video;
 * OnSpinComplete then passes the prize to the hub's prize dialog. RecordGrantedSpin travels along
 * as the grant's step, so the saved spin count moves when the prize is paid, not when the wheel
 * stops. That count also decides when the coin gift is due, and StartCoinsEffect pays the gift and
 * sets the count back to zero.
 */
#include "rewards/spin_wheel_dialog.h"

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "economy/num_unit_conversion.h"
#include "engine/app/application.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_object.h"
#include "puzzle/game_controller.h"
#include "rewards/prize_data.h"
#include "services/analysis_event_manager.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "ui/fly_animation_util.h"

namespace {

// Used both to register the listener and to request the video, so the reward comes back to this
// dialog; the two uses must stay the same.
constexpr AdPlacement kSpinPlacement = AdPlacement::APD_SPIN_WHEEL;
constexpr float kLevelEndSpinX = 230;
constexpr int kGiftCoinFlights = 10;

// A missing object or one without a Button is passed over, so callers need no checks of their own.
void SetUsable(const engine::Ref<engine::GameObject>& buttonObject, bool usable) {
    if (auto* button = buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr)
        button->interactable = usable;
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

}  // namespace

// The registry is given a bare pointer to this dialog, so OnDestroy has to take it out again.
void SpinWheelDialog::AwakeEx() { AdListenerRegistry::RegisterRewardListener(kSpinPlacement, this); }

void SpinWheelDialog::OnDestroy() { AdListenerRegistry::UnregisterRewardListener(this); }

// The comparison is strict: a count of 8 fills the bar but owes nothing, 9 makes the gift due.
// Without user data nothing is due.
bool SpinWheelDialog::GiftDue() {
    UserDataContainer* user = UserDataContainer::Instance();
    return user && user->m_totalSpinTimes > GIFT_SPIN_TIME;
}

bool SpinWheelDialog::LevelEndMode() const {
    UserDataContainer* user = UserDataContainer::Instance();
    return user && user->m_nextLevelMark;
}

// At the end of a level the free spin is not offered, and its mark stays set for the main screen.
bool SpinWheelDialog::FreeSpinOffered() const {
    UserDataContainer* user = UserDataContainer::Instance();
    return user && user->m_firstSpinWheelMark && !user->m_nextLevelMark;
}

// With the default 12 turns and 12 segments, slot 3 gives 4320 + 90 = 4410 degrees. The slot part
// is an integer division, exact for 12 segments but cut to whole degrees for a count that does not
// divide evenly. The count must not be zero, which StartSpin checks before it calls this.
float SpinWheelDialog::EndAngleOf(int slot) const {
    return static_cast<float>(m_spinTurns * 360 + (slot * 360) / m_segmentCount);
}

// Resets what belongs to one opening (video watched, spin count, buttons) and leaves m_canSpin
// alone, so a spin still turning keeps blocking a new one.
void SpinWheelDialog::OpenDialog() {
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_getGiftPrizeMark = false;
    GetGameObject()->SetActive(true);
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->TakeShowDialog(GetGameObject());

    m_isWatchedAds = false;
    m_startPrizeEffMark = GiftDue();
    Show(m_closeObj, false);
    m_spinCount = 0;
    // The last allowed spin of a level-end opening leaves this button disabled, so each opening
    // enables it again.
    SetUsable(m_btnSpinObj, true);

    if (m_coinText) {
        GameController* game = GameController::Instance();
        m_coinText->SetText(NumUnitConversion::NumChange(game ? game->Coins() : 0, 2));
    }
    ShowSpinTimes();
    ShowSpinPrice();

    const bool levelEnd = LevelEndMode();
    Show(m_btnNextObj, levelEnd);
    if (m_btnSpinObj) {
        engine::Transform* t = m_btnSpinObj->GetTransform();
        engine::Vec3 p = t->LocalPosition();
        // Moved aside when Next is shown and back to the middle otherwise; y and z keep the
        // scene's values.
        p.x = levelEnd ? kLevelEndSpinX : 0;
        t->SetLocalPosition(p);
    }
    // A close icon still due from an earlier opening must not turn up here.
    CancelInvoke("ShowCloseIcon");
    if (!levelEnd) Invoke("ShowCloseIcon", [this] { ShowCloseIcon(); }, 1);

    LoadImage();
    if (AdsManager* ads = AdsManager::GetInstance()) {
        if (engine::Application::PlatformName() == "Android") ads->RequestInterstitialAdsIgnoreLimit();
        else ads->RequestInterstitialAds();
    }
    // A gift left unpaid by a quit right after its spin flies in now.
    if (m_startPrizeEffMark) Invoke("StartCoinsEffect", [this] { StartCoinsEffect(); }, 1);
}

// A paid spin does not start here: this asks for the video, and the wheel turns once
// OnRewardVideoComplete arrives. If the video can't be shown, nothing changes and the player can
// press again.
void SpinWheelDialog::OnBtnStartSpin() {
    if (!m_canSpin) return;
    if (FreeSpinOffered()) {
        StartSpin(true);
        m_isWatchedAds = false;
        return;
    }
    AnalysisEventManager::Send("AdsSpinWheel");
    LogInstance::Log("SpinWheel:: start spin by ads", 1);
    if (AdShowFacade::GetInstance()->ShowRewardVideo(kSpinPlacement, this)) {
        // Keeps CloseDialog from showing an interstitial on top of the video. A free spin leaves
        // the flag false.
        m_isWatchedAds = true;
        LogInstance::Log("SpinWheel:: spin by ads success", 1);
    } else {
        LogInstance::Log("SpinWheel:: spin by ads error", 1);
    }
}

void SpinWheelDialog::OnRewardVideoComplete(AdPlacement /*placement*/) {
    StartSpin(false);
    AnalysisEventManager::Send("AdsSpinWheelSuccess");
}

// m_canSpin is checked again because the video's callback comes straight here, without passing the
// check in OnBtnStartSpin.
void SpinWheelDialog::StartSpin(bool freeSpin) {
    if (!m_canSpin || m_segmentCount < 1) return;
    SetUsable(m_closeObj, false);
    SetUsable(m_btnSpinObj, false);
    if (Shown(m_btnNextObj)) SetUsable(m_btnNextObj, false);
    AnalysisEventManager::Send("SpinWheel");

    m_canSpin = false;
    m_freeSpinRunning = freeSpin;
    ++m_spinCount;
    // The slot is fixed now and the animation merely lands on it, so OnSpinComplete reads the same
    // index the wheel was turned to.
    m_prizeIndex = PrizeData::GetRandomPostion();
    // Without a wheel object there is nothing to turn, but the prize is still handed out.
    if (!m_spinWheel) {
        OnSpinComplete();
        return;
    }
    engine::Transform* wheel = m_spinWheel->GetTransform();
    // The end angle includes the whole turns, so the rotation mode has to accept angles beyond
    // 360; reduced to one turn, slot 3 would be a mere 90 degree move.
    engine::Tweens::Rotate([wheel] { return wheel->LocalEulerAngles(); },
                           [wheel](engine::Vec3 angles) { wheel->SetLocalEulerAngles(angles); },
                           {0, 0, EndAngleOf(m_prizeIndex)}, m_spinDuration, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(m_spinWheel.Get())
        .OnComplete([self = engine::Ref<SpinWheelDialog>(this)] {
            // Tested when the turn ends, since the dialog may be gone by then.
            if (self) self->OnSpinComplete();
        });
}

void SpinWheelDialog::OnSpinComplete() {
    // The spin counts, and the free spin is spent, only once its prize is
    // granted: a quit before that keeps both as they were.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) {
        // The flag is captured by value: the step may run after the player confirms, when
        // m_freeSpinRunning has already been reset below.
        hub->OpenShowPrizeDialog(PrizeData::GetReward(m_prizeIndex), std::nullopt,
                                 [self = engine::Ref<SpinWheelDialog>(this), freeSpin = m_freeSpinRunning] {
                                     if (self) self->RecordGrantedSpin(freeSpin);
                                 });
    }
    ShowSpinTimes();

    SetUsable(m_closeObj, true);
    SetUsable(m_btnSpinObj, true);
    if (Shown(m_btnNextObj)) {
        SetUsable(m_btnNextObj, true);
        // Must follow the enabling above. After the third spin of a level-end opening the spin
        // button stays off and Next is the way on.
        if (m_spinCount >= kLevelEndSpins) SetUsable(m_btnSpinObj, false);
    }
    m_freeSpinRunning = false;
    m_canSpin = true;
}

// Runs inside the prize dialog's GetPrize, before its save. From a count of 8 the spin makes 9,
// and the gift follows a second later. From an unpaid 9 the gift is paid first, the count drops to
// 0 and this spin makes it 1.
void SpinWheelDialog::RecordGrantedSpin(bool freeSpin) {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    // An unpaid gift is paid before the count moves on past it.
    if (GiftDue()) StartCoinsEffect();
    if (freeSpin) user->m_firstSpinWheelMark = false;
    ++user->m_totalSpinTimes;
    if (GiftDue()) {
        m_startPrizeEffMark = true;
        // Paid whether the wheel is still shown or not: timed calls outlive
        // its closing.
        Invoke("StartCoinsEffect", [this] { StartCoinsEffect(); }, 1);
    }
    ShowSpinTimes();
    ShowSpinPrice();
}

// May be called more than once for the same gift, from OpenDialog's timer and from a granted spin.
// The first call that pays empties the count, so later ones find nothing due. Without a hub the
// count is kept and the gift stays due.
void SpinWheelDialog::StartCoinsEffect() {
    UserDataContainer* user = UserDataContainer::Instance();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (!GiftDue() || !user || !hub) {
        m_startPrizeEffMark = GiftDue();
        return;
    }
    user->m_totalSpinTimes = 0;
    m_startPrizeEffMark = false;
    std::vector<engine::RectTransform*> sources;
    // Coins fly from the wheel only while it is on screen; the counter
    // counts up either way.
    if (GetGameObject()->ActiveInHierarchy() && m_prizeImg)
        sources.assign(kGiftCoinFlights, engine::RectOf(m_prizeImg->GetGameObject()));
    hub->CoinsEffect(kGiftCoins, sources);
    ShowSpinTimes();
    // The gift and the emptied count land together.
    DataStorageManager::SaveUserData();
}

// An interstitial is tried unless a rewarded video was shown in this opening; the dialog closes
// whether or not one appears.
void SpinWheelDialog::CloseDialog() {
    if (!m_isWatchedAds) {
        const bool shown = AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
        LogInstance::Log(shown ? "spin-close-showIntertitial-success" : "spin-close-showIntertitial-error", 1);
    }
    GetGameObject()->SetActive(false);
    // The counterpart of TakeShowDialog in OpenDialog.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ReleaseShowDialog(GetGameObject());
    LogInstance::Log("spin-close", 1);
}

void SpinWheelDialog::OnClickNext() {
    CloseDialog();
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowHomeStoryDialog();
}

void SpinWheelDialog::ShowCloseIcon() { Show(m_closeObj, true); }

// Animates the number on screen and does not touch the balance.
void SpinWheelDialog::SetConsTextEffect(int from, int to, float duration) {
    if (m_coinText) FlyAnimationUtil::CountUpText(m_coinText.Get(), from, to, duration);
}

// A count of 6 shows "6 / 8" with the bar at 0.75, and 8 shows it full.
void SpinWheelDialog::ShowSpinTimes() {
    UserDataContainer* user = UserDataContainer::Instance();
    // A due gift has emptied the bar already.
    const int count = !user || GiftDue() ? 0 : user->m_totalSpinTimes;
    if (m_spinTimesShow) m_spinTimesShow->SetText(std::to_string(count) + " / " + std::to_string(GIFT_SPIN_TIME));
    if (m_spinProcImg) m_spinProcImg->SetFillAmount(static_cast<float>(count) / static_cast<float>(GIFT_SPIN_TIME));
}

void SpinWheelDialog::ShowSpinPrice() { Show(m_spinAdsIconObj, !FreeSpinOffered()); }

void SpinWheelDialog::LoadImage() {
    ResourceManager* resources = ResourceManager::GetInstance();
    if (!resources) return;
    using Id = GameConstants::ImageResId;
    // Holds pointers to the members, so one loop can serve the five pictures; an image not set in
    // the scene is skipped.
    const std::pair<engine::Ref<engine::Image>*, Id> images[] = {
        {&m_titleBgImg, Id::UI_COOL_COOLBG}, {&m_titleImg, Id::UI_SPIN_LUCKYSPIN},
        {&m_wheelImg, Id::UI_SPIN_WHEEL},    {&m_arrowImg, Id::UI_SPIN_ARROW},
        {&m_wheelButtomImg, Id::UI_COMMON_TITLE},
    };
    // A picture the archive lacks keeps the one the scene gave.
    for (const auto& [image, id] : images)
        if (*image)
            if (auto sprite = resources->GetImageResource(id)) (*image)->SetSprite(sprite);
}
