#include "ui/adjust_rect_transform_for_safe_area.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "foundation/common_util.h"

namespace Qev {

void AdjustRectTransformForSafeArea::ApplySafeArea() {
    const std::string& name = GetGameObject()->Name();
    engine::RectTransform* rect = RectT();
    engine::Canvas* canvas = CommonUtil::FindParentCanvas(GetTransform());
    if (!rect || !canvas) {
        engine::Log::Warning("[AdjustRectTransformForSafeArea] " + name +
                             " is not a UI element under a canvas; its safe-area fitting was skipped.");
        return;
    }

    engine::ScreenRect area = engine::Application::SafeArea();
    auto screenHeight = static_cast<float>(engine::Application::ScreenHeight());
    float yMin = area.y;
    float yMax = area.y + area.height;
    if (!std::isfinite(yMin) || !std::isfinite(yMax) || yMax < yMin || screenHeight <= 0) {
        engine::Log::Warning("[AdjustRectTransformForSafeArea] The safe area (y " + std::to_string(area.y) +
                             ", height " + std::to_string(area.height) + ") does not fit the screen; " + name +
                             " keeps its layout.");
        return;
    }

    // The safe area's y axis runs up from the bottom of the screen: the
    // strip below yMin belongs to the bottom edge, the one above yMax to
    // the top edge. A canvas unit covers `scale` pixels; nested canvases
    // take the scale of their root.
    float scale = canvas->RootCanvas()->ScaleFactor();
    float k = 1.0f / scale;
    float bottomInset = std::clamp(yMin, 0.0f, screenHeight) * k;
    float topInset = std::clamp(screenHeight - yMax, 0.0f, screenHeight) * k;

    engine::Vec2 offsetMax = rect->OffsetMax();
    rect->SetOffsetMax({offsetMax.x, -topInset});
    engine::Vec2 offsetMin = rect->OffsetMin();
    rect->SetOffsetMin({offsetMin.x, bottomInset});
}

}  // namespace Qev
