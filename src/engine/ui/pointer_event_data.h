#pragma once
// The data handed to UI event handlers. BaseEventData is what every event
// carries; PointerEventData is the one pointer's state as the event system
// tracks it from press to release (GameObjects are held as Refs, so a
// destroyed target reads as none).

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace engine {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler that consumed the event may mark it for later handlers.
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Camera> camera;        // the camera of the hit canvas; none for overlays
    Vec2 screenPosition;
    Vec3 worldPosition;
    int drawOrder = -1;        // position in the drawing order, back to front

    bool IsValid() const { return gameObject != nullptr; }
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;
    PointerButton button = PointerButton::Left;

    Vec2 position;             // screen pixels, origin bottom-left
    Vec2 delta;                // since the last frame
    Vec2 pressPosition;
    Vec2 scrollDelta;          // wheel notches this frame, +y away from the user

    int clickCount = 0;
    double clickTime = 0;      // unscaled time of the last press
    bool dragging = false;
    bool useDragThreshold = true;
    bool eligibleForClick = false;

    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> lastPress;        // the one that took the press before
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerClick;     // the click handler found at the press
    Ref<GameObject> pointerDrag;      // the drag handler found at the press
    std::vector<Ref<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Camera* EnterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
    Camera* PressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }

    // Changes the press object, keeping the previous one as lastPress.
    void SetPointerPress(GameObject* go);
};

// The pointer data inside an event, or none (with a log line naming the
// event) when a pointer handler is handed some other kind of data.
PointerEventData* AsPointerEventData(BaseEventData& data, const char* eventName);

}  // namespace engine
