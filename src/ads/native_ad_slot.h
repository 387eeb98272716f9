#pragma once
// NativeAdSlot: one native-ad slot of the first network. Native ads are off
// in this build, so the record only keeps its flags and releases nothing.

#include <string>

class NativeAdSlot {
public:
    void SetAdUnitId(const std::string& id) { m_adUnitId = id; }
    const std::string& GetPlacementKey() const { return m_placementKey; }
    void MarkLoaded() {
        m_isLoaded = true;
        m_isFailed = false;
    }
    void MarkFailed() {
        m_isLoaded = false;
        m_isFailed = true;
    }
    void ResetState() {
        m_isLoaded = false;
        m_isFailed = false;
    }
    void Destroy() {}

    bool m_isLoaded = false;
    bool m_isFailed = false;
    std::string m_adUnitId;
    std::string m_placementKey;
};
