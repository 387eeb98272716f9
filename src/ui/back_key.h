#pragma once
// BackKey: the platform's back key (Escape on the desktop), taken at most
// once per frame. Everyone that reacts to the key (the screen manager, the
// main screen hub) asks TryConsume, so one press does one back action
// however many of them read the key in that frame.

#include <cstdint>

class BackKey {
public:
    BackKey() = delete;

    // True once in a frame in which the back key went down; false for every
    // later caller in that frame, and in frames without a press.
    static bool TryConsume();
    // Whether someone already took this frame's press.
    static bool ConsumedThisFrame();

private:
    static inline int64_t consumedFrame_ = -1;
};
