#pragma once
// The interfaces through which components receive UI events. A component
// implements the ones it cares about; the event system finds them on the
// objects under the pointer (see ExecuteEvents). Each interface carries a
// static Send, the standard way to deliver its event.

#include "engine/ui/pointer_event_data.h"

namespace engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define ENGINE_POINTER_HANDLER(Interface, Method)                                    \
    class Interface : public IEventSystemHandler {                                   \
    public:                                                                          \
        virtual void Method(PointerEventData& eventData) = 0;                        \
        static void Send(Interface& handler, BaseEventData& data) {                  \
            if (auto* pointer = AsPointerEventData(data, #Method)) handler.Method(*pointer); \
        }                                                                            \
    };

// The pointer came over the object (or one of its children).
ENGINE_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter)
ENGINE_POINTER_HANDLER(IPointerExitHandler, OnPointerExit)
ENGINE_POINTER_HANDLER(IPointerDownHandler, OnPointerDown)
// Goes to the object that took the press, wherever the pointer is now.
ENGINE_POINTER_HANDLER(IPointerUpHandler, OnPointerUp)
// Press and release over the same object, with no drag in between.
ENGINE_POINTER_HANDLER(IPointerClickHandler, OnPointerClick)
// At the press, before any drag: a drag handler may turn off the threshold.
ENGINE_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
ENGINE_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag)
ENGINE_POINTER_HANDLER(IDragHandler, OnDrag)
ENGINE_POINTER_HANDLER(IEndDragHandler, OnEndDrag)
// A drag was released over this object.
ENGINE_POINTER_HANDLER(IDropHandler, OnDrop)
ENGINE_POINTER_HANDLER(IScrollHandler, OnScroll)

#undef ENGINE_POINTER_HANDLER

#define ENGINE_BASE_HANDLER(Interface, Method)                                       \
    class Interface : public IEventSystemHandler {                                   \
    public:                                                                          \
        virtual void Method(BaseEventData& eventData) = 0;                           \
        static void Send(Interface& handler, BaseEventData& data) { handler.Method(data); } \
    };

// "Activate": a key, or a tap handed on by code.
ENGINE_BASE_HANDLER(ISubmitHandler, OnSubmit)
ENGINE_BASE_HANDLER(ISelectHandler, OnSelect)
ENGINE_BASE_HANDLER(IDeselectHandler, OnDeselect)

#undef ENGINE_BASE_HANDLER

}  // namespace engine
