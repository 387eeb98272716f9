/*
 * Turns a sprite, a colour and a rectangle into vertices, and answers layout sizes and hit tests
 * from the same settings. Setters store a value and mark the graphic dirty; the geometry comes
 * from OnPopulateMesh, which picks a path by type: a plain quad, a bordered grid from ImageMesh or
 * a partial shape from ImageFill. Filled images use DrawingRect for both drawing and hit testing,
 * so they respond where they are painted. Unusable values are replaced or skipped with a warning.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

// The bits live in a mutable member so that const methods such as Multiplier can report too.
void Image::WarnOnce(WarnBit bit, const std::string& what) const {
    if (warned_.bits & bit) return;
    warned_.bits |= bit;
    GameObject* go = GetGameObject();
    Log::Warning("Image \"" + (go ? go->Path() : std::string("?")) + "\" " + what);
}

// Compares pointers, so passing the same sprite again after changing its contents does nothing.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // The new sprite may lack a texture as well, so that warning is armed again; the other bits
    // stay set.
    warned_.bits &= uint8_t(~kNoTexture);
    SetAllDirty();
    PrefetchTexture(MainTexture().get());
}

void Image::OnEnable() {
    Graphic::OnEnable();
    PrefetchTexture(MainTexture().get());
}

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin > 3) {
        Log::Warning("Image fill origin " + std::to_string(origin) + " is not one of 0..3; it is clamped.");
        origin = origin < 0 ? 0 : 3;
    }
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN equals nothing, so the unchanged-value test below could not stop it.
    if (std::isnan(amount)) {
        Log::Warning("Image fill amount was not a number; the fill stays at " + std::to_string(fillAmount_) + ".");
        return;
    }
    amount = Clamp01(amount);
    // Compared after clamping, so an animation that overshoots from 1 to 1.2 marks nothing dirty.
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

// The field is public and can hold anything, so it is checked at each read. Callers divide by the
// result and rely on it being finite and above zero.
float Image::Multiplier() const {
    float m = pixelsPerUnitMultiplier;
    if (std::isfinite(m) && m > 0) return m;
    WarnOnce(kBadMultiplier, "has pixelsPerUnitMultiplier " + std::to_string(m) +
                                 "; set a positive number. 1 is used meanwhile.");
    return 1;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = GetRectTransform()) {
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, PreferredWidth());
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, PreferredHeight());
    }
}

std::shared_ptr<Texture> Image::MainTexture() const { return sprite_ ? sprite_->texture : nullptr; }

// With a multiplier of 2, a sprite 200 pixels wide prefers 100 units. No sprite gives 0, not the
// -1 that means no opinion.
float Image::PreferredWidth() const { return sprite_ ? sprite_->rect.width / Multiplier() : 0; }
float Image::PreferredHeight() const { return sprite_ ? sprite_->rect.height / Multiplier() : 0; }

// Null sends OnPopulateMesh down the untextured path. Having no sprite is normal and stays silent;
// a sprite lacking its texture is reported.
const Sprite* Image::DrawableSprite() const {
    if (!sprite_) return nullptr;
    if (!sprite_->texture) {
        WarnOnce(kNoTexture, "has sprite \"" + sprite_->name + "\" without a texture; it is drawn untextured.");
        return nullptr;
    }
    return sprite_.get();
}

Rect Image::DrawingRect(const Rect& rect) const {
    if (!preserveAspect_ || !sprite_ || !sprite_->texture) return rect;
    float sw = sprite_->rect.width, sh = sprite_->rect.height;
    // The negated comparisons also catch NaN. Both divisions below need positive sizes.
    if (!(sw > 0) || !(sh > 0) || !(rect.width > 0) || !(rect.height > 0)) return rect;
    float spriteAspect = sw / sh;
    Rect r = rect;
    // Shrink the long side; the pivot keeps its place in the rectangle.
    Vec2 pivot = GetRectTransform() ? GetRectTransform()->Pivot() : Vec2{0.5f, 0.5f};
    // A 50 x 50 sprite in a 200 x 100 rectangle has aspect 1 against 2, so the else branch makes
    // it 100 wide, and a pivot of 0.5 moves it 50 to the right.
    if (spriteAspect > rect.width / rect.height) {
        r.height = rect.width / spriteAspect;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * spriteAspect;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

bool Image::IsRaycastLocationValid(Vec2 localPoint) const {
    if (type_ != Type::Filled) return true;
    RectTransform* rt = GetRectTransform();
    if (!rt) return true;
    // These must match the rectangle and fill values used in OnPopulateMesh, or hits and pixels
    // drift apart.
    FillSettings fill{fillMethod_, fillOrigin_, fillClockwise_, fillAmount_};
    return ImageFill::Contains(DrawingRect(rt->GetRect()), fill, localPoint);
}

void Image::PopulateBordered(VertexHelper& vh, const Rect& rect, const Sprite& sprite, bool tiled) {
    float multiplier = Multiplier();
    SliceAxis x = ImageMesh::AxisOf(sprite, rect, Axis::Horizontal, multiplier);
    SliceAxis y = ImageMesh::AxisOf(sprite, rect, Axis::Vertical, multiplier);
    // A tile size of 0 makes Spans stretch the centre as one piece, which is the sliced case.
    float tileX = 0, tileY = 0;
    if (tiled) {
        tileX = x.tile, tileY = y.tile;
        // Each count can reach 1e9, so the product is taken in double to avoid int overflow.
        double tiles = double(ImageMesh::TileCount(x, tileX)) * double(ImageMesh::TileCount(y, tileY));
        if (tiles > kMaxTiles) {
            float grow = float(std::sqrt(tiles / kMaxTiles)) * 1.01f;
            WarnOnce(kTooManyTiles, "needs " + std::to_string(int64_t(tiles)) +
                                        " tiles; they are drawn larger to stay under " + std::to_string(kMaxTiles) +
                                        ".");
            tileX *= grow, tileY *= grow;
        }
    }
    Color32 c = Color32::From(color_);
    ImageMesh::AddGrid(vh, ImageMesh::Spans(x, tileX), ImageMesh::Spans(y, tileY), fillCenter_, c);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect rect = rt->GetRect();
    // Runs before the zero test, so a rectangle with one zero side and one NaN side is still
    // reported.
    if (!Finite(rect) || rect.width < 0 || rect.height < 0) {
        WarnOnce(kBadRect, "has a rectangle of " + std::to_string(rect.width) + " x " + std::to_string(rect.height) +
                               "; it is not drawn.");
        return;
    }
    if (rect.width == 0 || rect.height == 0) return;  // nothing to see, and common mid-animation

    const Sprite* sprite = DrawableSprite();
    Color32 c = Color32::From(color_);
    Vec4 uv = sprite ? sprite->OuterUV() : Vec4{0, 0, 1, 1};
    switch (type_) {
        case Type::Simple:
            ImageMesh::AddQuad(vh, DrawingRect(rect), uv, c);
            break;
        // These two cover the whole rectangle and ignore preserved aspect.
        case Type::Sliced:
        case Type::Tiled:
            // Sliced without borders is a simple image; tiled still repeats.
            if (!sprite || (type_ == Type::Sliced && !ImageMesh::HasBorder(*sprite)))
                ImageMesh::AddQuad(vh, rect, uv, c);
            else
                PopulateBordered(vh, rect, *sprite, type_ == Type::Tiled);
            break;
        case Type::Filled:
            ImageFill::Populate(vh, DrawingRect(rect), uv, c, {fillMethod_, fillOrigin_, fillClockwise_, fillAmount_});
            break;
    }
}

}  // namespace engine
