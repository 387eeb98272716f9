/*
 * Builds the tweens behind the public factories and registers them with the TweenManager. To,
 * From, Rotate and Fade all pass through MakeTyped, which checks the callbacks and duration and
 * decides where the start value comes from. Value and DelayedCall build their cores directly. The
 * default ease is read at creation, so changing it later leaves existing tweens alone.
 */
#include "engine/tween/tween_shortcuts.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace engine {
namespace detail {
namespace {

// A tween with nothing to move: delayed calls.
class WaitTween final : public TweenCore {
public:
    explicit WaitTween(double duration) : TweenCore(duration, Ease::Linear) {}

protected:
    // Nothing is drawn or written; only the passing of the duration matters, so the ease has no
    // effect.
    void Render(double, float) override {}
};

float CheckedDuration(float duration, const char* factory) {
    // Zero is accepted; -1, infinity and NaN are all replaced by 0 after a warning.
    if (duration >= 0 && std::isfinite(duration)) return duration;
    Log::Warning(std::string("Tweens.") + factory + ": pass a duration of zero seconds or more; got " +
                 std::to_string(duration) + ", using 0.");
    return 0;
}

// Ownership goes to the manager, and the returned handle is built from the id alone.
Tween Register(std::unique_ptr<TweenCore> core) {
    return Tween(TweenManager::Instance().Add(std::move(core)));
}

template <class T>
Tween MakeTyped(std::function<T()> getter, std::function<void(T)> setter, T value, float duration, bool from,
                const char* factory, StartFrom start = StartFrom::Getter) {
    if (!getter || !setter) {
        Log::Warning(std::string("Tweens.") + factory + ": pass both a getter and a setter; no tween was made.");
        return Tween();
    }
    duration = CheckedDuration(duration, factory);
    const Ease ease = TweenManager::Instance().DefaultEase();
    if (from) {
        // The end must be read before the setter overwrites it. With a current value of 10 and
        // `value` 2, this keeps 10, shows 2 and then runs from 2 to 10.
        T end = getter();
        setter(value);
        return Register(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), value, end,
                                                           StartFrom::Given, duration, ease));
    }
    // T{} only fills the start's place: `start` is not Given on this path, so Begin overwrites it
    // from the getter.
    return Register(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), T{}, value, start,
                                                       duration, ease));
}

}  // namespace

Tween MakeValueTween(std::function<float()> g, std::function<void(float)> s, float value, float duration, bool from) {
    return MakeTyped<float>(std::move(g), std::move(s), value, duration, from, from ? "From" : "To");
}
// Each step is rounded from the exact mix, so rounding errors do not add up: 0 to 10 at fraction
// 0.26 gives 2.6, written as 3.
Tween MakeValueTween(std::function<int()> g, std::function<void(int)> s, int value, float duration, bool from) {
    return MakeTyped<int>(std::move(g), std::move(s), value, duration, from, from ? "From" : "To");
}
Tween MakeValueTween(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 value, float duration, bool from) {
    return MakeTyped<Vec2>(std::move(g), std::move(s), value, duration, from, from ? "From" : "To");
}
Tween MakeValueTween(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 value, float duration, bool from) {
    return MakeTyped<Vec3>(std::move(g), std::move(s), value, duration, from, from ? "From" : "To");
}
Tween MakeValueTween(std::function<Color()> g, std::function<void(Color)> s, Color value, float duration, bool from) {
    return MakeTyped<Color>(std::move(g), std::move(s), value, duration, from, from ? "From" : "To");
}

}  // namespace detail

namespace Tweens {

Tween Rotate(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endAngles, float duration,
             RotateMode mode) {
    // On the shortest path, 350 to 10 turns by +20 through 370, and the last step writes 10. With
    // Beyond360, a current angle of -90 is read as 270, so an end of 4320 turns by 4050.
    const auto start = mode == RotateMode::ShortestPath ? detail::StartFrom::ShortestAngles
                                                        : detail::StartFrom::Angles0To360;
    return detail::MakeTyped<Vec3>(std::move(getter), std::move(setter), endAngles, duration, false, "Rotate",
                                   start);
}

Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration) {
    // Checked here because the lambdas below are never empty, so MakeTyped could not notice an
    // empty function inside them.
    if (!getter || !setter) {
        Log::Warning("Tweens.Fade: pass both a getter and a setter; no tween was made.");
        return Tween();
    }
    auto getAlpha = [getter] { return getter().a; };
    auto setAlpha = [getter, setter](float a) {
        // The colour is read again at each step, so changes made to the other channels during the
        // fade survive.
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return detail::MakeTyped<float>(getAlpha, setAlpha, endAlpha, duration, false, "Fade");
}

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Warning("Tweens.Value: pass a callback for the values; no tween was made.");
        return Tween();
    }
    duration = detail::CheckedDuration(duration, "Value");
    // A null getter is allowed because Begin does not call it for a Given start. MakeTyped would
    // refuse it, hence the direct construction.
    return detail::Register(std::make_unique<detail::ValueTween<float>>(
        nullptr, std::move(onValue), from, to, detail::StartFrom::Given, duration,
        TweenManager::Instance().DefaultEase()));
}

Tween DelayedCall(float seconds, std::function<void()> callback) {
    seconds = detail::CheckedDuration(seconds, "DelayedCall");
    Tween tween = detail::Register(std::make_unique<detail::WaitTween>(seconds));
    // Without a callback the tween still runs and can serve as a plain wait.
    if (callback) tween.OnComplete(std::move(callback));
    return tween;
}

}  // namespace Tweens
}  // namespace engine
