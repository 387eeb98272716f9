#pragma once
// UIMonoBehaviour: the base of the puzzle's views (letter wheel, boards,
// their cells and the puzzle's list items). It only gives a short way to
// the behaviour's rectangle transform.

#include "engine/core/component.h"
#include "engine/ui/ui_object.h"

class UIMonoBehaviour : public engine::Component {
public:
    // Looked up at every read; none when the object has a plain transform.
    engine::RectTransform* RectT() const { return engine::RectOf(GetGameObject()); }

protected:
    UIMonoBehaviour() = default;
    UIMonoBehaviour(const UIMonoBehaviour&) = default;
};
