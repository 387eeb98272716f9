#pragma once
// Shorthands for building UI in code.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A new object with a RectTransform under `parent`.
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
inline RectTransform* RectOf(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->GetTransform()) : nullptr; }
// Stretches rt over its parent's whole rectangle.
void StretchToParent(RectTransform* rt);

}  // namespace engine
