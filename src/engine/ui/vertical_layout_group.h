#pragma once
// VerticalLayoutGroup: children stacked from the top (or from the bottom
// with reverse arrangement). See AxisLayoutGroup.

#include "engine/ui/axis_layout_group.h"

namespace engine {

class VerticalLayoutGroup : public AxisLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)

    VerticalLayoutGroup() : AxisLayoutGroup(true) {}
};

}  // namespace engine
