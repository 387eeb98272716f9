/*
 * Works out how many screen pixels one canvas unit covers and hands the result to the canvas.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/app/application.h"
#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    float match = Clamp01(matchWidthOrHeight);
    // Blends exponents, not ratios: a 2160x1920 screen against 1080x1920 has logs 1 and 0, so a
    // match of 0.5 gives 2^0.5, about 1.41.
    return std::pow(2.0f, logW + (logH - logW) * match);
}

void CanvasScaler::Apply(Canvas& canvas) const {
    canvas.SetScaleFactor(ComputeScaleFactor(float(Application::ScreenWidth()), float(Application::ScreenHeight())));
}

}  // namespace engine
