#pragma once
// Shorthands for building UI in code.

#include <string>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

// A new object with a RectTransform under `parent`.
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
inline RectTransform* RectOf(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->GetTransform()) : nullptr; }
// Stretches rt over its parent's whole rectangle.
void StretchToParent(RectTransform* rt);

// An image of `sprite` (sliced when the sprite has borders; a plain
// rectangle without one) tinted `color`.
Image* AddSpriteImage(GameObject* go, std::shared_ptr<Sprite> sprite, Color color, bool catchesPointer = false);
// A label that lets taps through and is neither wrapped nor cut.
Text* AddLabel(GameObject* go, const std::string& text, int size, Color color, bool bold,
               TextAnchor alignment = TextAnchor::MiddleCenter);

}  // namespace engine
