#pragma once
// Image: a sprite drawn in its rectangle, tinted by the graphic's colour.
// Without a sprite it is a plain coloured rectangle. Kinds: simple (with
// optional preserved aspect), sliced (nine parts by the sprite's borders),
// tiled, and filled (horizontal, vertical or radial by a fill amount).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Image)

    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Where a fill starts, by method:
    //   Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    //   Radial90 corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
    //   Radial180 edge 0 bottom, 1 left, 2 top, 3 right;
    //   Radial360 edge 0 bottom, 1 right, 2 top, 3 left.
    enum class Origin { Bottom = 0, Left = 0, Right = 1, Top = 2, Radial360Right = 3 };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; SetVerticesDirty(); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
    int GetFillOrigin() const { return fillOrigin_; }
    // 0..3 (see Origin); others are clamped with a warning.
    void SetFillOrigin(int origin);
    bool GetFillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; SetVerticesDirty(); }
    float GetFillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep) { preserveAspect_ = keep; SetVerticesDirty(); }
    bool GetFillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; SetVerticesDirty(); }
    // Sliced and tiled borders are scaled by this (sprite pixels per unit
    // against the canvas's reference of 100).
    float pixelsPerUnitMultiplier = 1;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override;
    // False where a filled image shows nothing.
    bool IsRaycastLocationValid(Vec2 localPoint) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // Tiled images never draw more tiles than this; smaller tiles are drawn
    // larger instead.
    static constexpr int kMaxTiles = 16000;

protected:
    void OnEnable() override;
    void OnPopulateMesh(VertexHelper& vh) override;
    bool RepaintsInPlace() const override { return true; }

private:
    // Warnings given once per image, not once per rebuild. Copies start
    // fresh so a clone reports its own problems.
    struct Warned {
        uint8_t bits = 0;
        Warned() = default;
        Warned(const Warned&) {}
        Warned& operator=(const Warned&) { return *this; }
    };
    enum WarnBit : uint8_t { kNoTexture = 1, kBadRect = 2, kBadMultiplier = 4, kTooManyTiles = 8 };
    void WarnOnce(WarnBit bit, const std::string& what) const;

    // The sprite, when it has pixels to sample; else none.
    const Sprite* DrawableSprite() const;
    float Multiplier() const;
    // The rectangle the sprite covers: the whole rect, or the aspect-fitted
    // part of it.
    Rect DrawingRect(const Rect& rect) const;
    void PopulateBordered(VertexHelper& vh, const Rect& rect, const Sprite& sprite, bool tiled);

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    mutable Warned warned_;
};

}  // namespace engine
