/*
 * Moves objects and components through Awake, OnEnable, OnDisable and OnDestroy by comparing their
 * flags with what was already delivered. Sync walks a subtree and hands each component to
 * SyncComponent, which picks Enable or Disable; the destroy functions use Disable before
 * OnDestroy. Enable and Disable also maintain the World's start queue and update list. Hooks may
 * change the tree, so flags are set before a hook runs and Refs are checked again after it.
 */
#include "engine/core/lifecycle.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A snapshot of Refs, so hooks may add or remove components during a loop over it: a destroyed one
// reads as null, an added one is not visited by that loop.
std::vector<Ref<Component>> ComponentsOf(GameObject& go) {
    std::vector<Ref<Component>> out;
    out.reserve(go.ComponentCount());
    for (size_t i = 0; i < go.ComponentCount(); ++i) out.emplace_back(go.ComponentAt(i));
    return out;
}

std::vector<Ref<GameObject>> ChildrenOf(GameObject& go) {
    std::vector<Ref<GameObject>> out;
    out.reserve(go.ChildCount());
    for (auto& child : go.Children()) out.emplace_back(child.get());
    return out;
}

}  // namespace

bool Lifecycle::Suspended() { return World::Get().lifecycleSuspended_ > 0; }

void Lifecycle::Sync(GameObject& root) {
    if (Suspended()) return;
    Ref<GameObject> self(&root);
    for (auto& c : ComponentsOf(root)) {
        if (!self || c == nullptr) continue;
        SyncComponent(*c);
    }
    if (!self) return;
    for (auto& child : ChildrenOf(root))
        if (child) Sync(*child);
}

void Lifecycle::SyncComponent(Component& c) {
    if (Suspended() || c.destroying_) return;
    GameObject* go = c.gameObject_;
    if (!go || go->destroying_) return;
    Ref<Component> alive(&c);
    if (go->ActiveInHierarchy()) {
        if (!c.awoken_) {
            // Set before the call, so a Sync triggered from inside Awake does not run Awake again.
            c.awoken_ = true;
            c.Awake();
            if (!alive) return;
        }
        // Awake may have deactivated the object or disabled the component.
        if (c.enabled_ && !c.enabledDelivered_ && c.gameObject_->ActiveInHierarchy()) Enable(c);
    } else {
        if (c.enabledDelivered_) Disable(c);
        if (alive) c.StopAllRoutines();
    }
}

void Lifecycle::Enable(Component& c) {
    World& w = World::Get();
    c.enabledDelivered_ = true;
    // A component not yet started waits in the start queue. Disable leaves startQueued_ set, so
    // switching off and on again does not queue it twice.
    if (!c.started_) {
        if (!c.startQueued_) {
            c.startQueued_ = true;
            w.startQueue_.emplace_back(&c);
        }
    } else if (c.WantsUpdates() && c.updateIndex_ < 0) {
        c.updateIndex_ = static_cast<int32_t>(w.updateList_.size());
        w.updateList_.push_back(&c);
    }
    c.OnEnable();
}

void Lifecycle::Disable(Component& c) {
    World& w = World::Get();
    c.enabledDelivered_ = false;
    if (c.updateIndex_ >= 0) {
        // Leave a hole, since erasing would shift later entries and make their updateIndex_ wrong:
        // clearing index 1 of 3 keeps the last entry at 2.
        w.updateList_[static_cast<size_t>(c.updateIndex_)] = nullptr;
        c.updateIndex_ = -1;
        w.updateListHoles_ = true;
    }
    c.OnDisable();
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c.destroying_) return;
    GameObject* go = c.gameObject_;
    if (go && go->GetTransform() == &c && !go->destroying_) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead (object \"" +
                   go->Name() + "\").");
        return;
    }
    Ref<Component> alive(&c);
    if (c.enabledDelivered_) Disable(c);
    if (!alive) return;
    c.StopAllRoutines();
    c.CancelInvoke();
    // Set before OnDestroy, so a nested destroy of the same component returns at the top.
    c.destroying_ = true;
    if (c.awoken_) c.OnDestroy();
    if (!alive || !go) return;
    auto& list = go->components_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &c) {
            // Take ownership out of the list first, so the list no longer holds the component when
            // its destructor runs.
            auto owned = std::move(list[i]);
            list.erase(list.begin() + static_cast<long>(i));
            World::MarkStructureChanged();
            owned.reset();
            return;
        }
    }
}

void Lifecycle::DestroyObjectNow(GameObject& go) {
    if (go.destroying_) return;
    Ref<GameObject> self(&go);
    // Children first see their object go, so a parent's OnDestroy still finds
    // its subtree in place but already shut down.
    std::vector<Ref<GameObject>> subtree;
    go.VisitSubtree([&](GameObject& o) { subtree.emplace_back(&o); return true; }, true);
    for (auto& o : subtree) {
        if (!o) continue;
        // From here on SyncComponent ignores this object's components, so an OnDisable hook cannot
        // get them enabled again through Sync.
        o->destroying_ = true;
        for (auto& c : ComponentsOf(*o)) {
            if (c == nullptr) continue;
            if (c->enabledDelivered_) Disable(*c);
            if (c) c->StopAllRoutines();
            if (c) c->CancelInvoke();
        }
    }
    for (auto& o : subtree) {
        if (!o) continue;
        for (auto& c : ComponentsOf(*o)) {
            if (c == nullptr || c->destroying_) continue;
            c->destroying_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    }
    // A hook may already have destroyed the object, and then go must not be touched.
    if (!self) return;
    auto owned = go.Detach();
    owned.reset();
}

}  // namespace engine
