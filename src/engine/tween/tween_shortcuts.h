#pragma once
// Tween factories for the value shapes the UI animates: float, int (rounded),
// Vec2, Vec3, Color, Euler rotations, alpha fades, plain values and delayed
// calls. The getter's return type picks the kind of tween:
//
//     Tweens::To([&] { return panel.Scale(); }, [&](Vec3 s) { panel.SetScale(s); }, Vec3::One(), 0.3f)
//         .SetTarget(&panel);

#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

// How a rotation tween treats Euler angles (degrees).
enum class RotateMode {
    ShortestPath,  // each angle takes the shorter way round
    Beyond360,     // from the current angles in [0, 360) straight to the end, whole turns kept
};

namespace detail {

template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                   std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                   std::is_same_v<T, Color>;

// `from` false: a To tween. `from` true: starts at `value`, ends at the
// current one (read now), and shows `value` at once.
Tween MakeValueTween(std::function<float()> g, std::function<void(float)> s, float value, float duration, bool from);
Tween MakeValueTween(std::function<int()> g, std::function<void(int)> s, int value, float duration, bool from);
Tween MakeValueTween(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 value, float duration, bool from);
Tween MakeValueTween(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 value, float duration, bool from);
Tween MakeValueTween(std::function<Color()> g, std::function<void(Color)> s, Color value, float duration, bool from);

}  // namespace detail

namespace Tweens {

// From the current value (read when the tween starts) to endValue.
template <class Getter, class Setter>
Tween To(Getter getter, Setter setter, detail::TweenValueOf<Getter> endValue, float duration) {
    using T = detail::TweenValueOf<Getter>;
    static_assert(detail::kTweenable<T>, "Tweens::To works on float, int, Vec2, Vec3 and Color getters");
    return detail::MakeValueTween(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                                  endValue, duration, false);
}

// From startValue (shown at once) to the value the getter gives now.
template <class Getter, class Setter>
Tween From(Getter getter, Setter setter, detail::TweenValueOf<Getter> startValue, float duration) {
    using T = detail::TweenValueOf<Getter>;
    static_assert(detail::kTweenable<T>, "Tweens::From works on float, int, Vec2, Vec3 and Color getters");
    return detail::MakeValueTween(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                                  startValue, duration, true);
}

// Euler angles in degrees. A wheel landing on a slot after whole turns:
// Rotate(get, set, {0, 0, 4320 + 30 * slot}, 4, RotateMode::Beyond360).
Tween Rotate(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endAngles, float duration,
             RotateMode mode = RotateMode::ShortestPath);

// Only the alpha of a colour; the other channels are left as they are.
Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);

// A value with no owner: onValue receives each step from `from` to `to`.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

// Calls `callback` once after `seconds` (as its OnComplete).
Tween DelayedCall(float seconds, std::function<void()> callback);

inline Sequence NewSequence() { return Sequence::Create(); }

}  // namespace Tweens
}  // namespace engine
