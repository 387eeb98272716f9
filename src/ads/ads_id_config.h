#pragma once
// AdsIDConfig: the ad unit ids the networks use. Declared here with the
// server hand-over; the advertising subsystem fills in its defaults.

#include <string>
#include <vector>

#include "foundation/plain_singleton.h"
#include "services/server_messages.h"

class AdsIDConfig : public PlainSingleton<AdsIDConfig> {
public:
    // Replaces the configured ids with those of the server reply.
    void ApplyServerAdIds(const AdsIdConfigMessage& message) {
        appKey_ = message.m_appKey;
        unitIds_ = message.m_unitIds;
        ++applied_;
    }

    const std::string& AppKey() const { return appKey_; }
    const std::vector<std::string>& UnitIds() const { return unitIds_; }
    int AppliedCount() const { return applied_; }

private:
    std::string appKey_;
    std::vector<std::string> unitIds_;
    int applied_ = 0;
};
