#pragma once
// Sequence: tweens and callbacks on one timeline, with the settings of a
// tween (delay, loops, ease of the timeline, callbacks, target). Build it
// right after creating it, before the next manager Update:
//
//     Tweens::NewSequence()
//         .Append(Tweens::To(getScale, setScale, Vec3::One() * 1.2f, 0.2f))
//         .Join(Tweens::To(getAlpha, setAlpha, 1.f, 0.2f))
//         .AppendInterval(0.5f)
//         .AppendCallback(showHint)
//         .SetLoops(2, LoopType::Yoyo);
//
// Nested tweens are driven by the sequence; the manager leaves them alone
// and their own Pause/Kill/Complete warn and do nothing.

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

class Sequence final : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    // An empty sequence, registered with the manager.
    static Sequence Create();

    // After everything placed so far.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the previously placed tween.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atTime, const TweenHandle& tween);
    // At the start, moving everything else later.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // Runs in the frame when the sequence's time first reaches atTime.
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    detail::SequenceCore* Editable(const char* action) const;
    detail::TweenCore* Child(const TweenHandle& tween, const char* action) const;
};

}  // namespace engine
