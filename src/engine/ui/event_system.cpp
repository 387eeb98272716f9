/*
 * Turns the pointer input of a frame into handler calls on UI objects and keeps track of the
 * selected object. Process runs its steps in a fixed order: raycast, hover, the end of an old
 * press, a new press, drag steps, release, scroll. The steps share one PointerEventData in S(),
 * which also remembers between frames what is hovered, pressed and dragged. Handlers may destroy
 * objects or change the tree, so objects are held in Ref and read again before a call.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

constexpr int kDefaultDragThreshold = 10;
constexpr double kDoubleClickSeconds = 0.3;

struct State {
    PointerEventData pointer;
    bool pressActive = false;   // between a press and its release
    bool seenPointer = false;   // the first frame has no delta
    bool warnedBadPointer = false;
    uint64_t raycastVersion = 0;  // placements and tree as of the last raycast
    int dragThreshold = kDefaultDragThreshold;
    Ref<GameObject> selected;
    bool selecting = false;
    std::vector<RaycastResult> hits;
    uint64_t takenSample = 0;  // the serial of the last pointer report taken
};

// Built on first use and shared by the static methods. Reset assigns into the same object, so a
// reference taken earlier stays valid.
State& S() {
    static State state;
    return state;
}

// The nearest object that is a or b or lies above both: the outer loop climbs from a, so the first
// match is the lowest one. An object counts as its own ancestor, and null for either gives null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

bool ShouldStartDrag(Vec2 pressPosition, Vec2 position, int threshold, bool useThreshold) {
    if (!useThreshold) return true;
    Vec2 d = position - pressPosition;
    // Compares squares to avoid a root. With a threshold of 10 a move of (6, 8) gives 100 and
    // starts a drag; (6, 7) gives 85 and doesn't.
    return d.x * d.x + d.y * d.y >= float(threshold) * float(threshold);
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The pointer reports not taken yet, oldest first (a copy: handlers may
// feed the input).
std::vector<PointerSample> TakeSamples(uint64_t& taken) {
    std::vector<PointerSample> fresh;
    for (const PointerSample& sample : Input::PointerSamples())
        if (sample.serial > taken) fresh.push_back(sample);
    if (!fresh.empty()) taken = fresh.back().serial;
    return fresh;
}

using Samples = std::vector<PointerSample>;

Samples::const_iterator FirstOf(const Samples& samples, PointerSample::Kind kind) {
    return std::find_if(samples.begin(), samples.end(), [kind](const PointerSample& s) { return s.kind == kind; });
}

// Just past the last report of `kind`, or the start without one.
Samples::const_iterator AfterLast(const Samples& samples, PointerSample::Kind kind) {
    auto last = std::find_if(samples.rbegin(), samples.rend(), [kind](const PointerSample& s) { return s.kind == kind; });
    // The base of a reverse iterator is the element after the one found: for move, press, move it
    // points at the second move.
    return last.base();
}

}  // namespace

void EventSystem::Process() {
    State& s = S();
    PointerEventData& data = s.pointer;
    Vec2 position = Input::PointerPosition();
    if (!Finite(position)) {
        // Keep the last good position; events go on from there.
        if (!s.warnedBadPointer) Log::Warning("EventSystem: the pointer position is not a number; it is ignored.");
        s.warnedBadPointer = true;
        position = data.position;
    } else {
        s.warnedBadPointer = false;
    }
    if (!s.seenPointer) data.position = position;
    s.seenPointer = true;
    // Saved before data.position is overwritten; a drag that goes on from the last frame measures
    // its first step from here.
    const Vec2 previous = data.position;
    data.Reset();
    data.button = PointerButton::Left;
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = Input::ScrollDelta();

    // A still pointer over an unchanged UI hits what it hit last frame; the
    // walk of the canvases is the costly part, so it is skipped then.
    bool changed = data.IsPointerMoving() || Input::PointerWentDown() || Input::PointerWentUp() ||
                   data.IsScrolling() || Transform::GlobalVersion() != s.raycastVersion;
    if (changed) {
        s.hits.clear();
        GraphicRaycaster::Raycast(CanvasWalker::Collect(), position, s.hits);
        data.pointerCurrentRaycast = s.hits.empty() ? RaycastResult{} : s.hits.front();
        // Read after the walk, so a change made while collecting doesn't force another walk, while
        // later changes by handlers do.
        s.raycastVersion = Transform::GlobalVersion();
    }
    // The hit object may be destroyed by a handler, so read it through the
    // handle at each step.
    const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;

    ProcessHover(data, over);
    // Taken on frames without a press too, so hover moves aren't left over for a later drag.
    const Samples samples = TakeSamples(s.takenSample);
    bool held = Input::PointerHeld();
    Vec2 dragFrom = previous;
    auto dragBegin = samples.begin();
    // Released and pressed again within one frame: the old press drags on
    // to where it was let go and ends there.
    if (s.pressActive && Input::PointerWentUp() && held) {
        // For move, release, press, move the old press gets the first two reports; the new press
        // then starts after the press report and drags with the last one. Without a release report
        // the old press takes them all.
        auto release = FirstOf(samples, PointerSample::Kind::Release);
        dragBegin = release == samples.end() ? release : release + 1;
        dragFrom = DragAlong(data, previous, samples.begin(), dragBegin);
        ProcessRelease(data, over.Get());
        data.position = position;
    }
    if (Input::PointerWentDown() && !s.pressActive) {
        Vec2 pressedAt = Input::PointerPressPosition();
        if (Finite(pressedAt) && pressedAt != position) ProcessPressEarlierInFrame(data, pressedAt);
        else ProcessPress(data, over.Get());
        dragFrom = data.pressPosition;
        dragBegin = AfterLast(samples, PointerSample::Kind::Press);
    }
    // Also true for a press begun just above, so a tap that starts and ends within one frame gets
    // both its press and its release.
    if (s.pressActive) {
        DragAlong(data, dragFrom, dragBegin, samples.end());
        data.position = position;
        if (!held) ProcessRelease(data, over.Get());
    }
    if (data.IsScrolling()) ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over.Get(), data);
}

void EventSystem::ProcessHover(PointerEventData& data, const Ref<GameObject>& over) {
    if (!over || !data.pointerEnter) {
        // Nothing to share a chain with: leave everything hovered.
        std::vector<Ref<GameObject>> left;
        left.swap(data.hovered);
        for (auto& go : left) ExecuteEvents::Execute<IPointerExitHandler>(go.Get(), data);
        if (!over) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter == over) return;
    std::erase_if(data.hovered, [](const Ref<GameObject>& go) { return go == nullptr; });
    // Moving between two children of one panel exits the first and enters the second; the panel is
    // the common root and gets neither event. Moving from a child to its parent makes the parent
    // the root, so only exits are sent.
    GameObject* root = CommonRoot(data.pointerEnter.Get(), over.Get());
    // The chains are taken before any handler runs: handlers may destroy.
    std::vector<Ref<GameObject>> left, entered;
    for (GameObject* go = data.pointerEnter.Get(); go && go != root; go = go->Parent()) left.emplace_back(go);
    for (GameObject* go = over.Get(); go && go != root; go = go->Parent()) entered.emplace_back(go);
    for (auto& go : left) {
        std::erase(data.hovered, go);
        ExecuteEvents::Execute<IPointerExitHandler>(go.Get(), data);
    }
    data.pointerEnter = over;
    for (auto& go : entered) {
        if (!go) continue;
        data.hovered.push_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go.Get(), data);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* overObject) {
    State& s = S();
    // Held as a handle because the deselect and down handlers below may destroy it before the
    // later lookups.
    Ref<GameObject> over(overObject);
    s.pressActive = true;
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing anything but the selected object (or what selects itself on
    // the press) clears the selection.
    if (s.selected && ExecuteEvents::GetEventHandler<ISelectHandler>(over.Get()) != s.selected.Get())
        SetSelectedGameObject(nullptr, data);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.Get(), data);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    if (!pressed) pressed = click;
    double now = Time::UnscaledTime();
    // Each press renews clickTime, so while lastPress matches, presses at 1.0, 1.2 and 1.4 seconds
    // count 1, 2 and 3, though the last comes 0.4 after the first.
    if (pressed && data.lastPress == pressed && now - data.clickTime < kDoubleClickSeconds) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.SetPointerPress(pressed);
    data.rawPointerPress = over;
    data.pointerClick = click;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    if (data.pointerDrag) ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), data);
}

void EventSystem::ProcessPressEarlierInFrame(PointerEventData& data, Vec2 pressedAt) {
    // Touch screens often deliver a press and the first move in one frame:
    // the press goes to what lay under it, and the move follows as a drag.
    std::vector<RaycastResult> hits;
    GraphicRaycaster::Raycast(CanvasWalker::Collect(), pressedAt, hits);
    // ProcessPress reads the raycast and position from data, so both are swapped to the press
    // point and put back afterwards. pressPosition keeps the earlier point, from which the caller
    // measures the drag.
    RaycastResult current = data.pointerCurrentRaycast;
    Vec2 position = data.position;
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.position = pressedAt;
    ProcessPress(data, data.pointerCurrentRaycast.gameObject.Get());
    data.pointerCurrentRaycast = current;
    data.position = position;
    data.delta = position - pressedAt;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, S().dragThreshold, data.useDragThreshold)) {
        // OnBeginDrag runs while dragging is still false; the same step then goes on to OnDrag.
        // Clearing eligibleForClick keeps the later release from being a click.
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data);
        data.dragging = true;
        data.eligibleForClick = false;
    }
    if (!data.dragging) return;
    // A drag taken by another object than the press ends the press.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data);
        data.SetPointerPress(nullptr);
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data);
}

Vec2 EventSystem::DragAlong(PointerEventData& data, Vec2 from, std::vector<PointerSample>::const_iterator begin,
                            std::vector<PointerSample>::const_iterator end) {
    // A fast swipe crosses things between two frames: each report is a
    // drag step of its own, so a handler sees the path and not a chord.
    for (auto sample = begin; sample != end; ++sample) {
        if (!Finite(sample->position)) continue;
        // Starting at x 0, reports at 5 and 12 give deltas of 5 and 7, and 12 is returned. A
        // skipped report adds its distance to the next delta.
        data.position = sample->position;
        data.delta = sample->position - from;
        from = sample->position;
        ProcessDrag(data);
    }
    return from;
}

// Events go out as up, click, drop, end drag. The press is cleared before OnEndDrag, but dragging
// and pointerDrag only after it, so that handler still sees what was dragged.
void EventSystem::ProcessRelease(PointerEventData& data, GameObject* overObject) {
    Ref<GameObject> over(overObject);
    S().pressActive = false;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    // Needs the same click handler at both ends; the null test keeps two missing handlers from
    // matching.
    if (data.pointerClick && data.pointerClick == click && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerClick.Get(), data);
    bool dragging = data.pointerDrag && data.dragging;
    if (dragging) ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.Get(), data);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (dragging) ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    if (!Finite(screenPoint)) {
        Log::Warning("EventSystem: RaycastAll was given a point that is not a number; nothing is hit.");
        return;
    }
    GraphicRaycaster::Raycast(CanvasWalker::Collect(), screenPoint, out);
}

// Does a raycast of its own instead of reading the last frame's hits, so each call costs a walk of
// the canvases; a pointer position that is not finite gives false.
bool EventSystem::IsPointerOverGameObject() {
    std::vector<RaycastResult> hits;
    RaycastAll(Input::PointerPosition(), hits);
    return !hits.empty();
}

int EventSystem::PixelDragThreshold() { return S().dragThreshold; }

void EventSystem::SetPixelDragThreshold(int pixels) {
    if (pixels < 0) {
        Log::Warning("EventSystem: a drag threshold of " + std::to_string(pixels) +
                     " pixels is negative; using 0 (drags begin at the first move).");
        pixels = 0;
    }
    S().dragThreshold = pixels;
}

GameObject* EventSystem::CurrentSelectedGameObject() { return S().selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData data;
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
    State& s = S();
    // A nested change would run its events in the middle of this one, so it is refused and the
    // selection left as it is.
    if (s.selecting) {
        Log::Error("EventSystem: SetSelectedGameObject was called from a select or deselect handler; "
                   "select from outside those handlers.");
        return;
    }
    if (s.selected == go) return;
    s.selecting = true;
    Ref<GameObject> old = s.selected;
    // Stored before the handlers run, so a deselect handler already reads the new selection. It is
    // fetched again for OnSelect in case that handler destroyed it.
    s.selected = go;
    ExecuteEvents::Execute<IDeselectHandler>(old.Get(), data);
    ExecuteEvents::Execute<ISelectHandler>(s.selected.Get(), data);
    s.selecting = false;
}

const PointerEventData& EventSystem::CurrentPointer() { return S().pointer; }

// Use out only when the result is true. For an overlay canvas the conversion is given a null
// camera.
bool EventSystem::ScreenCenterOf(const GameObject* go, Vec2& out) {
    out = {};
    const RectTransform* rt = go ? dynamic_cast<const RectTransform*>(go->GetTransform()) : nullptr;
    Canvas* canvas = rt ? Canvas::FindParentCanvas(rt) : nullptr;
    if (!canvas) return false;
    Vec3 world = rt->TransformPoint(Vec3(rt->GetRect().Center(), 0));
    out = RectTransformUtility::WorldToScreenPoint(canvas->EffectiveCamera(), world);
    return Finite(out);
}

// Drops the press, hover and selection without sending their closing events, and puts the drag
// threshold back to 10.
void EventSystem::Reset() { S() = State{}; }

}  // namespace engine
