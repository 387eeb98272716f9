#pragma once
// GcTakeOffHeartDialog: the dialog after a lost level while a heart was
// left to lose: it names the level and offers a retry or the way back to
// the map.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class GcTakeOffHeartDialog : public HubDialog {
    ENGINE_COMPONENT(GcTakeOffHeartDialog)

public:
    // Set in the scene.
    engine::Ref<engine::Image> m_bgImg;
    engine::Ref<engine::Image> m_titleImg;
    engine::Ref<engine::Image> m_flowerImg1;
    engine::Ref<engine::Image> m_flowerImg2;
    engine::Ref<engine::Image> m_heartImg;
    engine::Ref<engine::Text> m_titleText;

    // The level (from 1, within its category) the dialog was opened for.
    int32_t m_levelNum = 0;

    void LoadData(int levelNum);
    void OnClickRetry();
    void OnClickClose();
    void OnBackKey() override { OnClickClose(); }
};
