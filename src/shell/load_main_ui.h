#pragma once
// LoadMainUI: shows the main menu's objects and, once the image archive is
// ready, gives the five home icons their archive pictures.
// MainSceneObjMgr: switches the main scene's dialogs on, starts the music
// and tells the splash window that the main scene has started.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "foundation/t_single_behaviour.h"

class LoadMainUI : public TSingleBehaviour<LoadMainUI> {
    ENGINE_COMPONENT(LoadMainUI)

public:
    void LoadUI();
    void LoadImage();

    std::vector<engine::Ref<engine::GameObject>> m_allObjs;
    engine::Ref<engine::Image> m_imgdailyIcon;
    engine::Ref<engine::Image> m_imgQuests;
    engine::Ref<engine::Image> m_levelListIcon;
    engine::Ref<engine::Image> m_spinIcon;
    engine::Ref<engine::Image> m_imgPlay_2;
    engine::Ref<engine::Image> m_imgGold;
    bool m_imagesApplied = false;

protected:
    void Start() override;
    void Update() override;
};

class MainSceneObjMgr : public engine::Component {
    ENGINE_COMPONENT(MainSceneObjMgr)

public:
    engine::Ref<engine::GameObject> m_mainDialogManager;

protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }
};
