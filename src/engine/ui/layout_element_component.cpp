/*
 * Stores layout overrides and asks for a new layout when one really changes; the mark is skipped
 * while the component is inactive or disabled.
 */
#include "engine/ui/layout_element_component.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == ignoreLayout_) return;
    ignoreLayout_ = ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (priority == layoutPriority_) return;
    layoutPriority_ = priority;
    SetDirty();
}

void LayoutElement::Set(float& field, float value, const char* what) {
    if (!std::isfinite(value)) {
        GameObject* go = GetGameObject();
        Log::Warning("LayoutElement on \"" + (go ? go->Path() : std::string("?")) + "\": " + what +
                     " must be a finite number, got " + std::to_string(value) + "; leaving it unset (-1).");
        // Replaced before the comparison, so a bad value on a field already at -1 is logged but
        // triggers no layout.
        value = -1;
    }
    if (value == field) return;
    field = value;
    SetDirty();
}

// OnEnable and OnDisable call this directly, without the active check in SetDirty. An object
// without a RectTransform is left alone.
void LayoutElement::MarkForRebuild() {
    // The parent group lays this element out, so the mark goes to the
    // element's rectangle and walks up from there.
    if (auto* rt = dynamic_cast<RectTransform*>(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
