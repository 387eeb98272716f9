#pragma once
// GcResumeWindow: the loading screen between the main screen and the second
// mode's map. Its bar fills in about three seconds while the category's
// level texts load; the map opens once both are done.

#include "engine/core/component.h"

class GcResumeWindow : public engine::Component {
    ENGINE_COMPONENT(GcResumeWindow)

public:
    void OpenDialog();
};
