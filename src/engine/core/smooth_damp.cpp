/*
 * Steps a damped spring using a polynomial approximation of exponential decay, and compares floats
 * with a relative tolerance.
 */
#include "engine/core/smooth_damp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

bool NearlyEqual(float a, float b) {
    // Near zero the relative tolerance vanishes; this floor lets 0 and 0 pass the strict
    // comparison.
    const float tiny = std::numeric_limits<float>::denorm_min() * 8;
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), tiny);
}

}  // namespace engine
