#pragma once
// EventSystem: turns the pointer of engine::Input into UI events, once a
// frame in the input phase (UISystem installs it). The object under the
// pointer is the top-most graphic that catches rays; from it the events go:
//   enter / exit    to every object on the hovered chain that is entered or
//                   left (up to the parent both chains share)
//   down            to the nearest pointer-down handler up the parents (or,
//                   without one, the nearest click handler): it takes the
//                   press and then gets the release wherever the pointer is;
//                   a press and moves in one frame press where the pointer
//                   went down, then drag on to where it is
//   drag            to the nearest drag handler at the press; it begins once
//                   the pointer moved past the drag threshold from the press,
//                   after which no click comes; drags continue off the object;
//                   every pointer report of the frame is a drag of its own
//   click           on release over the same click handler, when no drag began
//   scroll          to the nearest scroll handler under the pointer
// The selected object (the last pressed selectable) gets select/deselect.
// The raycast is redone when the pointer moves, presses, releases or
// scrolls, or when any placement or the tree changed; a still pointer over
// a still screen keeps last frame's hit (hover is not refreshed for objects
// merely switched on or off under it).

#include <vector>

#include "engine/app/input.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class EventSystem {
public:
    // One frame of pointer work; the UI's input phase calls it.
    static void Process();

    // Every UI graphic under a screen point, top-most first (a fresh walk of
    // the canvases on each call).
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    static void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);
    // Whether any UI graphic is under the pointer now.
    static bool IsPointerOverGameObject();

    // Pixels the pointer must move from the press before a drag begins.
    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    static GameObject* CurrentSelectedGameObject();
    // Deselects the old object and selects go (nullptr: nothing).
    static void SetSelectedGameObject(GameObject* go);
    static void SetSelectedGameObject(GameObject* go, BaseEventData& data);

    // The pointer's state as the handlers see it.
    static const PointerEventData& CurrentPointer();

    // The centre of go's rectangle on the screen (through its canvas's
    // camera), for tests and tools that tap on an object; false without a
    // rectangle or canvas.
    static bool ScreenCenterOf(const GameObject* go, Vec2& out);

    // Forgets the pointer, the selection and the settings (World::Reset).
    static void Reset();

private:
    static void ProcessHover(PointerEventData& data, const Ref<GameObject>& over);
    static void ProcessPress(PointerEventData& data, GameObject* over);
    static void ProcessPressEarlierInFrame(PointerEventData& data, Vec2 pressedAt);
    static void ProcessDrag(PointerEventData& data);
    // Drags through the reports [begin, end) from `from`; returns the last.
    static Vec2 DragAlong(PointerEventData& data, Vec2 from, std::vector<PointerSample>::const_iterator begin,
                          std::vector<PointerSample>::const_iterator end);
    static void ProcessRelease(PointerEventData& data, GameObject* over);
};

}  // namespace engine
