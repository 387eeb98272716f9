#pragma once
// ColliderPointerEvents: the pointer as seen by 2D colliders, once a frame
// in the input phase. A press over a collider (through the main camera)
// goes to every IColliderPointerHandler on the collider's object; that
// object then gets a drag every later frame while the pointer is held, and
// the release wherever the pointer is. UI above the collider does not stop
// these: a handler that must not act under the UI asks for itself.

#include "engine/core/game_object.h"

namespace engine {

class IColliderPointerHandler {
public:
    virtual ~IColliderPointerHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
};

class ColliderPointerEvents {
public:
    // Adds the input-phase work to the frame loop; idempotent.
    static void Install();
    static void Process();
    // The object holding the press, or none.
    static GameObject* Pressed();
    static void Reset();

private:
    static void Send(GameObject* target, void (IColliderPointerHandler::*method)());
};

}  // namespace engine
