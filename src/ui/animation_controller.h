#pragma once
// veltra::AnimationController: an empty behaviour that scenes carry as a
// marker; it does nothing by itself.

#include "engine/core/component.h"

namespace veltra {

class AnimationController : public engine::Component {
    ENGINE_COMPONENT(AnimationController)

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace veltra
