#pragma once
// MaxNativeAdHelper: the idle network's native-ad support. It keeps a unit
// id and two flags; nothing it shows ever appears in this build.

#include <string>

#include "engine/core/math.h"
#include "foundation/plain_singleton.h"

namespace engine {
class RectTransform;
}
class NativeAdsPanel;

class MaxNativeAdHelper : public PlainSingleton<MaxNativeAdHelper> {
public:
    void SetNativeUnitId(std::string id) { m_nativeUnitId = std::move(id); }
    const std::string& NativeUnitId() const { return m_nativeUnitId; }

    void MarkLoaded() {
        m_isLoaded = true;
        m_isFailed = false;
    }
    void ResetState() {
        m_isLoaded = false;
        m_isFailed = false;
    }
    bool IsLoaded() const { return m_isLoaded; }
    bool IsFailed() const { return m_isFailed; }

    bool ShowNativeAd(NativeAdsPanel*) { return false; }
    bool IsNativeAdReady() const { return false; }
    bool IsNativeAdShowing() const { return false; }
    void CloseNativeAd(int) {}

    // Corner `corner` (0 bottom left, 1 top left, 2 top right, 3 bottom
    // right) of `rect` on the screen: its world position, or its canvas
    // camera's screen point of it when the canvas draws through a camera.
    static engine::Vec2 GetScreenPoint(const engine::RectTransform* rect, int corner);

private:
    std::string m_nativeUnitId;
    bool m_isLoaded = false;
    bool m_isFailed = false;
};
