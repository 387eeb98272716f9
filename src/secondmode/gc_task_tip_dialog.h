#pragma once
// GcTaskTipDialog: the task tip on the map before a level (its name, its bee target, Play).

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class GcLevelDataEx;

class GcTaskTipDialog : public HubDialog {
    ENGINE_COMPONENT(GcTaskTipDialog)

public:
    using LevelList = std::vector<std::shared_ptr<GcLevelDataEx>>;

    void LoadData(int cateIndex, int levelNum);
    void OnClickPlay();
    void OnClickClose();
    void OnBackKey() override { OnClickClose(); }

    // Set in the scene.
    engine::Ref<engine::Image> m_bgImg;
    engine::Ref<engine::Image> m_titleImg;
    engine::Ref<engine::Image> m_flowerImg1;
    engine::Ref<engine::Image> m_flowerImg2;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_taskContentText;

    int m_levelNum = 0;

    // The category's levels and where Play goes; the controller's when unset.
    std::function<const LevelList*()> m_levelSource;
    std::function<void(int levelNum)> m_startLevel;
};
