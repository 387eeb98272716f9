#pragma once
// PackItemUI: one pack of the pack list with its categories inside it. The
// category items come from a pool shared by all packs; the owner returns
// the whole pool before it refills the list, so Setup never returns any.

#include <any>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_object_pool.h"
#include "screens/pack_info.h"

namespace Lumora {

class PackItemUI : public engine::Component {
    ENGINE_COMPONENT(PackItemUI)

public:
    using CategorySelected = std::function<void(const std::shared_ptr<PackInfo>& pack, int categoryIndex)>;

    // ---- Set in the scene ----
    engine::Ref<engine::Text> displayNameText;
    engine::Ref<engine::Text> totalLevelText;
    engine::Ref<engine::Image> displaImg;
    engine::Ref<engine::RectTransform> categoryListContainer;

    // Set by the owner on every fill.
    CategorySelected OnCategorySelected;

    void Setup(const std::shared_ptr<PackInfo>& pack, GameObjectPool& categoryItemPool);
    // Each category item's click; the data is the pack.
    void OnCategoryItemClicked(int index, const std::any& data);
};

}  // namespace Lumora
