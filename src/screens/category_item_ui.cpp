/*
 * Fills one category row from a pack and a category, and can be run again on a reused row. The
 * level range comes from the category's parsed levels, while the locked and completed states come
 * from the game controller.
 */
#include "screens/category_item_ui.h"

#include <string>

#include "engine/core/log.h"
#include "puzzle/game_controller.h"
#include "puzzle/level_data.h"

namespace Lumora {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void CategoryItemUI::Setup(const PackInfo& pack, const CategoryInfo& category) {
    if (categoryBgTop) categoryBgTop->SetColor(pack.topColor);
    if (categoryBgBottom) categoryBgBottom->SetColor(pack.bottomColor);
    if (categoryNameText) categoryNameText->SetText(category.displayName);

    const auto& levels = category.LevelDatas;
    // Only the first and last levels are dereferenced below, so a null between them does no harm.
    // Levels 11 to 20 read "LV 11 - 20".
    const bool empty = levels.empty() || !levels.front() || !levels.back();
    if (numberOfLevelsText) {
        numberOfLevelsText->SetText(empty ? std::string(kNoLevelsText)
                                          : "LV " + std::to_string(levels.front()->LevelNumber) + " - " +
                                                std::to_string(levels.back()->LevelNumber));
    }

    bool locked = false;
    bool completed = false;
    // An empty category skips the controller and keeps both flags false, so it shows the play icon
    // and can be pressed.
    if (!empty) {
        if (GameController* controller = GameController::Instance()) {
            locked = controller->IsCategoryLocked(category);
            completed = controller->IsCategoryCompleted(category);
        } else {
            engine::Log::Warning("[CategoryItemUI] There is no GameController to tell whether category \"" +
                                 category.displayName + "\" is locked; it is shown open.");
        }
    }
    SetActive(playIcon, !locked && !completed);
    SetActive(lockedIcon, locked);
    // Locked wins over completed, so exactly one of the three states holds.
    SetActive(completedIcon, completed && !locked);
    if (engine::Button* button = GetButton()) button->interactable = !locked;
}

}  // namespace Lumora
