#pragma once
// DialogManager: the one holder of the main scene's gift-box and free-coins
// dialogs, through which the hub and the level-flow dialogs open them with
// an ad placement. Both dialogs are hidden when it starts.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/ad_placement.h"
#include "foundation/t_single_behaviour.h"

class DialogManager : public TSingleBehaviour<DialogManager> {
    ENGINE_COMPONENT(DialogManager)

public:
    void OpenGiftBoxDialog(AdPlacement placement);
    void OpenGetFreeCoinDialog(AdPlacement placement);

    engine::Ref<engine::GameObject> m_giftBoxDialog;   // carries GiftBoxDialog
    engine::Ref<engine::GameObject> m_freeCoinDialog;  // carries GetFreeCoinsDialog

protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }
};
