#pragma once
// FlyAnimationUtil: reward animations for the UI.
//
// The fly operations make short-lived copies of a template under `parent`,
// move them and destroy each copy when its own move ends. Each returns a
// routine that does nothing until the caller starts it on a component of
// its own; stopping it early cleans nothing up (copies in flight still
// arrive and go). The target point is read once, when the routine starts.
//
// CountUpText counts a label from one integer to another, writing the
// compact number text at every step; it stops by itself when the label is
// destroyed.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class FlyAnimationUtil {
public:
    FlyAnimationUtil() = delete;

    // `count` copies, one every `delay` seconds, each flying from `from`'s
    // anchored position to `to`'s world position over `duration`.
    static engine::Routine FlyImagesToTarget(engine::Ref<engine::Image> image, engine::Ref<engine::Transform> parent,
                                             float duration, engine::Ref<engine::RectTransform> from,
                                             engine::Ref<engine::RectTransform> to, int count, float delay);
    // The same between two local points of `parent`.
    static engine::Routine FlyImagesToPoint(engine::Ref<engine::Image> image, engine::Ref<engine::Transform> parent,
                                            float duration, engine::Vec2 fromPoint, engine::Vec2 toPoint, int count,
                                            float delay);
    // All copies at once, scattered within `burstRadius` of `from` over
    // `burstDuration`; after `burstWait` they fly one every `delay` seconds.
    static engine::Routine BurstImagesToTarget(engine::Ref<engine::Image> image,
                                               engine::Ref<engine::Transform> parent, float flyDuration,
                                               engine::Ref<engine::RectTransform> from,
                                               engine::Ref<engine::RectTransform> to, int count, float delay,
                                               float burstRadius, float burstDuration, float burstWait);
    // One copy pops (to 1.2 and back to 1 over `popDuration`), then flies;
    // an optional effect copy waits at `to` and goes with it.
    static engine::Routine PopObjectToTarget(engine::Ref<engine::GameObject> templateObject,
                                             engine::Ref<engine::GameObject> effectTemplate,
                                             engine::Ref<engine::Transform> parent, float flyDuration,
                                             engine::Ref<engine::RectTransform> from,
                                             engine::Ref<engine::RectTransform> to, float delay, float popDuration);

    static void CountUpText(engine::Text* label, int fromValue, int toValue, float duration);
};
