#pragma once
// RawImage: a whole texture drawn over its rectangle through a uv rectangle
// (x, y, width, height as fractions of the texture, v from the bottom), for
// pictures that are not sprites: downloaded photos, camera targets.

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect GetUVRect() const { return uvRect_; }
    // Edges outside [0, 1] are clamped (a negative size flips the picture);
    // a rectangle that is not a number is refused.
    void SetUVRect(Rect uv);

    // Sizes the rectangle to the texture pixels the uv rectangle shows.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override { return texture_; }

protected:
    void OnEnable() override;
    void OnPopulateMesh(VertexHelper& vh) override;
    bool RepaintsInPlace() const override { return true; }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
