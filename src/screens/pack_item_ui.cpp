/*
 * Fills one pack row with its name, level range and picture, then draws an item from the shared
 * pool for each category the pack holds. Each item carries the pack as its click data and its
 * position as its index, and a click hands both to OnCategorySelected. That callback is read at
 * click time, so the owner may assign it after Setup.
 */
#include "screens/pack_item_ui.h"

#include <string>

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "puzzle/level_data.h"
#include "screens/category_item_ui.h"

namespace Lumora {

namespace {

// The first and last level of the pack. Content should keep them in the
// first and last category; a pack that does not is still given the range of
// the levels it holds, or none when it holds no level at all.
bool FindLevelRange(const PackInfo& pack, int& first, int& last) {
    bool found = false;
    for (const auto& category : pack.categoryInfos) {
        if (!category) continue;
        for (const auto& level : category->LevelDatas) {
            if (!level) continue;
            // The order of the lists decides, not a comparison of numbers: levels 5 to 8 followed
            // by a category with 9 to 12 give first 5 and last 12.
            if (!found) first = level->LevelNumber;
            last = level->LevelNumber;
            found = true;
        }
    }
    return found;
}

}  // namespace

void PackItemUI::Setup(const std::shared_ptr<PackInfo>& pack, GameObjectPool& categoryItemPool) {
    if (!pack) {
        engine::Log::Error("[PackItemUI] Setup was given no pack; give it one of GameController::PackInfos().");
        return;
    }
    if (displayNameText) displayNameText->SetText(pack->packName);

    if (totalLevelText) {
        int first = 0;
        int last = 0;
        if (FindLevelRange(*pack, first, last)) {
            totalLevelText->SetText("Level " + std::to_string(first) + " - " + std::to_string(last));
        } else {
            engine::Log::Warning("[PackItemUI] Pack \"" + pack->packName + "\" holds no levels; its range is left blank.");
            totalLevelText->SetText("");
        }
        totalLevelText->SetColor(pack->color);
    }

    if (displaImg) {
        ResourceManager* resources = ResourceManager::GetInstance();
        // Without a ResourceManager the sprite is set to null, so a reused item does not keep the
        // picture of the pack it showed before.
        displaImg->SetSprite(resources ? resources->GetImageResource(std::string_view(pack->levelImageUrl)) : nullptr);
    }

    engine::Transform* parent = categoryListContainer ? categoryListContainer.Get() : nullptr;
    // The click handlers outlive this call, so they hold a Ref and test it instead of keeping a
    // bare this.
    engine::Ref<PackItemUI> self = this;
    for (size_t i = 0; i < pack->categoryInfos.size(); ++i) {
        const auto& category = pack->categoryInfos[i];
        if (!category) {
            engine::Log::Warning("[PackItemUI] Pack \"" + pack->packName + "\" has no category at index " +
                                 std::to_string(i) + "; it is skipped.");
            continue;
        }
        CategoryItemUI* item = parent ? categoryItemPool.GetObject<CategoryItemUI>(parent)
                                      : categoryItemPool.GetObject<CategoryItemUI>();
        if (!item) {
            engine::Log::Error("[PackItemUI] The category pool gave no CategoryItemUI; its template needs one.");
            return;
        }
        item->Setup(*pack, *category);
        item->SetData(pack);
        // The index counts skipped entries too, so it still addresses categoryInfos: with a null
        // at 1, the items get 0 and 2.
        item->SetIndex(static_cast<int>(i));
        item->SetOnListItemClicked([self](int index, const std::any& data) {
            if (self) self->OnCategoryItemClicked(index, data);
        });
    }
}

void PackItemUI::OnCategoryItemClicked(int index, const std::any& data) {
    // Calling an empty std::function throws, so a click with no callback set is dropped here.
    if (!OnCategorySelected) return;
    // The pointer form of any_cast gives null on another type instead of throwing. The type named
    // here must stay the one Setup passes to SetData.
    const auto* pack = std::any_cast<std::shared_ptr<PackInfo>>(&data);
    if (!pack || !*pack) {
        engine::Log::Warning("[PackItemUI] A category click carried no pack; it is ignored.");
        return;
    }
    OnCategorySelected(*pack, index);
}

}  // namespace Lumora
