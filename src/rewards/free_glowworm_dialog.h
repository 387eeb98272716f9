#pragma once
// FreeGlowwormDialog: the free-glowworm offer when a level starts: a
// rewarded video for two or three glowworms, which fly to words of the
// board.

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class FreeGlowwormDialog : public HubDialog, public IRewardVideoListener {
    ENGINE_COMPONENT(FreeGlowwormDialog)

public:
    static constexpr float kCloseIconDelay = 1.0f;
    // From this many counted words on, three glowworms instead of two.
    static constexpr int kWordsForThree = 3;

    // Opens the offer; its close control comes a second later.
    void LoadData();
    void OnClickWatch();
    void OnClickClose();
    void ShowCloseIcon();
    void OnRewardVideoComplete(AdPlacement placement) override;
    void OnBackKey() override { OnClickClose(); }

    engine::Ref<engine::Text> m_tipText;
    engine::Ref<engine::Image> m_imgflower1;
    engine::Ref<engine::Image> m_imgflower2;
    // Carries the GlowwormMoveDialog of the puzzle screen.
    engine::Ref<engine::GameObject> m_glowwormMoveDialog;
    engine::Ref<engine::GameObject> m_closeObj;

protected:
    void Awake() override {
        AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_GET_FREE_GLOWWORM_ADS, this);
    }
};
