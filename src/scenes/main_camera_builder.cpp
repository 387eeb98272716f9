/*
 * Creates the main camera with its opening reveal, and a separate object for the sky switcher. The
 * spread effect is added before the reveal, which holds it and drives its radius.
 */
#include "scenes/main_camera_builder.h"

#include "effects/black_screen_spread.h"
#include "effects/black_screen_spread_shader.h"
#include "effects/dynamic_skybox.h"
#include "effects/sky_presets.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "scenes/opening_reveal.h"
#include "scenes/screen_pixel_camera.h"

namespace scenes {

using namespace engine;

Camera* BuildMainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<Camera>();
    camera->isMain = true;
    camera->backgroundColor = Color::Black();
    go->AddComponent<ScreenPixelCamera>();

    auto* spread = go->AddComponent<BlackScreenSpread>();
    spread->shader = Shader::Find(BlackScreenSpreadShader::kShaderName);
    spread->center = {0.5f, 0.5f};
    spread->useEdgeBlur = true;  // the soft edge, at the default blur
    auto* reveal = go->AddComponent<OpeningReveal>();
    // Without this link OpeningReveal::Start finds no effect and switches itself off, so no reveal
    // would run.
    reveal->spread = spread;
    return camera;
}

void BuildSkybox() {
    // The object is made even when the presets fail to load; m_skybox then keeps its default.
    auto* skybox = GameObject::Create("DynamicSkybox")->AddComponent<DynamicSkybox>();
    // Without the presets (logged) the switcher has nothing to switch to.
    if (auto presets = SkyPresets::Load()) skybox->m_skybox = std::move(*presets);
}

}  // namespace scenes
