/*
 * Drives the growing and shrinking of rows as a small state machine around isAnimating_, which
 * turns away new requests until the running animation's finish callback clears it. Expand may
 * first start a Collapse of the old row, then scrolls, grows the new row and starts a routine that
 * refreshes the shown range each frame. Callbacks and the routine can outlive the handler, so they
 * reach it only through the weak handle self_ and stop when it is gone.
 */
#include "ui/expandable_list_handler_base.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine_waits.h"
#include "ui/qev_coroutine_starter.h"
#include "ui/qev_ui_animation.h"

using engine::RectTransform;
using Qev::UIAnimation;

namespace {

void PlayAnimation(UIAnimation* animation) {
    animation->style = UIAnimation::UIAnimationStyle::EaseOut;
    animation->startOnFirstFrame = true;
    animation->Play();
}

}  // namespace

ExpandableListHandlerBase::ExpandableListHandlerBase(RectTransform* listContainer, engine::ScrollRect* scrollView,
                                                     float animDuration)
    : ListHandlerBase(listContainer, scrollView), animDuration_(animDuration) {}

bool ExpandableListHandlerBase::ValidRow(int index, const char* operation) const {
    const int rows = RowCount();
    // A row in range whose placeholder is gone is refused too, so Expand can use PlaceholderAt
    // without a test of its own.
    if (index >= 0 && index < rows && PlaceholderAt(index)) return true;
    std::string allowed = rows > 0 ? "pass a row from 0 to " + std::to_string(rows - 1) + "."
                                   : "the list has no rows yet.";
    engine::Log::Warning(std::string("[ExpandableListHandler] ") + operation + " was given row " +
                         std::to_string(index) + ", which the list does not have; " + allowed);
    return false;
}

void ExpandableListHandlerBase::Expand(int index, float extraHeight) {
    if (isAnimating_) return;
    if (!ValidRow(index, "Expand")) return;
    // Has to run before isAnimating_ is set below, because Collapse returns at once while the flag
    // is on.
    if (expandedIndex_ != -1) Collapse(expandedIndex_, true);
    isAnimating_ = true;
    RectTransform* p = PlaceholderAt(index);
    // For a base height of 100 and extraHeight 200 the row grows to 300; the total is kept in
    // expandedHeight_ for SizePlaceholder.
    const float height = BaseHeight() + extraHeight;
    // Scrolled while expandedIndex still names the row that shrinks back.
    ScrollToItem(p, height, index);
    expandedIndex_ = index;
    expandedHeight_ = height;
    UIAnimation* grow = UIAnimation::Height(p, height, animDuration_);
    HoldScrolling();
    std::weak_ptr<ListHandlerBase*> weak = self_;
    grow->OnAnimationFinished().Add([weak](engine::GameObject*) {
        auto self = weak.lock();
        if (!self || !*self) return;
        auto* handler = static_cast<ExpandableListHandlerBase*>(*self);
        if (engine::ScrollRect* view = handler->scrollView_.Get()) view->SetEnabled(true);
        handler->isAnimating_ = false;
    });
    PlayAnimation(grow);
    // Needs isAnimating_ to be set already, or the routine would end at its first test.
    StartUpdateWhileAnimating();
    SetItemExpanded(p, true);
}

void ExpandableListHandlerBase::Collapse(int index, bool expandingOther) {
    if (isAnimating_ || expandedIndex_ == -1 || index != expandedIndex_) return;
    RectTransform* p = PlaceholderAt(index);
    if (!p) return;
    isAnimating_ = true;
    UIAnimation* shrink = UIAnimation::Height(p, BaseHeight(), animDuration_);
    std::weak_ptr<ListHandlerBase*> weak = self_;
    // The placeholder is captured rather than the item: the row may have lost its item by the time
    // the animation ends, and ItemCollapsed looks up whichever item is held then.
    engine::Ref<RectTransform> placeholder = p;
    shrink->OnAnimationFinished().Add([weak, placeholder](engine::GameObject*) {
        auto self = weak.lock();
        if (self && *self && placeholder)
            static_cast<ExpandableListHandlerBase*>(*self)->ItemCollapsed(placeholder.Get());
    });
    // When another row is expanding, Expand does the scrolling and its grow callback clears
    // isAnimating_ and switches the view back on, so none of that is set up here.
    if (!expandingOther) {
        ScrollToItem(p, BaseHeight(), index);
        expandedIndex_ = -1;
        HoldScrolling();
        shrink->OnAnimationFinished().Add([weak](engine::GameObject*) {
            auto self = weak.lock();
            if (!self || !*self) return;
            auto* handler = static_cast<ExpandableListHandlerBase*>(*self);
            if (engine::ScrollRect* view = handler->scrollView_.Get()) view->SetEnabled(true);
            handler->isAnimating_ = false;
        });
        StartUpdateWhileAnimating();
    }
    PlayAnimation(shrink);
    SetItemExpanded(p, false);
}

void ExpandableListHandlerBase::ResetView() {
    if (RectTransform* container = listContainer_.Get()) container->SetAnchoredPosition({0, 0});
    for (int i = 0; i < static_cast<int>(placeholders_.size()); ++i)
        if (RectTransform* p = PlaceholderAt(i)) RemoveItem(p);
    RebuildLayoutNow();
    // Cleared before the view is filled, since SizePlaceholder gives the row named here the
    // expanded height.
    expandedIndex_ = -1;
    UpdateListItems(true);
}

void ExpandableListHandlerBase::SizePlaceholder(int index, RectTransform* placeholder, bool keepContentInPlace) {
    const float height = index == expandedIndex_ ? expandedHeight_ : BaseHeight();
    const float current = placeholder->Size().y;
    // An unchanged height needs neither a move nor a new layout.
    if (height == current) return;
    // A row above the view going from 100 to 300 moves a scroll position of 500 to 700, so the
    // same rows stay in sight.
    if (keepContentInPlace) SetScrollPosition(ScrollPosition() + height - current);
    placeholder->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
    MarkLayoutForRebuild();
}

// Works in distances down from the content's top. With s = 0, v = 400, y = -250, h = 100 and a
// coming height of 300, the row's top is at 200 and c is 350. Then d is 150, and the view from 150
// to 550 has the row, 200 to 500, at its centre.
void ExpandableListHandlerBase::ScrollToItem(RectTransform* placeholder, float height, int index) {
    const float s = ScrollPosition();
    const float v = ViewportHeight();
    const float y = placeholder->AnchoredPosition().y;
    const float h = placeholder->Size().y;
    const float base = BaseHeight();
    // From the content's top edge to the row's centre at its coming height;
    // the row's top edge stays where it is.
    float c = height / 2 - (y + h / 2);
    // An expanded row above is about to shrink back.
    if (expandedIndex_ != -1 && expandedIndex_ < index) c -= expandedHeight_ - base;
    // The scroll that centres the row; a row taller than the view instead
    // meets the view's top edge.
    float d = c - (s + v / 2);
    // In the same example a coming height of 500 gives c = 450 and d = 250, which would hide the
    // row's top at 200, so d becomes 200.
    if ((c - height / 2) - d < s) d = (c - height / 2) - s;
    // Never past the end, never above the top.
    if (d > 0) {
        float contentHeight = ContentHeight() + (expandedIndex_ == -1 ? height - base : 0);
        // Content shorter than the view makes this negative; the next clamp then brings the scroll
        // back to the top.
        d = std::min(d, contentHeight - s - v);
    }
    // With s = 50 a d of -80 becomes -50, so the scroll ends at exactly 0.
    if (d < 0 && -d > s) d = -s;
    if (RectTransform* container = listContainer_.Get())
        PlayAnimation(UIAnimation::PositionY(container, s + d, animDuration_));
}

void ExpandableListHandlerBase::HoldScrolling() {
    if (engine::ScrollRect* view = scrollView_.Get()) {
        view->StopMovement();
        view->SetEnabled(false);
    }
}

void ExpandableListHandlerBase::StartUpdateWhileAnimating() { Qev::CoroutineStarter::Start(UpdateWhileAnimating(self_)); }

engine::Routine ExpandableListHandlerBase::UpdateWhileAnimating(std::weak_ptr<ListHandlerBase*> weak) {
    // The test comes before each wait, so the last update runs in the frame
    // in which the animation ended.
    for (;;) {
        auto self = weak.lock();
        if (!self || !*self) co_return;
        auto* handler = static_cast<ExpandableListHandlerBase*>(*self);
        if (!handler->isAnimating_) co_return;
        handler->MarkLayoutForRebuild();
        // A local of a coroutine lives on through the wait, so a kept lock would hold the shared
        // handle for that time; it is dropped here and taken again afterwards.
        self.reset();
        co_await engine::EndOfFrame();
        self = weak.lock();
        if (!self || !*self) co_return;
        static_cast<ExpandableListHandlerBase*>(*self)->UpdateListItems(false);
    }
}
