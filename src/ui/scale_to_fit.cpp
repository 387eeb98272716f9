#include "ui/scale_to_fit.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"

namespace Lumora {

void ScaleToFit::OnEnable() {
    seen_ = false;
    engine::LayoutRebuilder::Watch(this);
}

void ScaleToFit::OnDisable() { engine::LayoutRebuilder::Unwatch(this); }

void ScaleToFit::CheckSize() {
    engine::RectTransform* own = engine::RectOf(GetGameObject());
    if (!own) return;
    engine::Vec2 size = own->GetRect().Size();
    if (seen_ && size == seenSize_) return;
    seen_ = true;
    seenSize_ = size;
    OnRectTransformDimensionsChange();
}

void ScaleToFit::OnRectTransformDimensionsChange() {
    engine::RectTransform* own = engine::RectOf(GetGameObject());
    engine::GameObject* parentObject = GetGameObject()->Parent();
    engine::RectTransform* parent = engine::RectOf(parentObject);
    if (!own || !parent) return;
    engine::Rect p = parent->GetRect(), o = own->GetRect();
    float pw = p.width, ow = o.width, ph = p.height, oh = o.height;
    // Only a smaller ratio replaces the current one; an own size of 0 has
    // no ratio that could (0 / 0 is no number, x / 0 infinite).
    float s = 1;
    if (ow != 0 && pw / ow < s) s = pw / ow;
    if (oh != 0 && ph / oh < s) s = ph / oh;
    own->SetLocalScale({s, s, 1});
}

}  // namespace Lumora
