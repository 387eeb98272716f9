#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = GetRectTransform()) {
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, sprite_->rect.width / pixelsPerUnitMultiplier);
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, sprite_->rect.height / pixelsPerUnitMultiplier);
    }
}

std::shared_ptr<Texture> Image::MainTexture() const { return sprite_ ? sprite_->texture : nullptr; }

bool Image::IsRaycastLocationValid(Vec2) const { return true; }

float Image::PreferredWidth() const { return sprite_ ? sprite_->rect.width / pixelsPerUnitMultiplier : 0; }
float Image::PreferredHeight() const { return sprite_ ? sprite_->rect.height / pixelsPerUnitMultiplier : 0; }

void Image::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Vec4 uv = sprite_ ? sprite_->OuterUV() : Vec4{0, 0, 1, 1};
    Color32 c = Color32::From(color_);
    UIVertex quad[4] = {
        {{r.XMin(), r.YMin(), 0}, c, {uv.x, uv.y}},
        {{r.XMin(), r.YMax(), 0}, c, {uv.x, uv.w}},
        {{r.XMax(), r.YMax(), 0}, c, {uv.z, uv.w}},
        {{r.XMax(), r.YMin(), 0}, c, {uv.z, uv.y}},
    };
    vh.AddUIVertexQuad(quad);
}

}  // namespace engine
