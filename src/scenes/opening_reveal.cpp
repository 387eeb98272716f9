#include "scenes/opening_reveal.h"

#include <algorithm>
#include <string>

#include "effects/black_screen_spread_shader.h"
#include "engine/core/time.h"
#include "scenes/splash_scene.h"

namespace scenes {

float OpeningReveal::OpenRadius(float sharp) {
    // From the middle every corner is half the diagonal away.
    return 0.5f + BlackScreenSpreadShader::BandWidth(sharp) + 0.01f;
}

float OpeningReveal::RadiusAt(float elapsed, float duration, float sharp) {
    float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    float eased = 1 - (1 - t) * (1 - t);
    return eased * OpenRadius(sharp);
}

void OpeningReveal::Start() {
    BlackScreenSpread* effect = spread.Get();
    if (!effect) {
        SetEnabled(false);
        return;
    }
    cover_ = engine::GameObject::Find(std::string(kSplashCanvasName) + "/" + kLoadingPanelName);
    if (!cover_) {
        Finish();
        return;
    }
    effect->center = {0.5f, 0.5f};
    effect->radius = 0;
    effect->SetEnabled(true);
}

void OpeningReveal::Update() {
    BlackScreenSpread* effect = spread.Get();
    if (!effect) return Finish();
    // Behind the loading panel the scene stays dark, ready to open.
    if (cover_ && cover_->ActiveInHierarchy()) return;
    // Real time: a game paused at time scale 0 must not keep the screen dark.
    elapsed_ += engine::Time::UnscaledDeltaTime();
    effect->radius = RadiusAt(elapsed_, duration, effect->Sharpness());
    if (elapsed_ >= duration) Finish();
}

void OpeningReveal::Finish() {
    if (BlackScreenSpread* effect = spread.Get()) effect->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace scenes
