#pragma once
// NetWorkErrorDialog: a modal panel with one OK button, shown only by its
// scene's own set-up. OK closes it only while the device is connected.

#include "engine/core/component.h"

class NetWorkErrorDialog : public engine::Component {
    ENGINE_COMPONENT(NetWorkErrorDialog)

public:
    void OnClickOK();
};
