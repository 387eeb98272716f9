#pragma once
// DontDestroy: its object survives every later scene load.

#include "engine/core/component.h"

class DontDestroy : public engine::Component {
    ENGINE_COMPONENT(DontDestroy)

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }
};
