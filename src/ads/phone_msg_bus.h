#pragma once
// PhoneMsgBus: the receiver of the phone side's native-ad messages. Native
// ads are off in this build, so every message is taken and dropped.

#include <string>

#include "foundation/t_single_behaviour.h"

class PhoneMsgBus : public TSingleBehaviour<PhoneMsgBus> {
    ENGINE_COMPONENT(PhoneMsgBus)

public:
    void SetInitNativeState(const std::string&) {}
    void LoadNativeAdsComplete(const std::string&) {}
    void CloseNativeAdsComplete(const std::string&) {}

protected:
    bool WantsUpdates() const override { return false; }
};
