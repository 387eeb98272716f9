/*
 * Draws a text outline from shifted copies of the text. Start finds the text and its renderer and
 * creates the copies once; LateUpdate then refreshes their settings, place and sorting from the
 * text. Placement goes through screen space, which keeps the outline's width in pixels the same at
 * any distance from the camera. If a component or the main camera is missing, the update ends
 * before touching the copies.
 */
#include "effects/text_outline.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

namespace veltra {

// Diagonal entries move a full step on both axes, so those copies lie about 1.4 times as far out
// as the straight ones. Index 9 wraps to slot 1, up and right; index -3 keeps the remainder -3 and
// gives no offset.
engine::Vec3 TextOutline::GetOffset(int index) {
    static constexpr engine::Vec3 kOffsets[kCopies] = {
        {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0},
    };
    const int slot = index % kCopies;
    return slot < 0 ? engine::Vec3{0, 0, 0} : kOffsets[slot];
}

// One flag serves all causes, so only the first is logged. Without it a missing camera would add a
// line to the log at every late update.
void TextOutline::WarnOnce(const char* what) {
    if (warned_) return;
    warned_ = true;
    engine::Log::Warning(std::string("TextOutline \"") + GetGameObject()->Path() + "\" " + what +
                         "; the outline is not drawn.");
}

void TextOutline::Start() {
    textMesh = GetComponent<engine::TextMesh>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (textMesh == nullptr || meshRenderer == nullptr) {
        WarnOnce("needs a TextMesh and a MeshRenderer on its object");
        return;
    }
    for (int i = 0; i < kCopies; ++i) CreateCopy();
}

// The copy is a child with a local scale of 1, so it takes its size from the text's object. Its
// text and position are left for the next LateUpdate.
void TextOutline::CreateCopy() {
    engine::GameObject* copy = engine::GameObject::Create("outline", GetGameObject());
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->AddComponent<engine::TextMesh>();
    auto* renderer = copy->AddComponent<engine::MeshRenderer>();
    // A material of its own, so changing one copy's leaves the text alone.
    const auto& source = meshRenderer->material;
    renderer->material = source ? std::make_shared<engine::Material>(*source) : std::make_shared<engine::Material>();
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    renderer->sortingLayerID = meshRenderer->sortingLayerID;
    renderer->sortingLayerName = meshRenderer->sortingLayerName;
}

// Runs late so that the text's changes made in this frame's Update calls are already in when the
// copies take them over.
void TextOutline::LateUpdate() {
    engine::TextMesh* text = textMesh.Get();
    engine::MeshRenderer* textRenderer = meshRenderer.Get();
    if (!text || !textRenderer) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        WarnOnce("finds no main camera");
        return;
    }
    engine::Transform* self = GetTransform();
    // The z of the screen point is the text's depth. It is handed back unchanged for each copy
    // below, so a copy shifts across the view and not towards or away from the camera.
    const engine::Vec3 screen = camera->WorldToScreenPoint(self->Position());
    // Squared, so a fading text loses its outline faster than its face.
    outlineColor.a = text->color.a * text->color.a;
    float step = pixelSize;
    const int largest = std::max(engine::Application::ScreenWidth(), engine::Application::ScreenHeight());
    // The limit itself does not double: at 1024 a largest side of 1024 keeps a pixelSize of 1,
    // while 1025 makes the step 2.
    if (resolutionDependant && largest > doubleResolution) step *= 2;
    // Below the text in its own layer; the lowest order has nothing below it.
    const int order = textRenderer->sortingOrder == INT_MIN ? INT_MIN : textRenderer->sortingOrder - 1;

    for (size_t i = 0; i < self->ChildCount(); ++i) {
        engine::Transform* child = self->GetChild(i);
        auto* copy = child->GetGameObject()->GetComponent<engine::TextMesh>();
        if (!copy) continue;
        copy->color = outlineColor;
        copy->text = text->text;
        copy->alignment = text->alignment;
        copy->anchor = text->anchor;
        copy->characterSize = text->characterSize;
        copy->font = text->font;
        copy->fontSize = text->fontSize;
        copy->fontStyle = text->fontStyle;
        copy->richText = text->richText;
        copy->tabSize = text->tabSize;
        copy->lineSpacing = text->lineSpacing;
        copy->offsetZ = text->offsetZ;
        // A child with no rotation of its own turns with the text.
        child->SetLocalEulerAngles({0, 0, 0});
        const engine::Vec3 offset = GetOffset(int(i)) * step;
        // The world position is set, not the local one, since the offset is in screen directions
        // and must not turn with the text. With a step of 2, slot 1 lands 2 pixels right and 2 up.
        child->SetPosition(camera->ScreenToWorldPoint({screen.x + offset.x, screen.y + offset.y, screen.z}));
        if (auto* renderer = child->GetGameObject()->GetComponent<engine::MeshRenderer>()) {
            renderer->sortingLayerID = textRenderer->sortingLayerID;
            renderer->sortingLayerName = textRenderer->sortingLayerName;
            renderer->sortingOrder = order;
        }
    }
}

}  // namespace veltra
