#include "engine/physics/collider_pointer_events.h"

#include <vector>

#include "engine/app/input.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"

namespace engine {
namespace {
bool g_installed = false;

Ref<GameObject>& PressedObject() {
    static Ref<GameObject> pressed;
    return pressed;
}
}

void ColliderPointerEvents::Install() {
    if (g_installed) return;
    g_installed = true;
    World::AddPhaseHook(FramePhase::Input, [] { Process(); });
    World::AddResetHook([] { Reset(); });
}

void ColliderPointerEvents::Process() {
    if (Input::PointerWentDown()) {
        PressedObject() = nullptr;
        if (Camera* camera = Camera::Main()) {
            Vec3 world = camera->ScreenToWorldPoint(Vec3(Input::PointerPressPosition(), 0));
            if (BoxCollider2D* hit = BoxCollider2D::OverlapPointAll({world.x, world.y})) {
                PressedObject() = hit->GetGameObject();
                Send(PressedObject().Get(), &IColliderPointerHandler::OnMouseDown);
            }
        }
    } else if (Input::PointerHeld() && PressedObject() != nullptr) {
        Send(PressedObject().Get(), &IColliderPointerHandler::OnMouseDrag);
    }
    if (Input::PointerWentUp() && PressedObject() != nullptr) {
        GameObject* target = PressedObject().Get();
        PressedObject() = nullptr;
        Send(target, &IColliderPointerHandler::OnMouseUp);
    }
}

GameObject* ColliderPointerEvents::Pressed() { return PressedObject().Get(); }

void ColliderPointerEvents::Reset() { PressedObject() = nullptr; }

void ColliderPointerEvents::Send(GameObject* target, void (IColliderPointerHandler::*method)()) {
    if (!target || !target->ActiveInHierarchy()) return;
    // Handles: a handler may destroy its neighbours (or itself) as it runs.
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (dynamic_cast<IColliderPointerHandler*>(c)) handlers.emplace_back(c);
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->Enabled()) continue;
        (dynamic_cast<IColliderPointerHandler*>(c)->*method)();
    }
}

}  // namespace engine
