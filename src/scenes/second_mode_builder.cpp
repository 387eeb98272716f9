#include "scenes/second_mode_builder.h"

#include "scenes/gc_end_dialogs_builder.h"
#include "scenes/gc_level_dialogs_builder.h"
#include "scenes/gc_map_builder.h"
#include "scenes/gc_play_parts_builder.h"
#include "scenes/scene_kit.h"
#include "secondmode/game_copy_main.h"
#include "shell/game_screen_dialog.h"

namespace scenes {

using namespace engine;

void BuildSecondMode(GameObject* dialogs, GameObject* managers, GameScreenDialog& hub, const HubParts& parts) {
    GameObject* secondMode = GameObject::Create("GameCopyMain", managers);
    auto* gc = secondMode->AddComponent<GameCopyMain>();
    gc->m_gameCopyIcon = parts.home.gameCopyIcon;
    gc->m_settngIconObj = parts.home.settingsIcon;
    // A colour of the main mode's packs, under the same white found letters.
    gc->m_packColor = palette::kTerracotta;
    hub.m_gameCopyObj = secondMode;
    // Later ones draw over earlier ones: the level's own bar and banner, the
    // map, what opens over it, and the loading window over all of them.
    BuildGcPlayParts(dialogs, *gc, parts);
    BuildGcMap(dialogs, *gc);
    BuildGcLevelDialogs(dialogs, *gc, parts);
    BuildGcEndDialogs(dialogs, *gc, parts);
    BuildGcLoadingWindow(dialogs, *gc);
    // The map and the level's bar are screens of the mode more than dialogs:
    // the hub's dialogs that open over them (the prize claim, the free coins
    // offer) must draw on top, so they go under every other dialog.
    for (GameObject* under : {gc->m_gcMapDialog.Get(), gc->m_gcCoolTipDialog.Get(), gc->m_gcTopBarObj.Get()})
        if (under) under->GetTransform()->SetAsFirstSibling();
}

}  // namespace scenes
