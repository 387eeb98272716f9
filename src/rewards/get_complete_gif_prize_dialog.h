#pragma once
// GetCompleteGifPrizeDialog: the step between a completed level and the
// next. Every third level brings a gift for a rewarded video; otherwise a
// bar fills toward the next gift and the main button leads to a prize game
// by the level's number (after level 1, to the hub's home story step).

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"
#include "shell/hub_dialog.h"

class GetCompleteGifPrizeDialog : public HubDialog, public IRewardVideoListener {
    ENGINE_COMPONENT(GetCompleteGifPrizeDialog)

public:
    static constexpr int kDrawRange = 10'000'000;
    static constexpr float kDueButtonX = 180;  // room for the second button
    static constexpr double kFillMs = 1000;

    void OpenDialog(int levelNumber);
    // The main button: the video for a due gift, else on by level number.
    void OnClickFreeoOrNext();
    // The second button, shown with a due gift: on to the spin wheel.
    void OnClickNext();
    void OnClickClose();
    void OnRewardVideoComplete(AdPlacement placement) override;

    // The gift table's record for `slot` (0 to 11); any other slot gives id
    // and count 0.
    static DataStruct::PropsData GetGiftPrizeBySlot(int slot);
    // A weighted draw over the table: 25 coins more than half the time.
    static int DrawGiftSlot();

    engine::Ref<engine::GameObject> m_giftPrizeObj;
    engine::Ref<engine::GameObject> m_giftBarObj;  // child 0 the filled image, child 1 the percent
    engine::Ref<engine::GameObject> m_closeObj;
    engine::Ref<engine::GameObject> m_freeOrNextBtnObj;  // child 0 the free face, child 1 the next face
    engine::Ref<engine::GameObject> m_btnNextObj;

    int m_levelNumber = 0;
    bool m_isGiftDue = false;
    float m_giftProgress = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { m_filling = false; }
    bool WantsUpdates() const override { return true; }

private:
    void RefreshGiftPanel();
    void PlayGiftBarFill();
    void ShowFill(float fill);
    void GiveGiftPrize();

    bool m_filling = false;
    double m_fillEndMs = 0;
};
