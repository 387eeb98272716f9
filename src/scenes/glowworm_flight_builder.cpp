/*
 * Builds one inactive container with three glowworms on the same spot and hands it to the hub and
 * the free-glowworm offer. The flight component sits on the container and holds the three objects.
 */
#include "scenes/glowworm_flight_builder.h"

#include "effects/gif_animation.h"
#include "rewards/free_glowworm_dialog.h"
#include "scenes/scene_kit.h"
#include "screens/glowworm_eff_dialog.h"
#include "screens/glowworm_move_dialog.h"
#include "shell/game_screen_dialog.h"

namespace scenes {

using namespace engine;

namespace {

// Where the glowworms wait: low on the left, beside the wheel.
constexpr Vec2 kRestingPlace{-400, -560};
constexpr Vec2 kGlowwormSize{150, 150};

GameObject* Glowworm(GameObject* container, const std::string& name) {
    GameObject* go = Box(container, name, {0, 0}, kGlowwormSize);
    // Leaves presses to the board and the wheel beneath.
    Image* picture = AddImage(go, nullptr);
    // The picture has no image yet; keeping the aspect stops one that is not square from being
    // stretched to the 150 x 150 box.
    picture->SetPreserveAspect(true);
    go->AddComponent<veltra::GifAnimation>();
    go->AddComponent<GlowwormEffDialog>()->m_imgshow = picture;
    return go;
}

}  // namespace

GlowwormMoveDialog* BuildGlowwormFlight(GameObject* gameScreen, GameScreenDialog& hub) {
    GameObject* container = Box(gameScreen, "glowworm_move", kRestingPlace, kGlowwormSize);
    container->SetActive(false);
    auto* flight = container->AddComponent<GlowwormMoveDialog>();
    flight->m_gwmObj1 = Glowworm(container, "glowworm_1");
    flight->m_gwmObj2 = Glowworm(container, "glowworm_2");
    flight->m_gwmObj3 = Glowworm(container, "glowworm_3");
    hub.m_glowwormMoveDialog = container;
    // The offer is optional: without the dialog or its component, only the hub gets the container.
    if (hub.m_freeGlowwormDialog)
        if (auto* offer = hub.m_freeGlowwormDialog->GetComponent<FreeGlowwormDialog>())
            offer->m_glowwormMoveDialog = container;
    return flight;
}

}  // namespace scenes
