/*
 * Keeps the selected pack and category and drives what follows from them: the lists, the top bar,
 * the background and the level that starts. A category click sets the selection, fills the level
 * list and shows the level screen. A level click starts from that same selection or, for a
 * completed level, opens the replay tip. OnNewLevelStarted copies the running level's pack and
 * category back, so the lists and texts follow the game. Pools and screen subscriptions are made
 * once, on the first OnEnable.
 */
#include "screens/ui_controller.h"

#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "guide/tip_manager.h"
#include "puzzle/game_controller.h"
#include "puzzle/level_data.h"
#include "secondmode/game_copy_main.h"
#include "services/analysis_event_manager.h"
#include "shell/game_screen_dialog.h"
#include "ui/lumora_ui_animation.h"
#include "ui/screen_manager.h"

namespace {

constexpr float kNoLevelsTipSeconds = 3;

// The number of the game's last level: the last level of the last category
// that holds any.
int LastLevelNumberOfGame(const GameController& game) {
    const auto& packs = game.PackInfos();
    for (auto pack = packs.rbegin(); pack != packs.rend(); ++pack) {
        if (!*pack) continue;
        const auto& categories = (*pack)->categoryInfos;
        for (auto category = categories.rbegin(); category != categories.rend(); ++category) {
            // Only the final entry of a category is looked at; when it is null the search moves on
            // to the category before.
            if (*category && !(*category)->LevelDatas.empty() && (*category)->LevelDatas.back())
                return (*category)->LevelDatas.back()->LevelNumber;
        }
    }
    // 0 means that no level was found, and OnMainScreenPlayClicked tests for exactly that value.
    return 0;
}

// Gives "Lv 12" for an active level numbered 12, and an empty text when there is no controller,
// active level or level data, so callers need no checks of their own.
std::string LevelLabel(const GameController* game) {
    if (!game || !game->CurrentActiveLevel() || !game->CurrentActiveLevel()->levelData) return "";
    return "Lv " + std::to_string(game->CurrentActiveLevel()->levelData->LevelNumber);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void UIController::AwakeEx() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) {
        engine::Log::Warning("UIController: no user data container, the main background stays as set in the scene");
        return;
    }
    // The splash gives up on a main picture that never arrived or did not
    // decode, and has said so; the scene's own picture then stays.
    if (!user->m_defaultMainSprite) return;
    // Kept apart from the image because OnScreenShowing fades back to this sprite after other
    // backgrounds have replaced it.
    mainBackgroundSprite = user->m_defaultMainSprite;
    if (backgroundImage) backgroundImage->SetSprite(user->m_defaultMainSprite);
}

void UIController::OnEnable() {
    // A second pass would replace the pools while their items are still in the lists and would add
    // the screen listeners twice.
    if (firstEnableDone_) return;
    firstEnableDone_ = true;
    MakePools();
    GameController* game = GameController::Instance();
    // A level that is already active supplies the first selection; otherwise the selection waits
    // for a category click or a level start.
    if (game && game->CurrentActiveLevel()) {
        selectedPack = game->CurrentActiveLevel()->packInfo;
        selectedCategory = game->CurrentActiveLevel()->categoryInfo;
    }
    UpdateCoinUI();
    SubscribeToScreens();
}

void UIController::MakePools() {
    engine::Transform* own = GetTransform();
    auto make = [own](engine::GameObject* templateObject, const char* container, const char* what) {
        if (!templateObject) {
            engine::Log::Warning(std::string("UIController: no ") + what + " template is set, that list stays empty");
            // The empty pointer is a valid outcome: SetupPackList and SetupLevelList test their
            // pools and return without filling.
            return std::shared_ptr<GameObjectPool>();
        }
        return std::make_shared<GameObjectPool>(templateObject, 1, GameObjectPool::CreatePoolContainer(own, container));
    };
    packItemPool = make(packItemUIPrefab ? packItemUIPrefab->GetGameObject() : nullptr, "pack_item_pool_container",
                        "pack item");
    categoryItemPool = make(categoryItemUI ? categoryItemUI->GetGameObject() : nullptr,
                            "category_item_pool_container", "category item");
    levelItemPool = make(levelItemUIPrefab ? levelItemUIPrefab->GetGameObject() : nullptr,
                         "level_item_pool_container", "level item");
}

void UIController::SubscribeToScreens() {
    Qev::ScreenManager* screens = Qev::ScreenManager::Instance();
    if (!screens) {
        engine::Log::Warning("UIController: no screen manager, the top bar and background do not follow the screens");
        return;
    }
    // Added once and never removed: both live as long as the main scene.
    engine::Ref<UIController> self(this);
    screens->OnShowingScreen.AddListener([self](std::string id) {
        if (self) self->OnScreenShowing(id);
    });
    screens->OnSwitchingScreens.AddListener([self](std::string from, std::string to) {
        if (self) self->OnScreenSwitching(from, to);
    });
}

// OnScreenSwitching reads the selection, the active level and the mode flag when the screen
// changes, so callers set those before they come here.
void UIController::ShowScreen(const std::string& id) {
    Qev::ScreenManager::WithInstance("showing the screen " + id, [&](Qev::ScreenManager& m) { m.Show(id); });
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowPropsBtnUI();
}

void UIController::OnMainScreenPlayClicked() {
    // Only a controller without levels stops the click. With no controller at all the method goes
    // on, logs a warning and still shows the game screen.
    if (GameController* game = GameController::Instance(); game && LastLevelNumberOfGame(*game) == 0) {
        // An empty puzzle screen would be a dead end; the start logged why.
        if (TipManager* tips = TipManager::GetInstance()) tips->ShowTips(kNoLevelsTip, kNoLevelsTipSeconds);
        return;
    }
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (hub && hub->m_newUserGuideStartObj && hub->m_newUserGuideStartObj->ActiveSelf())
        hub->m_newUserGuideStartObj->SetActive(false);

    UserDataContainer* user = UserDataContainer::Instance();
    if (user) {
        // Has to be cleared before StartLevel: OnNewLevelStarted and OnScreenSwitching branch on
        // it and would take the coming level for a second-mode one.
        user->m_isGameCopyLevel = false;
        user->m_contnyWordNum = 0;
    }
    GameController* game = GameController::Instance();
    int lastCompleted = game ? game->LastCompletedLevelNumber() : 0;
    // The guide needs both the mark and a player with no completed level: a last completed number
    // of 0 qualifies, 1 does not. Without user data this is false and the props are shown.
    bool firstGame = user && user->m_showGuideMark && lastCompleted <= 0;
    if (hub) hub->SetPropsActive(!firstGame);
    if (firstGame) {
        AnalysisEventManager::Send("click_startGame");
        if (hub) hub->ShowNewUserGuide();
    }

    if (game) {
        // With every level done there is no next one: replay the game's last
        // level rather than leave a stale board.
        int level = game->IsLastLevelInGameCompleted() ? LastLevelNumberOfGame(*game) : lastCompleted + 1;
        game->StartLevel(level);
    } else {
        engine::Log::Warning("UIController: no game controller, the play action starts no level");
    }
    ShowScreen("game");

    if (user && user->m_showMoveAdsMark) {
        if (hub) hub->ShowReMoveAdsTip();
        // Cleared and saved with or without a hub, so each setting of the mark leads to at most
        // one tip.
        user->m_showMoveAdsMark = false;
        DataStorageManager::SaveUserData();
    }
}

// levelIndex is a 0-based position in selectedCategory, unlike the level number that
// OnMainScreenPlayClicked passes to the other overload. The caller has to pass a position that
// exists, as OnLevelItemClicked ensures for list clicks. The replay tip comes in here too, once
// the replay is paid for.
void UIController::StartLevelSelected(int levelIndex) {
    if (GameController* game = GameController::Instance()) game->StartLevel(selectedPack, selectedCategory, levelIndex);
    ShowScreen("game");
}

void UIController::OnCategoryItemSelected(const std::shared_ptr<PackInfo>& pack, int categoryIndex) {
    // The pack is tested first because the size check dereferences it. With three categories,
    // indexes 0 to 2 pass and 3 is refused.
    if (!pack || categoryIndex < 0 || size_t(categoryIndex) >= pack->categoryInfos.size()) {
        engine::Log::Warning("UIController: category " + std::to_string(categoryIndex) +
                             " is not in the pack, the selection stays");
        return;
    }
    // Both parts of the selection are stored before the list is filled and the screen is shown,
    // since SetupLevelList and the top bar read them. In the other order they would show the
    // previous category.
    selectedPack = pack;
    selectedCategory = pack->categoryInfos[size_t(categoryIndex)];
    CrossFadeBackground(pack->background);
    SetupLevelList();
    ShowScreen("level");
}

void UIController::OnLevelItemClicked(int index, const std::any& /*data*/) {
    // The index dates from the last fill of the list, so it is checked against the category
    // selected now before it is used.
    if (!selectedCategory || index < 0 || size_t(index) >= selectedCategory->LevelDatas.size() ||
        !selectedCategory->LevelDatas[size_t(index)]) {
        engine::Log::Warning("UIController: level item " + std::to_string(index) +
                             " is not in the selected category, nothing starts");
        return;
    }
    GameController* game = GameController::Instance();
    if (game && game->IsLevelCompleted(*selectedCategory->LevelDatas[size_t(index)])) {
        // The 0 says that the tip was opened from a list, so closing it leaves the level-complete
        // popup alone. The tip calls StartLevelSelected itself when the replay goes ahead.
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowStartCmdLevelTipDialog(index, 0);
        return;
    }
    StartLevelSelected(index);
}

void UIController::SetupPackList() {
    // The items go back before the controller is tested, so without one the list ends up empty
    // instead of showing old packs. The category items are returned as well, because
    // PackItemUI::Setup only takes from their pool.
    if (packItemPool) packItemPool->ReturnAllObjectsToPool();
    if (categoryItemPool) categoryItemPool->ReturnAllObjectsToPool();
    GameController* game = GameController::Instance();
    if (!game || !packItemPool || !categoryItemPool) return;
    engine::Transform* parent = packListContainer ? packListContainer.Get() : nullptr;
    engine::Ref<UIController> self(this);
    for (const auto& pack : game->PackInfos()) {
        if (!pack) continue;
        auto* item = packItemPool->GetObject<Lumora::PackItemUI>(parent);
        if (!item) continue;
        item->Setup(pack, *categoryItemPool);
        // A reused item may still hold the callback of an earlier fill; the assignment replaces
        // it.
        item->OnCategorySelected = [self](const std::shared_ptr<PackInfo>& p, int index) {
            if (self) self->OnCategoryItemSelected(p, index);
        };
    }
}

void UIController::SetupLevelList() {
    if (!levelItemPool) return;
    // Returned before the selection is tested, so with nothing selected the list is empty rather
    // than left on the previous category.
    levelItemPool->ReturnAllObjectsToPool();
    if (!selectedPack || !selectedCategory) return;
    engine::Transform* parent = levelListContainer ? levelListContainer.Get() : nullptr;
    engine::Ref<UIController> self(this);
    for (size_t i = 0; i < selectedCategory->LevelDatas.size(); ++i) {
        const auto& level = selectedCategory->LevelDatas[i];
        if (!level) continue;
        auto* item = levelItemPool->GetObject<Lumora::LevelItemUI>(parent);
        if (!item) continue;
        item->Setup(*level, selectedPack->color);
        // The position in LevelDatas, null entries included, because OnLevelItemClicked looks the
        // level up by it: with a null at 0, the first item shown has index 1.
        item->SetIndex(int(i));
        item->SetOnListItemClicked([self](int index, const std::any& data) {
            if (self) self->OnLevelItemClicked(index, data);
        });
    }
}

void UIController::UpdateUI() {
    if (GameController* game = GameController::Instance()) game->IsLastLevelInGameCompleted();
    SetupPackList();
    SetupLevelList();
}

void UIController::OnNewLevelStarted() {
    UserDataContainer* user = UserDataContainer::Instance();
    // The flag decides which selection is updated. A second-mode level sets selectedGcPack and
    // selectedGcCategory and leaves the normal selection and its lists alone; a normal level does
    // the opposite.
    if (user && user->m_isGameCopyLevel) {
        GameCopyMain* gc = GameCopyMain::GetInstance();
        const auto* level = gc ? gc->m_gcCurrentActiveLevel.get() : nullptr;
        if (!level) {
            engine::Log::Warning("UIController: a second-mode level started without an active level");
            return;
        }
        selectedGcPack = level->m_gcPackInfo;
        selectedGcCategory = level->m_gcCategoryInfo;
        // Hidden before the category row is looked up, so the early return for an unknown category
        // cannot leave it on screen. The normal branch below switches it on again.
        if (topBarLevelText) topBarLevelText->GetGameObject()->SetActive(false);
        int categoryIndex = user->m_gameCopySaveData.m_cateIndexLast;
        const auto* row = UserDataContainer::FindRow(user->m_categoryItemTable, categoryIndex);
        if (!row) {
            engine::Log::Warning("UIController: second-mode category " + std::to_string(categoryIndex) +
                                 " is not in the category table, the background stays");
            return;
        }
        ResourceManager* resources = ResourceManager::GetInstance();
        std::shared_ptr<engine::Sprite> sprite = resources ? resources->GetImageResource(row->m_cateBg) : nullptr;
        if (selectedGcPack && selectedGcPack->m_gcCategoryInfo) selectedGcPack->m_gcCategoryInfo->m_background = sprite;
        CrossFadeBackground(sprite);
        return;
    }

    GameController* game = GameController::Instance();
    if (!game || !game->CurrentActiveLevel()) return;
    // Taken from the running level before UpdateUI, which fills the level list from this
    // selection.
    selectedPack = game->CurrentActiveLevel()->packInfo;
    selectedCategory = game->CurrentActiveLevel()->categoryInfo;
    if (topBarLevelText) {
        topBarLevelText->GetGameObject()->SetActive(true);
        topBarLevelText->SetText(LevelLabel(game));
    }
    if (selectedPack) CrossFadeBackground(selectedPack->background);
    UpdateUI();
}

void UIController::UpdateCoinUI() {
    GameController* game = GameController::Instance();
    if (!game) return;
    SetText(coinsPerHintText.Get(), std::to_string(game->CoinCostPerHint));
    SetText(coinsPerMultiHintText.Get(), std::to_string(game->CoinCostPerMultiHint));
    SetText(coinsPerTargetHintText.Get(), std::to_string(game->CoinCostPerTargetHint));
}

void UIController::UpdatePlayerSelectingHint() {
    GameController* game = GameController::Instance();
    // Without a controller this counts as not selecting, so the icon gets its normal color and the
    // overlay is hidden.
    bool selecting = game && game->PlayerSelectingHint();
    if (hintSelectIcon) hintSelectIcon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    if (hintSelectOverlay) hintSelectOverlay->SetActive(selecting);
}

// Works with two images: the fade image carries the newest sprite, and backgroundImage holds the
// one being replaced. Going from A to B, A ends up on backgroundImage while the fade image takes B
// and runs from alpha 0 to 1, so A shows through until B is opaque.
void UIController::CrossFadeBackground(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!backgroundImage) {
        engine::Log::Warning("UIController: no background image is set, the background does not change");
        return;
    }
    // Once the fade image exists it has the current sprite, so the comparison uses it. A request
    // for the same sprite returns here and does not restart the fade.
    engine::Image* visible = backgroundFadeImage ? backgroundFadeImage.Get() : backgroundImage.Get();
    if (visible->GetSprite() == sprite) return;

    if (!backgroundFadeImage) {
        // Reached on the first change only. backgroundImage still has the old sprite at this
        // point, so nothing needs to be copied back to it.
        engine::GameObject* copy = engine::GameObject::Instantiate(backgroundImage->GetGameObject(),
                                                                   backgroundImage->GetGameObject(), true);
        copy->SetName(backgroundImage->GetGameObject()->Name() + "_fade");
        backgroundFadeImage = copy->GetComponent<engine::Image>();
    } else {
        // Must come before the fade image gets its new sprite. The other way round, both images
        // would hold the new one and there would be nothing to fade from.
        backgroundImage->SetSprite(backgroundFadeImage->GetSprite());
    }
    backgroundFadeImage->SetSprite(sprite);
    auto* tween = Lumora::UIAnimation::Color(backgroundFadeImage.Get(), engine::Color(1, 1, 1, 0),
                                             engine::Color(1, 1, 1, 1), backgroundFadeDuration);
    if (!tween) return;
    tween->style = Lumora::UIAnimation::UIAnimationStyle::Linear;
    tween->startOnFirstFrame = true;
    tween->Play();
}

void UIController::OnScreenShowing(const std::string& screenId) {
    Qev::ScreenManager* screens = Qev::ScreenManager::Instance();
    std::string home = screens ? screens->HomeScreenId() : "main";
    // Only these two screens return to the main picture. The others keep the background that
    // OnCategoryItemSelected or OnNewLevelStarted chose.
    if (screenId == home || screenId == "pack") CrossFadeBackground(mainBackgroundSprite);
}

void UIController::FadeAlpha(engine::GameObject* object, float from, float to) {
    if (!object) return;
    // The tween takes away a group it had to add itself, and the faded
    // value with it; a group of our own keeps the end value.
    if (!object->GetComponent<engine::CanvasGroup>()) object->AddComponent<engine::CanvasGroup>();
    auto* tween = Lumora::UIAnimation::Alpha(object, from, to, topBarAnimDuration);
    if (!tween) return;
    tween->style = Lumora::UIAnimation::UIAnimationStyle::EaseOut;
    tween->startOnFirstFrame = true;
    tween->Play();
}

// Each block handles one part of the bar, testing the destination first and the origin second; a
// part that belongs to neither screen is left alone. From "level" to "game", the pack and category
// texts fade out, the level text fades in and the back button stays as it is. The back button runs
// the other way round, fading out on arrival at home.
void UIController::OnScreenSwitching(const std::string& fromId, const std::string& toId) {
    Qev::ScreenManager* screens = Qev::ScreenManager::Instance();
    std::string home = screens ? screens->HomeScreenId() : "main";
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    auto objectOf = [](engine::Text* text) { return text ? text->GetGameObject() : nullptr; };

    if (toId == home) {
        FadeAlpha(topBarBackButton.Get(), 1, 0);
        if (hub) hub->ShowHomeStar();
    } else if (fromId == home) {
        FadeAlpha(topBarBackButton.Get(), 0, 1);
        if (hub) hub->HideHomeStar();
    }

    if (toId == "level") {
        // The words are written on arrival only. On leaving they stay, so the old names fade out
        // instead of vanishing at once.
        SetText(topBarPackText.Get(), selectedPack ? selectedPack->packName : "");
        SetText(topBarCategoryText.Get(), selectedCategory ? selectedCategory->displayName : "");
        FadeAlpha(objectOf(topBarPackText.Get()), 0, 1);
        FadeAlpha(objectOf(topBarCategoryText.Get()), 0, 1);
    } else if (fromId == "level") {
        FadeAlpha(objectOf(topBarPackText.Get()), 1, 0);
        FadeAlpha(objectOf(topBarCategoryText.Get()), 1, 0);
    }

    if (toId == "game") {
        UserDataContainer* user = UserDataContainer::Instance();
        // In second mode OnNewLevelStarted has switched the text object off, so its words are not
        // refreshed.
        if (!(user && user->m_isGameCopyLevel)) SetLevelText();
        FadeAlpha(objectOf(topBarLevelText.Get()), 0, 1);
    } else if (fromId == "game") {
        FadeAlpha(objectOf(topBarLevelText.Get()), 1, 0);
    }
}

// Reads the active level at the moment of the call. OnMainScreenPlayClicked and StartLevelSelected
// both call StartLevel before ShowScreen, so the label can already name the new level.
void UIController::SetLevelText() {
    if (topBarLevelText) topBarLevelText->SetText(LevelLabel(GameController::Instance()));
}
