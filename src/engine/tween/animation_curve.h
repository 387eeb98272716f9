#pragma once
// AnimationCurve: a value over time through keyframes, cubic Hermite between
// neighbouring keys and held flat before the first and after the last key.
// Curves drive custom eases (evaluated on [0, 1]) and authored animations.

#include <initializer_list>
#include <vector>

#include "engine/core/result.h"

namespace engine {

// Tangents are in value per unit of time. An infinite tangent on either side
// of a segment holds the left key's value across it (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys sharing a time the first one stays.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Checked form for keys read from data: a non-finite time or value, or
    // two keys at one time, fail with the offending key in the reason.
    static Result<AnimationCurve> FromKeys(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    // Returns the index of the new key, or -1 when a key already sits at
    // that time (use MoveKey to change it).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    // Replaces key `index`; returns its index after re-sorting, or -1 when
    // the index is out of range or another key sits at the new time.
    int MoveKey(int index, Keyframe key);
    bool RemoveKey(int index);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[index]; }

private:
    void SortKeys();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
