#pragma once
// CategoryItemUI: one category row inside a pack item. Shows the category's
// title, its level range (or a notice when it holds none) and one of three
// state icons; a locked category cannot be pressed. It carries its pack as
// Data, so a click tells the owner which pack the index belongs to.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/pack_info.h"
#include "ui/lumora_clickable_list_item.h"

namespace Lumora {

class CategoryItemUI : public ClickableListItem {
    ENGINE_COMPONENT(CategoryItemUI)

public:
    static constexpr const char* kNoLevelsText = "THERE ARE NO LEVELS IN THIS CATEGORY!";

    // ---- Set in the scene ----
    engine::Ref<engine::Image> categoryBgTop;
    engine::Ref<engine::Image> categoryBgBottom;
    engine::Ref<engine::Text> categoryNameText;
    engine::Ref<engine::Text> numberOfLevelsText;
    engine::Ref<engine::GameObject> playIcon;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> completedIcon;

    // Overwrites everything an earlier fill showed.
    void Setup(const PackInfo& pack, const CategoryInfo& category);
};

}  // namespace Lumora
