/*
 * Brings the main scene up in two passes. LoadMainUI switches its objects on at start, then
 * repeats that and sets the icon sprites in the first update that finds image loading complete.
 * The member m_imagesApplied is the only state between the passes and keeps the second from
 * running on every later frame.
 */
#include "shell/load_main_ui.h"

#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "foundation/game_event_manager.h"
#include "shell/music_controller.h"

void LoadMainUI::Start() {
    m_imagesApplied = false;
    LoadUI();
}

void LoadMainUI::Update() {
    ResourceManager* resources = ResourceManager::GetInstance();
    // Polled each frame: until the manager exists and reports its images complete, nothing is
    // marked, so the next frame tries again.
    if (!resources || !resources->IsLoadingImageComplete() || m_imagesApplied) return;
    LoadUI();
    LoadImage();
    m_imagesApplied = true;
}

void LoadMainUI::LoadUI() {
    for (auto& object : m_allObjs)
        if (object) object->SetActive(true);
}

void LoadMainUI::LoadImage() {
    ResourceManager* resources = ResourceManager::GetInstance();
    if (!resources) return;
    using Id = GameConstants::ImageResId;
    // Pairs the address of each image reference with its sprite id, so an icon left unset in the
    // scene is skipped on its own.
    const std::pair<engine::Ref<engine::Image>*, Id> icons[] = {
        {&m_imgdailyIcon, Id::UI_MAIN_DAILY_LOGO}, {&m_imgQuests, Id::UI_MAIN_QUESTS_ICON},
        {&m_spinIcon, Id::UI_MAIN_SPIN_ICON},      {&m_imgPlay_2, Id::UI_MAIN_BTN_PLAY},
        {&m_levelListIcon, Id::UI_MAIN_LEVEL_LIST_ICON},
    };
    for (const auto& [image, id] : icons)
        if (*image) (*image)->SetSprite(resources->GetImageResource(id));
}

void MainSceneObjMgr::Start() {
    if (m_mainDialogManager) m_mainDialogManager->SetActive(true);
    UserDataContainer* user = UserDataContainer::GetInstance();
    MusicController* music = MusicController::GetInstance();
    if (user && user->m_gameSysSetting.m_musicOn && music) music->PlayMusic(GameConstants::MusicClipId::MC_DEFAULT_BGM);
    GameEventManager::Send(GameConstants::GameEventType::ERT_CLOSE_SPLASH_SCENE);
}
