#pragma once
// HorizontalLayoutGroup: children side by side from the left (or from the
// right with reverse arrangement). See AxisLayoutGroup.

#include "engine/ui/axis_layout_group.h"

namespace engine {

class HorizontalLayoutGroup : public AxisLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)

    HorizontalLayoutGroup() : AxisLayoutGroup(false) {}
};

}  // namespace engine
