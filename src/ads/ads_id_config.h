#pragma once
// AdsIDConfig: the ad unit ids the networks use. Declared here with the
// server hand-over; the advertising subsystem fills in its defaults and
// what each id selects.

#include "foundation/plain_singleton.h"
#include "services/server_messages.h"

class AdsIDConfig : public PlainSingleton<AdsIDConfig> {
public:
    // Takes the ids of a server reply in place of the configured ones.
    void ApplyServerAdIds(const AdsIdConfigMessage& message) {
        serverIds_ = message;
        ++applied_;
    }

    const AdsIdConfigMessage& ServerAdIds() const { return serverIds_; }
    int AppliedCount() const { return applied_; }

private:
    AdsIdConfigMessage serverIds_;
    int applied_ = 0;
};
