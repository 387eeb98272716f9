#pragma once
// FreeGlowwormDialog: the free-glowworm offer. Declared with its entry
// point, which only shows it and takes the hub's shown-dialog slot, and the
// payment of its video, which closes the offer and sends the glowworms; the
// rewards subsystem builds out the rest.

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "screens/glowworm_move_dialog.h"
#include "shell/hub_dialog.h"

class FreeGlowwormDialog : public HubDialog, public IRewardVideoListener {
    ENGINE_COMPONENT(FreeGlowwormDialog)

public:
    void LoadData() { ShowDialog(); }

    void OnRewardVideoComplete(AdPlacement placement) override {
        if (placement != AdPlacement::APD_GET_FREE_GLOWWORM_ADS) return;
        CloseDialog();
        if (!m_glowwormMoveDialog) return;
        if (auto* flight = m_glowwormMoveDialog->GetComponent<GlowwormMoveDialog>()) flight->LoadData();
    }

    // Carries the GlowwormMoveDialog of the puzzle screen.
    engine::Ref<engine::GameObject> m_glowwormMoveDialog;

protected:
    void Awake() override {
        AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_GET_FREE_GLOWWORM_ADS, this);
    }
};
