#pragma once
// SystemSetting: the build version code that server requests carry.

#include "foundation/t_single_behaviour.h"

class SystemSetting : public TSingleBehaviour<SystemSetting> {
    ENGINE_COMPONENT(SystemSetting)

public:
    // Computed again on every call until it becomes 1, then kept.
    int GetBuildVersionCode();
    // Nothing is cached by reference count in this engine; kept for the scene's controls.
    void ReleaseUnusedAssets() {}

    int m_buildVersionCode = 0;

protected:
    bool WantsUpdates() const override { return false; }
};
