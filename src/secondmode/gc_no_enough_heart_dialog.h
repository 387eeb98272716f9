#pragma once
// GcNoEnoughHeartDialog: the heart refill: three hearts for 280 coins, with
// the map's countdown to the next free one.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class GcNoEnoughHeartDialog : public HubDialog {
    ENGINE_COMPONENT(GcNoEnoughHeartDialog)

public:
    static constexpr int kPrice = 280;
    static constexpr int kFullHearts = 3;

    // Set in the scene.
    engine::Ref<engine::Image> m_bgImg;
    engine::Ref<engine::Image> m_btnBgImg;  // keeps the scene's picture
    engine::Ref<engine::Image> m_flowerImg1;
    engine::Ref<engine::Image> m_flowerImg2;
    engine::Ref<engine::Image> m_heartImg;
    engine::Ref<engine::Text> m_heartNum;
    engine::Ref<engine::Text> m_heartPriceText;
    engine::Ref<engine::Text> m_heartTimeText;

    void LoadData();
    void OnClickBuyHeart();
    void OnClickClose();
    void OnBackKey() override { OnClickClose(); }

protected:
    void Update() override;
    bool WantsUpdates() const override { return true; }
};
