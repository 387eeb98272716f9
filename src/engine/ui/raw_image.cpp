#include "engine/ui/raw_image.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetAllDirty();
    PrefetchTexture(texture_.get());
}

void RawImage::OnEnable() {
    Graphic::OnEnable();
    PrefetchTexture(texture_.get());
}

void RawImage::SetUVRect(Rect uv) {
    GameObject* go = GetGameObject();
    std::string name = go ? go->Path() : std::string("?");
    if (!std::isfinite(uv.x) || !std::isfinite(uv.y) || !std::isfinite(uv.width) || !std::isfinite(uv.height)) {
        Log::Warning("RawImage \"" + name + "\" was given a uv rectangle that is not a number; it keeps the old one.");
        return;
    }
    float x0 = Clamp01(uv.x), x1 = Clamp01(uv.x + uv.width);
    float y0 = Clamp01(uv.y), y1 = Clamp01(uv.y + uv.height);
    Rect clamped(x0, y0, x1 - x0, y1 - y0);
    if (clamped != uv)
        Log::Warning("RawImage \"" + name + "\" uv rectangle reaches outside the texture; it is clamped to it.");
    if (clamped == uvRect_) return;
    uvRect_ = clamped;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!texture_ || !rt) return;
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, std::round(float(texture_->Width()) * std::abs(uvRect_.width)));
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, std::round(float(texture_->Height()) * std::abs(uvRect_.height)));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    bool finite = std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
    if (!finite || !(r.width > 0) || !(r.height > 0)) return;
    ImageMesh::AddQuad(vh, r, {uvRect_.XMin(), uvRect_.YMin(), uvRect_.XMax(), uvRect_.YMax()},
                       Color32::From(color_));
}

}  // namespace engine
