#pragma once
// A critically damped spring towards a target (a scroll view's inertia, a
// value easing in on a goal), and the float comparison that tells when such
// a value has settled.

namespace engine {

// Moves `current` towards `target` so that it arrives in about smoothTime
// seconds, never passing it; `velocity` is carried from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

// Equal but for float noise: within a millionth of the larger magnitude, or
// within eight times the smallest positive float.
bool NearlyEqual(float a, float b);

}  // namespace engine
