/*
 * Assembles the main scene: the camera and sky, one canvas with its layers, the screens and
 * dialogs, and the managers that run them. The builders return structs of parts, which the Wire
 * functions and later builders pass on to the components that need them, so a part must be built
 * before it is wired. The canvas stays inactive throughout and is switched on as the last step,
 * when the fields are filled. Layers are made from back to front, so the order of the Fill calls
 * decides what covers what.
 */
#include "scenes/main_scene.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "puzzle/game_controller.h"
#include "scenes/feature_dialogs_builder.h"
#include "scenes/glowworm_flight_builder.h"
#include "scenes/guide_spotlights_builder.h"
#include "scenes/level_complete_builder.h"
#include "scenes/level_lists_builder.h"
#include "scenes/main_camera_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/puzzle_screen_builder.h"
#include "scenes/scene_kit.h"
#include "scenes/settings_popup_builder.h"
#include "scenes/store_builder.h"
#include "screens/contny_effect_dialog.h"
#include "screens/tap_to_continue_dialog.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"
#include "shell/load_main_ui.h"
#include "shell/notification_script.h"
#include "ui/dialog_manager.h"
#include "ui/popup_manager.h"
#include "ui/screen_manager.h"

namespace scenes {

using namespace engine;

namespace {

// The id serves both as the object's name and as the screen's key in the manager.
Qev::Screen* AddScreen(GameObject* screens, const std::string& id) {
    GameObject* go = Fill(screens, id);
    auto* screen = go->AddComponent<Qev::Screen>();
    screen->id = id;
    // Goes through pointers so that the screen's own two transitions are changed, not copies;
    // showing and hiding fade alike over 0.25 seconds.
    for (Qev::Screen::TransitionInfo* transition : {&screen->showTransition, &screen->hideTransition}) {
        transition->animate = true;
        transition->animationType = Qev::ScreenTransitionType::Fade;
        transition->animationDuration = 0.25f;
    }
    return screen;
}

// The manager and the four screen objects, which later builders fill with content.
struct Screens {
    Qev::ScreenManager* manager = nullptr;
    GameObject* home = nullptr;
    GameObject* pack = nullptr;
    GameObject* level = nullptr;
    GameObject* game = nullptr;
};

Screens BuildScreens(GameObject* canvas) {
    Screens s;
    GameObject* root = Fill(canvas, "screens");
    s.manager = root->AddComponent<Qev::ScreenManager>();
    // Must equal one of the ids below, or the manager's home would name no screen in its list.
    s.manager->homeScreenId = "main";
    // Runs parallel to `ids`: index 2 pairs &s.level with "level". A new screen needs an entry in
    // both arrays at the same place, and a higher loop count.
    GameObject** objects[] = {&s.home, &s.pack, &s.level, &s.game};
    const char* ids[] = {"main", "pack", "level", "game"};
    for (int i = 0; i < 4; ++i) {
        Qev::Screen* screen = AddScreen(root, ids[i]);
        s.manager->screens.push_back(screen);
        *objects[i] = screen->GetGameObject();
    }
    return s;
}

void WireShell(GameObject* managers, Image* background, const TopBarParts& bar, const LevelListsParts& lists,
               const PuzzleScreenParts& puzzle) {
    auto* shell = managers->AddComponent<UIController>();
    shell->backgroundImage = background;
    // Read once, so the background must already have its picture when this runs; if there is none,
    // the shell's main sprite is null.
    shell->mainBackgroundSprite = background->GetSprite();
    // The item templates sit under an inactive object and serve as patterns for the shell's lists;
    // the two containers are where its items go.
    shell->packItemUIPrefab = lists.packTemplate;
    shell->categoryItemUI = lists.categoryTemplate;
    shell->packListContainer = lists.packListContainer;
    shell->levelItemUIPrefab = lists.levelTemplate;
    shell->levelListContainer = lists.levelListContainer;
    shell->coinsPerHintText = puzzle.coinsPerHintText;
    shell->coinsPerMultiHintText = puzzle.coinsPerMultiHintText;
    shell->coinsPerTargetHintText = puzzle.coinsPerTargetHintText;
    shell->hintSelectIcon = puzzle.hintSelectIcon;
    shell->hintSelectIconActiveColor = palette::kHoney;
    shell->hintSelectOverlay = puzzle.hintSelectOverlay;
    shell->topBarBackButton = bar.backButton;
    shell->topBarPackText = bar.packText;
    shell->topBarCategoryText = bar.categoryText;
    shell->topBarLevelText = bar.levelText;
}

void WireMenuLoader(GameObject* managers, const HomeScreenParts& home, const TopBarParts& bar, GameObject* dialogs) {
    auto* loader = managers->AddComponent<LoadMainUI>();
    loader->m_allObjs = {home.menu, bar.container};
    loader->m_imgPlay_2 = home.playImage;
    loader->m_imgdailyIcon = home.dailyIcon;
    loader->m_imgQuests = home.questsIcon;
    loader->m_levelListIcon = home.levelListIcon;
    loader->m_spinIcon = home.spinIcon;
    // Despite the field's name this is the plain "MainDialogs" object; the DialogManager component
    // is looked up on `managers`.
    managers->AddComponent<MainSceneObjMgr>()->m_mainDialogManager = dialogs;
    // Here, not with the splash: each open of the main scene starts clean.
    managers->AddComponent<NotificationScript>();
}

}  // namespace

void BuildMainScene(Scene&) {
    // Comes first because the canvas takes this camera as its worldCamera.
    Camera* camera = BuildMainCamera();
    BuildSkybox();
    GameObject* canvas = CreateUIObject("MainCanvas");
    // Keeps everything built below asleep, so that no component starts with half of its fields
    // set.
    canvas->SetActive(false);
    // Through the main camera, so its opening reveal covers the screens.
    auto* mainCanvas = canvas->AddComponent<Canvas>();
    mainCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    mainCanvas->worldCamera = camera;
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    // The puzzle core wakes first: the shell's first enable reads its prices.
    GameObject* puzzleHolder = GameObject::Create("GameController", canvas);
    // Off until BuildPuzzleScreen has filled it. It is created ahead of `managers`, which gives it
    // the earlier place under the canvas.
    puzzleHolder->SetActive(false);
    GameObject* managers = GameObject::Create("MainManagers", canvas);

    Image* background = AddImage(Fill(canvas, "background"), nullptr, palette::kSky);
    // The main picture arrives with the splash; until then, one of our own.
    if (SpritePtr main = Art("background/garden.jpg")) {
        // The tint changes along with the sprite, since sky blue would colour the picture; without
        // a picture the plain blue stays.
        background->SetSprite(main);
        background->SetColor(Color::White());
    }
    Screens screens = BuildScreens(canvas);
    // After the screen manager: at its start the hub may already go on to
    // play, which shows the puzzle screen.
    auto* hub = GameObject::Create("MainHub", canvas)->AddComponent<GameScreenDialog>();
    GameObject* topBarSlot = Fill(canvas, "top_bar_layer");
    // The dialogs the level-complete popup leads to open over it.
    GameObject* popups = Fill(canvas, "popups");
    popups->AddComponent<Qev::PopupManager>();
    GameObject* dialogs = Fill(canvas, "MainDialogs");
    // Nothing in this function switches this object back on, so the dialogs stay hidden when the
    // canvas comes on.
    dialogs->SetActive(false);
    GameObject* flyLayer = Fill(canvas, "fly_layer");

    // The bar lives in its slot beneath the popups, yet its coins fly on the topmost layer, so
    // both layers must exist by now.
    TopBarParts bar = BuildTopBar(topBarSlot, flyLayer);
    HomeScreenParts home = BuildHomeScreen(screens.home);
    GameObject* templates = CreateUIObject("templates", canvas);
    // The inactive parent hides the templates whatever their own active flags say.
    templates->SetActive(false);
    LevelListsParts lists = BuildLevelLists(screens.pack, screens.level, templates);

    PuzzleScreenParts puzzle = BuildPuzzleScreen(screens.game, puzzleHolder);
    // This sets only the holder's own flag; with the canvas still off, it wakes when the canvas
    // does.
    puzzleHolder->SetActive(true);

    BuildLevelCompletePopup(popups);
    TapToContinueDialog* tapToContinue = BuildTapToContinueDialog(dialogs);

    // Needs the background's picture, the top bar, the lists and the puzzle parts, so it follows
    // all four.
    WireShell(managers, background, bar, lists, puzzle);
    HubParts hubParts{bar, home, puzzle, tapToContinue};
    BuildFeatureDialogs(dialogs, managers, *hub, hubParts);
    BuildGlowwormFlight(screens.game, *hub);
    // The DialogManager lookup is not checked for null, and neither Wire function adds that
    // component. Keep this after BuildFeatureDialogs, which is given `managers`, so that the
    // component and its free coin dialog are there to read.
    BuildStore(dialogs, *hub, managers->GetComponent<DialogManager>()->m_freeCoinDialog.Get());
    hub->m_contnyEffectDialog = BuildPraisePopup(popups)->GetGameObject();
    BuildSettingsPopup(popups);
    WireMenuLoader(managers, home, bar, dialogs);
    BuildGuideSpotlights(canvas, *hub, home);
    // Must stay last: from here on the components under the canvas run, and anything wired later
    // would come after their first wake.
    canvas->SetActive(true);
}

}  // namespace scenes
