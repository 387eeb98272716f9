/*
 * Combines the enabled groups on an object and its ancestors, walking up from the object until a
 * callback stops the walk or a group ignores its parents.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

template <class Fn>
void WalkGroups(const GameObject* go, Fn fn) {
    for (const GameObject* p = go; p; p = p->Parent()) {
        auto* g = p->GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        if (!fn(*g)) return;
        // Checked after fn, so the ignoring group itself still counts: alphas of 0.5 here and 0.4
        // above give 0.5, not 0.2.
        if (g->ignoreParentGroups) return;
    }
}

}  // namespace

float CanvasGroup::AlphaFor(const GameObject* go) {
    float a = 1;
    WalkGroups(go, [&](const CanvasGroup& g) { a *= g.alpha; return true; });
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { ok = g.interactable; return ok; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { ok = g.blocksRaycasts; return ok; });
    return ok;
}

}  // namespace engine
