#include "effects/black_screen_spread.h"

#include "effects/black_screen_spread_shader.h"

namespace {
// The shader is there as soon as the effect is part of the program.
[[maybe_unused]] const bool kShaderInstalled = (BlackScreenSpreadShader::Install(), true);
}  // namespace

void BlackScreenSpread::OnRenderImage(const engine::CameraImage& source, engine::CameraImage& target) {
    std::shared_ptr<engine::Material> material = Material();
    if (!material) {
        Blit(source, target);
        return;
    }
    material->SetFloat(BlackScreenSpreadShader::kCenterX, center.x);
    material->SetFloat(BlackScreenSpreadShader::kCenterY, center.y);
    material->SetFloat(BlackScreenSpreadShader::kRadius, radius);
    material->SetFloat(BlackScreenSpreadShader::kSharp, Sharpness());
    Blit(source, target, material.get());
}
