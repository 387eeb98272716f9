#pragma once
// Qev::CoroutineStarter: runs a routine on a scene object made for it alone
// (named "routine"), so code that is no behaviour, or whose own object may
// be deactivated, can still run one. The object is destroyed when the
// routine ends.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Qev {

class CoroutineStarter : public engine::Component {
    ENGINE_COMPONENT(CoroutineStarter)

    static void Start(engine::Routine routine);

protected:
    using engine::Component::Start;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine RunAndDestroy(engine::Routine routine);
};

}  // namespace Qev
