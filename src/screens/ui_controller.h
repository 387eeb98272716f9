#pragma once
// UIController: the shell around the puzzle's four screens ("main", "pack",
// "level", "game"). It owns the background and its cross-fade, the top bar,
// the hint price labels, the target-hint selecting look and the pooled items
// of the pack, category and level lists, and it is the way into a level from
// the home play action and from the level list. It keeps no game state
// beyond the pack and category on show.

#include <any>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data_struct.h"
#include "foundation/game_object_pool.h"
#include "foundation/lumora_singleton_component.h"
#include "screens/category_info.h"
#include "screens/category_item_ui.h"
#include "screens/level_item_ui.h"
#include "screens/pack_info.h"
#include "screens/pack_item_ui.h"

class UIController : public Lumora::SingletonComponent<UIController> {
    ENGINE_COMPONENT(UIController)

public:
    // ---- Set in the scene ----
    // Keep the controller off this object: the fade overlay is a copy of it.
    engine::Ref<engine::Image> backgroundImage;
    std::shared_ptr<engine::Sprite> mainBackgroundSprite;  // replaced at creation
    float backgroundFadeDuration = 0.35f;
    engine::Ref<Lumora::PackItemUI> packItemUIPrefab;
    engine::Ref<Lumora::CategoryItemUI> categoryItemUI;
    engine::Ref<engine::RectTransform> packListContainer;
    engine::Ref<Lumora::LevelItemUI> levelItemUIPrefab;
    engine::Ref<engine::RectTransform> levelListContainer;
    engine::Ref<engine::Text> coinsPerHintText;
    engine::Ref<engine::Text> coinsPerMultiHintText;
    engine::Ref<engine::Text> coinsPerTargetHintText;
    engine::Color hintSelectIconNormalColor = engine::Color::White();
    engine::Color hintSelectIconActiveColor = engine::Color::White();
    engine::Ref<engine::Image> hintSelectIcon;
    engine::Ref<engine::GameObject> hintSelectOverlay;
    engine::Ref<engine::GameObject> topBarBackButton;  // faded, never switched off
    engine::Ref<engine::Text> topBarPackText;
    engine::Ref<engine::Text> topBarCategoryText;
    engine::Ref<engine::Text> topBarLevelText;
    float topBarAnimDuration = 0.35f;

    // ---- Run time ----
    // Shared with a copy of the component; the scene holds one.
    std::shared_ptr<GameObjectPool> packItemPool;
    std::shared_ptr<GameObjectPool> categoryItemPool;  // shared by all pack items
    std::shared_ptr<GameObjectPool> levelItemPool;
    std::shared_ptr<PackInfo> selectedPack;
    std::shared_ptr<CategoryInfo> selectedCategory;
    std::shared_ptr<DataStruct::GcPackInfo> selectedGcPack;
    std::shared_ptr<DataStruct::GcCategoryInfo> selectedGcCategory;
    engine::Ref<engine::Image> backgroundFadeImage;  // made by the first cross-fade, then kept

    // Shown by the play action when the game has no level to start.
    static constexpr const char* kNoLevelsTip = "No levels to play: the level files could not be read.";

    // The home play action: the next level to play (or, once every level is
    // done, the game's last level again), then the puzzle screen. With no
    // level at all, the main screen stays and a tip says why.
    void OnMainScreenPlayClicked();
    // The level at this 0-based index of the selected category.
    void StartLevelSelected(int levelIndex);
    // Rebuilds the pack list and the level list.
    void UpdateUI();
    // The top bar and background for the level just laid out (either mode).
    void OnNewLevelStarted();
    // The three hint price labels from the puzzle core's current prices.
    void UpdateCoinUI();
    // The target-hint button and board overlay in the selecting or normal look.
    void UpdatePlayerSelectingHint();

    void CrossFadeBackground(const std::shared_ptr<engine::Sprite>& sprite);
    void SetupPackList();
    void SetupLevelList();
    void OnCategoryItemSelected(const std::shared_ptr<PackInfo>& pack, int categoryIndex);
    void OnLevelItemClicked(int index, const std::any& data);
    void OnScreenShowing(const std::string& screenId);
    void OnScreenSwitching(const std::string& fromId, const std::string& toId);

protected:
    void AwakeEx() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

private:
    void MakePools();
    void SubscribeToScreens();
    // An alpha tween of the object's canvas group, eased out, from `from` at once.
    void FadeAlpha(engine::GameObject* object, float from, float to);
    void ShowScreen(const std::string& id);
    void SetLevelText();

    bool firstEnableDone_ = false;
};
