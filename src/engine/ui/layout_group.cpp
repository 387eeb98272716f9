/*
 * Gathers the children to place in the horizontal input pass and keeps that list for the rest of
 * the rebuild. BeginPlacing must run before OwnSize or GetStartOffset is used, since they read the
 * size it stores. After a rebuild the tree is snapshotted, and CheckForLayoutChanges marks the
 * group dirty when the tree no longer matches.
 */
#include "engine/ui/layout_group.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// NaN never equals itself, so without the second test a NaN size would count as changed at every
// check and keep requesting rebuilds.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool SameVec(Vec2 a, Vec2 b) { return SameFloat(a.x, b.x) && SameFloat(a.y, b.y); }

// Whether a child takes part: no enabled ignorer, or one that does not ignore.
bool TakesPartInLayout(const GameObject& child) {
    bool ignored = false;
    for (size_t i = 1, n = child.ComponentCount(); i < n; ++i) {
        Component* c = child.ComponentAt(i);
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* ignorer = detail::LayoutCast<ILayoutIgnorer>(c)) {
            if (!ignorer->IgnoreLayout()) return true;
            ignored = true;
        }
    }
    return !ignored;
}

std::string PathOf(const Component& c) {
    GameObject* go = c.GetGameObject();
    return go ? go->Path() : std::string("?");
}

}  // namespace

RectTransform* LayoutGroup::GetRectTransform() const { return detail::LayoutCast<RectTransform>(GetTransform()); }

RectTransform* LayoutGroup::RectChild(size_t index) const {
    return index < rectChildren_.value.size() ? rectChildren_.value[index].Get() : nullptr;
}

bool LayoutGroup::CheckFinite(float value, const char* what) const {
    if (std::isfinite(value)) return true;
    Log::Warning(TypeSimpleName() + " on \"" + PathOf(*this) + "\": " + what + " must be a finite number, got " +
                 std::to_string(value) + "; keeping the previous value.");
    return false;
}

void LayoutGroup::SetPadding(RectOffset padding) {
    // The chain stops at the first bad margin, so one refused value rejects all four margins and
    // logs one line.
    if (!CheckFinite(padding.left, "padding.left") || !CheckFinite(padding.right, "padding.right") ||
        !CheckFinite(padding.top, "padding.top") || !CheckFinite(padding.bottom, "padding.bottom"))
        return;
    SetProperty(padding_, padding);
}

void LayoutGroup::OnEnable() {
    if (!GetRectTransform())
        Log::Warning(TypeSimpleName() + " on \"" + PathOf(*this) +
                     "\" has no RectTransform and lays out nothing; build UI objects with CreateUIObject.");
    LayoutRebuilder::Watch(this);
    SetDirty();
}

// Marks the rectangle directly because SetDirty does nothing for a component that is not active
// and enabled.
void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unwatch(this);
    // An invalid snapshot counts as a change, so nothing that happened while disabled can go
    // unnoticed.
    remembered_.value.valid = false;
    // The parent's layout may depend on this group's sizes.
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    auto& list = rectChildren_.value;
    list.clear();
    GameObject* go = GetGameObject();
    if (!go) return;
    for (const auto& child : go->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rt = detail::LayoutCast<RectTransform>(child->GetTransform());
        if (rt && TakesPartInLayout(*child)) list.emplace_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
    totals_[int(axis)] = {min, preferred, flexible};
}

bool LayoutGroup::BeginPlacing(bool logProblem) {
    RectTransform* rt = GetRectTransform();
    // Without a RectTransform the size is zero, which is finite, so the result is still true.
    ownSize_ = rt ? rt->GetRect().Size() : Vec2{};
    if (std::isfinite(ownSize_.x) && std::isfinite(ownSize_.y)) return true;
    if (!logProblem) return false;
    Log::Warning(TypeSimpleName() + " on \"" + PathOf(*this) +
                 "\": its rectangle has a non-finite size; its children are left in place until it has a real size.");
    return false;
}

float LayoutGroup::GetAlignmentOnAxis(Axis axis) const {
    // The enum runs row by row, three to a row: the remainder is the column, the quotient the row.
    // MiddleRight is 5, giving 2 * 0.5 = 1 across and 1 * 0.5 = 0.5 down. Reordering the enum
    // breaks this.
    int a = int(childAlignment_);
    return axis == Axis::Horizontal ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpace) const {
    bool horizontal = axis == Axis::Horizontal;
    float required = requiredSpace + (horizontal ? padding_.Horizontal() : padding_.Vertical());
    // Width 200, padding 10 left and 20 right, content 100: the surplus is 70 and centring starts
    // at 10 + 35 = 45. Content that is too large makes the surplus negative, so centred content
    // starts before the padding edge.
    float surplus = OwnSize(axis) - required;
    return (horizontal ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, Axis axis, float pos, float size, float scale) {
    if (!child) return;
    // With both anchors on one point, sizeDelta is the child's size itself, not a difference from
    // the parent's size.
    if (child->AnchorMin() != Vec2{0, 1} || child->AnchorMax() != Vec2{0, 1}) child->SetAnchors({0, 1}, {0, 1});
    Vec2 sizeDelta = child->SizeDelta();
    Vec2 position = child->AnchoredPosition();
    Vec2 pivot = child->Pivot();
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size;
        // The anchored position locates the pivot, not the left edge. With pos 10, size 100, pivot
        // 0.5 and scale 1, x is 60.
        position.x = pos + size * pivot.x * scale;
    } else {
        sizeDelta.y = size;
        // Y grows upward from the top anchor, so moving down is negative and the pivot's distance
        // is taken from the top edge. With pos 10, size 40, pivot 0.25 and scale 1, y is -40.
        position.y = -pos - size * (1 - pivot.y) * scale;
    }
    // Unchanged values are not written, so a steady layout leaves the
    // transforms' caches alone.
    if (child->SizeDelta() != sizeDelta) child->SetSizeDelta(sizeDelta);
    if (child->AnchoredPosition() != position) child->SetAnchoredPosition(position);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, Axis axis, float pos, float scale) {
    if (!child) return;
    float size = axis == Axis::Horizontal ? child->SizeDelta().x : child->SizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size, scale);
}

void LayoutGroup::RememberLayoutState() {
    Remembered& r = remembered_.value;
    r.valid = true;
    RectTransform* rt = GetRectTransform();
    r.ownSize = rt ? rt->GetRect().Size() : Vec2{};
    r.children.clear();
    GameObject* go = GetGameObject();
    if (!go) return;
    // Inactive and non-rectangle children are recorded too, so snapshot indices match the object's
    // own child order.
    r.children.reserve(go->ChildCount());
    for (const auto& child : go->Children()) {
        Transform* t = child->GetTransform();
        auto* rect = detail::LayoutCast<RectTransform>(t);
        r.children.push_back({Ref<Transform>(t), rect ? rect->SizeDelta() : Vec2{}, child->ActiveInHierarchy(),
                              rect != nullptr});
    }
}

void LayoutGroup::CheckForLayoutChanges() {
    const Remembered& r = remembered_.value;
    GameObject* go = GetGameObject();
    RectTransform* rt = GetRectTransform();
    if (!go || !rt) return;
    // A differing count skips the loop, so Child(i) is only asked for indices that exist.
    // Comparing by index also catches reordering.
    bool changed = !r.valid || go->ChildCount() != r.children.size() || !SameVec(rt->GetRect().Size(), r.ownSize);
    for (size_t i = 0; !changed && i < r.children.size(); ++i) {
        const ChildMark& mark = r.children[i];
        GameObject* child = go->Child(i);
        Transform* t = child->GetTransform();
        // The same live transform keeps its type, so the cast is safe.
        changed = mark.transform.Get() != t || mark.active != child->ActiveInHierarchy() ||
                  (mark.isRect && !SameVec(static_cast<RectTransform*>(t)->SizeDelta(), mark.sizeDelta));
    }
    if (changed) SetDirty();
}

}  // namespace engine
