#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct WatchEntry {
    ILayoutWatcher* watcher;
    Ref<ILayoutWatcher> alive;  // the raw pointer is only touched while this holds
};

struct RebuilderState {
    std::vector<Ref<RectTransform>> pending;
    std::unordered_set<uint64_t> pendingIds;
    std::vector<WatchEntry> watchers;
    uint64_t rebuilds = 0;
};

RebuilderState& State() {
    static RebuilderState state;
    return state;
}

bool HasActiveController(const GameObject* go) {
    for (size_t i = 1, n = go->ComponentCount(); i < n; ++i) {
        Component* c = go->ComponentAt(i);
        if (c->IsActiveAndEnabled() && detail::LayoutCast<ILayoutController>(c)) return true;
    }
    return false;
}

RectTransform* RectOfObject(const GameObject* go) { return detail::LayoutCast<RectTransform>(go->GetTransform()); }

int Depth(const GameObject* go) {
    int depth = 0;
    for (const GameObject* p = go->Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

// One object of the subtree being rebuilt, with its enabled layout parts.
struct Node {
    uint32_t firstElement, elementCount;
    uint32_t firstController, controllerCount;
    bool controlled;  // reached through an unbroken chain of controllers
};

// The subtree flattened once per rebuild (pre-order), so the four passes do
// not search the components again.
class RebuildPlan {
public:
    explicit RebuildPlan(RectTransform* root) { Gather(root->GetGameObject(), true); }

    void CalculateInputs(bool horizontal) {
        // Reverse pre-order visits every child before its parent.
        for (size_t i = nodes_.size(); i-- > 0;) {
            const Node& n = nodes_[i];
            for (uint32_t e = 0; e < n.elementCount; ++e) {
                ILayoutElement* element = elements_[n.firstElement + e];
                if (horizontal) element->CalculateLayoutInputHorizontal();
                else element->CalculateLayoutInputVertical();
            }
        }
    }

    void Control(bool horizontal) {
        for (const Node& n : nodes_) {
            if (!n.controlled) continue;
            for (uint32_t c = 0; c < n.controllerCount; ++c) {
                ILayoutController* controller = controllers_[n.firstController + c];
                if (horizontal) controller->SetLayoutHorizontal();
                else controller->SetLayoutVertical();
            }
        }
    }

    void NotifyRebuilt() {
        for (const Node& n : nodes_) {
            if (!n.controlled) continue;
            for (uint32_t c = 0; c < n.controllerCount; ++c) {
                auto* watcher = detail::LayoutCast<ILayoutWatcher>(controllers_[n.firstController + c]);
                if (watcher) watcher->OnLayoutRebuilt();
            }
        }
    }

private:
    void Gather(GameObject* go, bool controlled) {
        Node node{uint32_t(elements_.size()), 0, uint32_t(controllers_.size()), 0, controlled};
        size_t selfControllers = 0;
        for (size_t i = 1, n = go->ComponentCount(); i < n; ++i) {
            Component* c = go->ComponentAt(i);
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* e = detail::LayoutCast<ILayoutElement>(c)) elements_.push_back(e);
            if (auto* ctl = detail::LayoutCast<ILayoutController>(c)) {
                // Fitters size the object before its groups lay out inside it.
                if (detail::LayoutCast<ILayoutSelfController>(ctl)) {
                    controllers_.insert(controllers_.begin() + node.firstController + selfControllers, ctl);
                    ++selfControllers;
                } else {
                    controllers_.push_back(ctl);
                }
            }
        }
        node.elementCount = uint32_t(elements_.size()) - node.firstElement;
        node.controllerCount = uint32_t(controllers_.size()) - node.firstController;
        nodes_.push_back(node);
        // Objects without layout parts end the walk: layout below them is
        // their own business (their own roots).
        if (node.elementCount == 0 && node.controllerCount == 0) return;
        bool childrenControlled = controlled && node.controllerCount > 0;
        for (const auto& child : go->Children())
            if (child->ActiveInHierarchy() && RectOfObject(child.get())) Gather(child.get(), childrenControlled);
    }

    std::vector<Node> nodes_;
    std::vector<ILayoutElement*> elements_;
    std::vector<ILayoutController*> controllers_;
};

void Rebuild(RectTransform* root) {
    GameObject* go = root->GetGameObject();
    if (!go || !go->ActiveInHierarchy()) return;
    ++State().rebuilds;
    RebuildPlan plan(root);
    plan.CalculateInputs(true);
    plan.Control(true);
    plan.CalculateInputs(false);
    plan.Control(false);
    plan.NotifyRebuilt();
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    GameObject* go = rt ? rt->GetGameObject() : nullptr;
    if (!go) return;
    RectTransform* root = rt;
    for (GameObject* p = go->Parent(); p; p = p->Parent()) {
        RectTransform* parentRect = RectOfObject(p);
        if (!parentRect || !HasActiveController(p)) break;
        root = parentRect;
    }
    // An element outside any group or fitter has nobody to lay it out.
    if (root == rt && !HasActiveController(go)) return;
    auto& s = State();
    if (s.pendingIds.insert(root->InstanceId()).second) s.pending.emplace_back(root);
}

void LayoutRebuilder::RebuildDirty() {
    auto& s = State();
    // Polling may mark roots; a watcher that died without unregistering is
    // dropped here.
    for (size_t i = 0; i < s.watchers.size();) {
        if (!s.watchers[i].alive) {
            s.watchers[i] = s.watchers.back();
            s.watchers.pop_back();
            if (i < s.watchers.size() && s.watchers[i].alive) s.watchers[i].watcher->watchIndex_ = int(i);
            continue;
        }
        s.watchers[i].watcher->CheckForLayoutChanges();
        ++i;
    }
    if (s.pending.empty()) return;
    // Marks made while rebuilding wait for the next frame, so a controller
    // that keeps changing things cannot hang the frame.
    std::vector<Ref<RectTransform>> roots;
    roots.swap(s.pending);
    s.pendingIds.clear();
    std::vector<std::pair<int, Ref<RectTransform>>> ordered;
    ordered.reserve(roots.size());
    for (auto& r : roots)
        if (RectTransform* rt = r.Get()) ordered.emplace_back(Depth(rt->GetGameObject()), r);
    // Outer roots first: their results size the inner ones.
    std::stable_sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, root] : ordered)
        if (RectTransform* rt = root.Get()) Rebuild(rt);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (rt) Rebuild(rt);
}

size_t LayoutRebuilder::PendingCount() { return State().pending.size(); }
uint64_t LayoutRebuilder::RebuildCount() { return State().rebuilds; }

void LayoutRebuilder::Reset() {
    auto& s = State();
    s.pending.clear();
    s.pendingIds.clear();
    for (auto& w : s.watchers)
        if (w.alive) w.watcher->watchIndex_ = -1;
    s.watchers.clear();
    s.rebuilds = 0;
}

void LayoutRebuilder::Watch(ILayoutWatcher* watcher) {
    if (!watcher || watcher->watchIndex_ >= 0) return;
    auto& s = State();
    WatchEntry entry{watcher, Ref<ILayoutWatcher>(watcher)};
    // Only engine objects can be watched: their liveness is what keeps the
    // raw pointer safe.
    if (!entry.alive) return;
    watcher->watchIndex_ = int(s.watchers.size());
    s.watchers.push_back(entry);
}

void LayoutRebuilder::Unwatch(ILayoutWatcher* watcher) {
    if (!watcher) return;
    auto& s = State();
    int index = watcher->watchIndex_;
    watcher->watchIndex_ = -1;
    if (index < 0 || size_t(index) >= s.watchers.size() || s.watchers[index].watcher != watcher) return;
    s.watchers[index] = s.watchers.back();
    s.watchers.pop_back();
    if (size_t(index) < s.watchers.size() && s.watchers[index].alive) s.watchers[index].watcher->watchIndex_ = index;
}

size_t LayoutRebuilder::WatcherCount() { return State().watchers.size(); }

}  // namespace engine
