#pragma once
// CanvasScaler: the scale factor of its canvas. With a reference resolution
// the canvas is scaled to the screen, matching width, height or a blend of
// the two (in log space, so halfway between them is the geometric mean).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float scaleFactor = 1;         // ConstantPixelSize

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    void Apply(Canvas& canvas) const;

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
