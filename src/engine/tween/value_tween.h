#pragma once
// ValueTween<T>: moves a value from a start to an end through a setter. The
// start is read from the getter when the tween starts (after its delay),
// unless it was given; the last step writes the end value exactly.

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace engine::detail {

enum class StartFrom {
    Getter,          // the current value when the tween starts
    Given,           // a start fixed at creation
    ShortestAngles,  // getter; each angle turns the shorter way to its end
    Angles0To360,    // getter read as angles in [0, 360); straight to the end
};

inline float WrapDegrees360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    return a >= 360.f ? 0.f : a;  // -tiny + 360 rounds to 360
}

// The signed turn in (-180, 180] that takes `from` onto `to`.
inline float ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    else if (d <= -180.f) d += 360.f;
    return d;
}

template <class T>
T Mix(const T& start, const T& change, float f) {
    return start + change * f;
}
template <>
inline int Mix<int>(const int& start, const int& change, float f) {
    return static_cast<int>(std::lround(double(start) + double(change) * f));
}

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T start, T end, StartFrom from, double duration, Ease ease)
        : TweenCore(duration, ease),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          start_(start),
          end_(end),
          from_(from) {}

protected:
    void Begin() override {
        if (from_ != StartFrom::Given) start_ = getter_();
        if constexpr (std::is_same_v<T, Vec3>) {
            if (from_ == StartFrom::ShortestAngles) {
                change_ = {ShortestTurn(start_.x, end_.x), ShortestTurn(start_.y, end_.y),
                           ShortestTurn(start_.z, end_.z)};
                return;
            }
            if (from_ == StartFrom::Angles0To360) {
                start_ = {WrapDegrees360(start_.x), WrapDegrees360(start_.y), WrapDegrees360(start_.z)};
            }
        }
        change_ = end_ - start_;
    }

    void Render(double, float fraction) override {
        setter_(fraction == 1.f ? end_ : Mix(start_, change_, fraction));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_;
    T end_;
    T change_{};
    StartFrom from_;
};

}  // namespace engine::detail
