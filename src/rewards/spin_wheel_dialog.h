#pragma once
// SpinWheelDialog: the lucky wheel. Twelve segments, one per prize slot in
// slot order; a spin draws a slot by weight, turns the wheel through twelve
// whole turns onto it in 5 s and hands the slot's prize to the grant dialog.
// The first spin from the main screen is free, every other one costs a
// rewarded video. Every ninth granted spin also earns 100 coins.
//
// Opened from the main screen (no Next, a close icon after 1 s) or at the
// end of a level while the next-level mark is set (Next, no close, at most
// three spins an opening).

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/t_single_behaviour.h"

class SpinWheelDialog : public TSingleBehaviour<SpinWheelDialog>, public IRewardVideoListener {
    ENGINE_COMPONENT(SpinWheelDialog)

public:
    static constexpr int GIFT_SPIN_TIME = 8;
    static constexpr int kGiftCoins = 100;
    static constexpr int kLevelEndSpins = 3;

    void OpenDialog();
    void OnBtnStartSpin();
    void OnRewardVideoComplete(AdPlacement placement) override;
    void CloseDialog();
    void OnClickNext();
    void ShowCloseIcon();
    // Pays the 100-coin gift when one is due; nothing otherwise.
    void StartCoinsEffect();
    void SetConsTextEffect(int from, int to, float duration);

    // The gift earned by the ninth spin and not paid yet. It lives in the
    // saved spin count, which stays at GIFT_SPIN_TIME + 1 until the coins
    // are paid, so quitting in between keeps it due.
    static bool GiftDue();
    // The end angle of a spin onto `slot`, in degrees.
    float EndAngleOf(int slot) const;

    engine::Ref<engine::GameObject> m_closeObj;
    engine::Ref<engine::GameObject> m_btnSpinObj;
    engine::Ref<engine::GameObject> m_btnNextObj;
    engine::Ref<engine::GameObject> m_spinWheel;
    engine::Ref<engine::Text> m_spinTimesShow;
    engine::Ref<engine::Image> m_spinProcImg;
    engine::Ref<engine::Text> m_coinText;
    engine::Ref<engine::Image> m_titleBgImg;
    engine::Ref<engine::Image> m_titleImg;
    engine::Ref<engine::Image> m_wheelImg;
    engine::Ref<engine::Image> m_arrowImg;
    engine::Ref<engine::Image> m_wheelButtomImg;
    engine::Ref<engine::Image> m_prizeImg;
    // The video mark on the spin button, shown while a spin needs a video.
    engine::Ref<engine::GameObject> m_spinAdsIconObj;

    int m_segmentCount = 12;
    float m_spinDuration = 5;
    int m_spinTurns = 12;
    int m_prizeIndex = 0;
    bool m_canSpin = true;
    bool m_isWatchedAds = false;
    bool m_startPrizeEffMark = false;
    int m_spinCount = 0;
    // The running spin is the free one; its mark goes when its prize is granted.
    bool m_freeSpinRunning = false;

protected:
    void AwakeEx() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void StartSpin(bool freeSpin);
    void OnSpinComplete();
    void LoadImage();
    // What the grant dialog runs with the spin's grant, before its save.
    void RecordGrantedSpin(bool freeSpin);
    void ShowSpinTimes();
    void ShowSpinPrice();
    bool LevelEndMode() const;
    bool FreeSpinOffered() const;
};
