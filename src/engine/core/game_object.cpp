/*
 * Changes the object tree by moving owning pointers between a parent's child list and a scene's
 * root list. The order is the same throughout: link the object, recompute the active flags from
 * the top down, then let Lifecycle::Sync react to the result. Copies are built detached, have
 * their refs redirected, and only then join the tree by the same path. Destroy merely marks and
 * queues its target, while DestroyImmediate hands it to Lifecycle at once unless components are
 * being updated.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/object_copier.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

// CopyTree passes false for withTransform, because the cloned components bring their own
// transform; otherwise the plain one made here takes index 0.
GameObject::GameObject(std::string name, bool withTransform) : name_(std::move(name)) {
    if (withTransform) {
        auto t = std::make_unique<Transform>();
        t->gameObject_ = this;
        transform_ = t.get();
        components_.push_back(std::move(t));
    }
}

GameObject::~GameObject() {
    // Children go first so that nothing below outlives its parent.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), true));
    GameObject* raw = go.get();
    raw->AttachTo(parent, std::move(go));
    Lifecycle::Sync(*raw);
    return raw;
}

// Afterwards exactly one of parent_ and scene_ is set: a child has a parent, a root has a scene.
// An index of -1, or one past the end, appends. The active flags are refreshed here, but Sync is
// left to the callers, which may still have to place the object.
void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index) {
    Transform::MarkAllChanged();
    World::MarkStructureChanged();
    if (parent) {
        parent_ = parent;
        scene_ = nullptr;
        auto& list = parent->children_;
        if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(self));
        else list.insert(list.begin() + index, std::move(self));
        RefreshHierarchyActive(parent->activeInHierarchy_);
    } else {
        parent_ = nullptr;
        scene_ = World::Get().SceneForNewRoot();
        auto& list = scene_->roots_;
        if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(self));
        else list.insert(list.begin() + index, std::move(self));
        RefreshHierarchyActive(true);
    }
}

// Hands ownership to the caller, who must attach the result again or the object dies with it. The
// object must be attached beforehand, as the list is reached through parent_ or scene_. The active
// flags keep their old values until the next attach.
std::unique_ptr<GameObject> GameObject::Detach() {
    Transform::MarkAllChanged();
    World::MarkStructureChanged();
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

// Touches flags only and runs no hooks. With an active parent and activeSelf_ false, the whole
// subtree becomes inactive, yet each child keeps its own activeSelf_ for when this one is switched
// on again.
void GameObject::RefreshHierarchyActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& child : children_) child->RefreshHierarchyActive(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::MarkStructureChanged();
    // A root counts as having an active parent only while it belongs to a scene.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr);
    bool was = activeInHierarchy_;
    RefreshHierarchyActive(parentActive);
    // Under an inactive parent the switch changes nothing in the hierarchy, so there is nothing to
    // sync.
    if (was != activeInHierarchy_) Lifecycle::Sync(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // A null parent is a no-op only for an object that is already a root in a scene.
    if (parent == parent_ && (parent || scene_)) return;
    // Walks up from the new parent, starting with the parent itself. Without this check the object
    // could end up owning its own ancestor, cut off from every scene.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Cannot parent \"" + name_ + "\" under its own descendant \"" + parent->name_ + "\".");
            return;
        }
    }
    // World placement and scene are read before Detach, which clears parent_ and scene_ and with
    // them the chain these values come from.
    Mat4 world = transform_->LocalToWorld();
    Vec3 worldScale = transform_->LossyScale();
    bool was = activeInHierarchy_;
    Scene* oldScene = GetScene();
    auto self = Detach();
    if (!self) return;
    // AttachTo would ask the world which scene takes a new root, so this case puts the object into
    // its old scene directly.
    if (!parent && oldScene) {
        // Back to the root of the same scene.
        scene_ = oldScene;
        parent_ = nullptr;
        oldScene->roots_.push_back(std::move(self));
        RefreshHierarchyActive(true);
    } else {
        AttachTo(parent, std::move(self));
    }
    if (worldPositionStays) {
        // Row 3 of the matrix holds the translation. With the object at world x 10 and an
        // unturned, unscaled parent at x 4, the local x becomes 6.
        Mat4 parentInv = parent_ ? parent_->transform_->LocalToWorld().Inverse() : Mat4::Identity();
        Vec3 local = parentInv.MultiplyPoint({world.m[3][0], world.m[3][1], world.m[3][2]});
        transform_->SetLocalPosition(local);
        Vec3 parentScale = parent_ ? parent_->transform_->LossyScale() : Vec3::One();
        // A parent scale of zero cannot be divided out, so the world scale is taken as the local
        // one. Otherwise world 6 under parent 2 gives local 3.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_->SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                   safeDiv(worldScale.z, parentScale.z)});
        // Rotation: only the turn about z is carried over (the UI works in the plane).
        auto turnOf = [](const Mat4& m) { return std::atan2(m.m[0][1], m.m[0][0]) * kRadToDeg; };
        float parentTurn = parent_ ? turnOf(parent_->transform_->LocalToWorld()) : 0.0f;
        Vec3 euler = transform_->LocalEulerAngles();
        // A world turn of 90 degrees under a parent turned by 30 leaves 60; the x and y angles
        // stay as they were.
        euler.z = turnOf(world) - parentTurn;
        transform_->SetLocalEulerAngles(euler);
    }
    if (was != activeInHierarchy_) Lifecycle::Sync(*this);
}

int GameObject::SiblingIndex() const {
    // A detached object has no list of siblings; it searches its own children, never finds itself
    // and reports 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int current = SiblingIndex();
    // The index means the final position, since the object is taken out before it is put back:
    // moving A to 2 in A B C D leaves B C D, then B C A D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    auto self = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::Root() const {
    const GameObject* go = this;
    while (go->parent_) go = go->parent_;
    return const_cast<GameObject*>(go);
}

// Only roots carry scene_, so the answer comes from the top of the tree and is null for a detached
// one.
Scene* GameObject::GetScene() const { return Root()->scene_; }

GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* current = this;
    size_t start = 0;
    // Each round matches one path part among the direct children and takes the first of that name.
    // There is no backtracking: if two children are called Panel and only the second holds Close,
    // "Panel/Close" gives null.
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& child : current->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::MarkStructureChanged();
    // The owner and the list entry are set before this, so hooks set off by the sync can already
    // look up their object and its other components.
    if (activeInHierarchy_) Lifecycle::SyncComponent(*raw);
    return raw;
}

// Swaps the transform at index 0, which must exist, and carries over position, rotation and scale.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    Transform* old = transform_;
    if (old) {
        t->localEuler_ = old->localEuler_;
        t->localScale_ = old->localScale_;
    }
    transform_ = t.get();
    // Has to be read before the slot is overwritten, as that destroys the old transform.
    Vec3 position = old ? old->LocalPosition() : Vec3{};
    components_[0] = std::move(t);
    transform_->SetLocalPosition(position);
    Transform::MarkAllChanged();
    if (activeInHierarchy_) Lifecycle::SyncComponent(*transform_);
}

// False means that the visitor asked to stop, and it ends the whole walk. A skipped inactive
// subtree returns true, so its siblings are still visited. Looping by index lets a visitor append
// children.
bool GameObject::VisitSubtree(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->VisitSubtree(visit, includeInactive)) return false;
    return true;
}

void GameObject::VisitLoaded(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    World& w = World::Get();
    for (auto& scene : w.scenes_) {
        for (size_t i = 0; i < scene->roots_.size(); ++i)
            if (!scene->roots_[i]->VisitSubtree(visit, includeInactive)) return;
    }
    // The keep-alive scene is searched last, after the loaded scenes.
    if (w.keepAlive_)
        for (size_t i = 0; i < w.keepAlive_->roots_.size(); ++i)
            if (!w.keepAlive_->roots_[i]->VisitSubtree(visit, includeInactive)) return;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    GameObject* found = nullptr;
    bool isPath = nameOrPath.find('/') != std::string::npos;
    std::string wanted = nameOrPath;
    // A leading slash asks for the full path from the root.
    if (isPath && !wanted.empty() && wanted[0] == '/') wanted.erase(0, 1);
    VisitLoaded(
        [&](GameObject& go) {
            // "Panel/Close" also matches "Root/Panel/Close" as a tail, but not
            // "Root/BigPanel/Close", because the tail must follow a slash. "/Panel/Close" matches
            // only when Panel is a root.
            bool match = isPath ? (go.Path() == wanted ||
                                   (nameOrPath[0] != '/' && go.Path().size() > wanted.size() &&
                                    go.Path().ends_with("/" + wanted)))
                                : go.name_ == wanted;
            if (match) found = &go;
            return !match;
        },
        false);
    return found;
}

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate was given no object to copy.");
        return nullptr;
    }
    World& w = World::Get();
    detail::RefRemapper remapper;
    std::unique_ptr<GameObject> copy;
    // A counter rather than a flag, so that nested suspensions add up.
    ++w.lifecycleSuspended_;
    {
        detail::RefRemapper::Scope scope(remapper);
        copy = CopyTree(*original, remapper);
    }
    // Waits until the whole subtree is copied, since a ref in the first child may point at
    // something in the last.
    remapper.Apply();
    --w.lifecycleSuspended_;
    GameObject* raw = copy.get();
    Mat4 originalWorld = original->transform_->LocalToWorld();
    raw->AttachTo(parent, std::move(copy));
    // Only the position is carried over from the original's world placement; rotation and scale
    // keep their local values.
    if (worldPositionStays) {
        Mat4 parentInv = parent ? parent->transform_->LocalToWorld().Inverse() : Mat4::Identity();
        raw->transform_->SetLocalPosition(
            parentInv.MultiplyPoint({originalWorld.m[3][0], originalWorld.m[3][1], originalWorld.m[3][2]}));
    }
    // Comes last, so whatever it sets off finds the copy attached, placed and with its refs
    // redirected.
    Lifecycle::Sync(*raw);
    return raw;
}

// Copies an object, its components and then its children, noting each original and copy pair in
// the remapper. The result is detached and inactive in the hierarchy until AttachTo refreshes it.
std::unique_ptr<GameObject> GameObject::CopyTree(const GameObject& original, detail::RefRemapper& remapper) {
    std::unique_ptr<GameObject> copy(new GameObject(original.name_, false));
    copy->activeSelf_ = original.activeSelf_;
    remapper.Map(&original, copy.get());
    for (auto& source : original.components_) {
        std::unique_ptr<Component> c = source->Clone();
        // A subclass without its own ENGINE_COMPONENT inherits its base's Clone and comes back as
        // the base type, losing its own fields. This is logged, and the base copy is still used.
        if (typeid(*c) != typeid(*source)) {
            Log::Error("Component " + source->TypeFullName() + " was copied as " + c->TypeFullName() +
                       ": add ENGINE_COMPONENT(" + source->TypeSimpleName() + ") to its class.");
        }
        remapper.Map(source.get(), c.get());
        c->gameObject_ = copy.get();
        // The transform is always the first component, so the first clone supplies transform_.
        if (copy->components_.empty()) copy->transform_ = dynamic_cast<Transform*>(c.get());
        copy->components_.push_back(std::move(c));
    }
    for (auto& child : original.children_) {
        auto childCopy = CopyTree(*child, remapper);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

void GameObject::Destroy(Object* object, float delay) {
    if (!object) return;
    // The mark is set at once, even when the destruction itself is delayed.
    if (auto* go = dynamic_cast<GameObject*>(object)) go->destroyRequested_ = true;
    else if (auto* c = dynamic_cast<Component*>(object)) c->destroyRequested_ = true;
    World& w = World::Get();
    // A delay of 3 at total time 12 is queued for 15; zero or less is queued as 0.0, which is
    // already due.
    w.destroyQueue_.push_back({Ref<Object>(object), delay > 0 ? Time::TotalTime() + delay : 0.0});
}

void GameObject::DestroyImmediate(Object* object) {
    if (!object) return;
    World& w = World::Get();
    // During an update phase, destroying at once could free the very component whose hook is still
    // running.
    if (w.componentPhase_) {
        Log::Error("DestroyImmediate was called while components are being updated; it is done at the end of "
                   "the frame instead. Use Destroy in game code.");
        Destroy(object);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) Lifecycle::DestroyObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object)) Lifecycle::DestroyComponentNow(*c);
}

}  // namespace engine
