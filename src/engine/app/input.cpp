/*
 * Keeps key and pointer state of two kinds: what is held, which lasts until its release, and what
 * happened this frame, which EndFrame clears. The feeding calls therefore come before the frame's
 * readers, and EndFrame after them.
 */
#include "engine/app/input.h"

namespace engine {

void Input::PressKey(Key key) {
    // A repeated press of a held key makes no new edge.
    if (!held_.count(key)) down_.insert(key);
    held_.insert(key);
}

void Input::ReleaseKey(Key key) { held_.erase(key); }

void Input::AddSample(Vec2 position, PointerSample::Kind kind) {
    samples_.push_back({position, kind, ++lastSerial_});
}

void Input::MovePointer(Vec2 position) {
    pointer_ = position;
    AddSample(position, PointerSample::Kind::Move);
}

void Input::PressPointer(Vec2 position) {
    pointer_ = position;
    // A second press while held counts as a move and leaves pressPosition_ alone.
    AddSample(position, pointerHeld_ ? PointerSample::Kind::Move : PointerSample::Kind::Press);
    if (!pointerHeld_) {
        pointerDown_ = true;
        pressPosition_ = position;
    }
    pointerHeld_ = true;
}

void Input::ReleasePointer(Vec2 position) {
    pointer_ = position;
    AddSample(position, pointerHeld_ ? PointerSample::Kind::Release : PointerSample::Kind::Move);
    if (pointerHeld_) pointerUp_ = true;
    pointerHeld_ = false;
}

void Input::Scroll(Vec2 notches) { scroll_ += notches; }

void Input::EndFrame() {
    down_.clear();
    pointerDown_ = pointerUp_ = false;
    scroll_ = {};
    samples_.clear();
}

// lastSerial_ is left out on purpose: serials keep rising across a reset.
void Input::Reset() {
    down_.clear();
    held_.clear();
    pointer_ = pressPosition_ = {};
    scroll_ = {};
    pointerHeld_ = pointerDown_ = pointerUp_ = false;
    samples_.clear();
}

}  // namespace engine
