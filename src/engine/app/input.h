#pragma once
// Raw input of the current frame: keys and the single pointer (the mouse
// stands in for the finger). The backend feeds it; the UI's event system
// turns the pointer into events. Positions are screen pixels with the origin
// at the bottom left.

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Escape, Return, Space, Backspace, F12 };

// One pointer report of the frame, in the order the platform gave them.
struct PointerSample {
    enum class Kind { Move, Press, Release };
    Vec2 position;
    Kind kind = Kind::Move;
    // Rises with every report of the run, never reset: a reader that steps
    // frames without their end (a test) takes each report once.
    uint64_t serial = 0;
};

class Input {
public:
    static bool GetKeyDown(Key key) { return down_.count(key) > 0; }
    static bool GetKey(Key key) { return held_.count(key) > 0; }
    // The platform's back key is Escape on the desktop.
    static bool BackPressed() { return GetKeyDown(Key::Escape); }
    // Takes this frame's press of `key`: every later reader in the frame
    // sees none (a modal overlay that acted on it, before the game's turn).
    static void ConsumeKeyDown(Key key) { down_.erase(key); }

    static Vec2 PointerPosition() { return pointer_; }
    static bool PointerHeld() { return pointerHeld_; }
    static bool PointerWentDown() { return pointerDown_; }
    static bool PointerWentUp() { return pointerUp_; }
    // Where the pointer last went down. A press and moves within one frame
    // leave PointerPosition at the last move; the press stays here.
    static Vec2 PointerPressPosition() { return pressPosition_; }
    // Every report of this frame in order: a fast swipe brings several
    // moves to a frame, and a drag must pass through each of them.
    static const std::vector<PointerSample>& PointerSamples() { return samples_; }
    // Mouse wheel this frame in notches, +y away from the user, +x right.
    static Vec2 ScrollDelta() { return scroll_; }

    // Whether anything came in this frame or is held (a key, the pointer,
    // the wheel).
    static bool AnyThisFrame() {
        return !samples_.empty() || !down_.empty() || !held_.empty() || pointerHeld_ || pointerUp_ ||
               scroll_.x != 0 || scroll_.y != 0;
    }

    // Feeding, by the backend or by tests.
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void MovePointer(Vec2 position);
    static void PressPointer(Vec2 position);
    static void ReleasePointer(Vec2 position);
    static void Scroll(Vec2 notches);

    // Clears this frame's edges; the run loop calls it after each frame.
    static void EndFrame();
    static void Reset();

private:
    static void AddSample(Vec2 position, PointerSample::Kind kind);

    static inline std::set<Key> down_;
    static inline std::set<Key> held_;
    static inline Vec2 pointer_{};
    static inline Vec2 pressPosition_{};
    static inline bool pointerHeld_ = false;
    static inline bool pointerDown_ = false;
    static inline bool pointerUp_ = false;
    static inline Vec2 scroll_{};
    static inline std::vector<PointerSample> samples_;
    static inline uint64_t lastSerial_ = 0;
};

}  // namespace engine
