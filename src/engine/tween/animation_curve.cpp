/*
 * Holds keyframes ascending in time and evaluates them by finding the segment around the requested
 * time and blending its two keys with a cubic. The constructors taking keys sort and drop
 * duplicates, and the editing calls refuse a time already taken, so evaluation can bisect the list
 * and divide by a segment's length. FromKeys checks its input and gives a reason before
 * constructing; the plain constructors do no such check.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

bool SameTime(const Keyframe& a, const Keyframe& b) { return a.time == b.time; }
bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Tangents are per unit of time while s runs from 0 to 1, so they are multiplied by span. Flat
// keys (0, 0) and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and a result of 1.5625.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    // An infinite tangent would make the sum below infinite or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { SortKeys(); }

void AnimationCurve::SortKeys() {
    // Stability matters: unique keeps the first of each run of equal times, which is then the key
    // given first.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
    keys_.erase(std::unique(keys_.begin(), keys_.end(), SameTime), keys_.end());
}

Result<AnimationCurve> AnimationCurve::FromKeys(std::vector<Keyframe> keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& k = keys[i];
        // Tangents are tested for NaN alone, because an infinite one is a valid step.
        if (!std::isfinite(k.time) || !std::isfinite(k.value) || std::isnan(k.inTangent) ||
            std::isnan(k.outTangent)) {
            std::string reason = "animation curve key " + std::to_string(i) +
                                 " has a time, value or tangent that is not a number";
            Log::Error(reason);
            return Fail(reason);
        }
        // Comparing pairs before any sorting lets the reason name the caller's own indices, at
        // quadratic cost.
        for (size_t j = 0; j < i; ++j) {
            if (keys[j].time == k.time) {
                std::string reason = "animation curve keys " + std::to_string(j) + " and " +
                                     std::to_string(i) + " share the time " + std::to_string(k.time);
                Log::Error(reason);
                return Fail(reason);
            }
        }
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times get slope 0 instead of a division by zero; the constructor then keeps just the
    // first key, a constant v0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly later than `time`; the segment starts one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The two range checks above ensure that next is neither the first key nor the end, so both
    // neighbours exist.
    const Keyframe& a = *(next - 1);
    if (time == a.time) return a.value;
    return Hermite(a, *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, Earlier);
    if (at != keys_.end() && at->time == key.time) return -1;
    auto placed = keys_.insert(at, key);
    return static_cast<int>(placed - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= Length()) return -1;
    // Checked before the erase, so a refused move leaves the curve untouched. With keys at 0, 1
    // and 2, moving key 0 to 1.5 returns 1.
    for (int i = 0; i < Length(); ++i) {
        if (i != index && keys_[i].time == key.time) return -1;
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

// Later keys shift down by one index; once the last key is gone, Evaluate gives 0.
bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return false;
    keys_.erase(keys_.begin() + index);
    return true;
}

}  // namespace engine
