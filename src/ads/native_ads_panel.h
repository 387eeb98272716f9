#pragma once
// NativeAdsPanel: the panel a native ad would fill, with its small state
// machine: opened when a native ad is ready, shown by the facade in the next
// frame, closed back to waiting with the banner resumed. The facade answers
// that no native ad is ready in this build, so opening only hides it.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

enum class NativeAdPanelState { RS_WAITING = 0, RS_OPEN_PANEL = 1, RS_ADS_SHOWING = 2, RS_CLOSE_PANEL = 3 };

class NativeAdsPanel : public engine::Component {
    ENGINE_COMPONENT(NativeAdsPanel)

public:
    // Set in the scene; nothing fills them in this build.
    engine::Ref<engine::RawImage> m_bodyImage;
    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::GameObject> m_btnAction;
    engine::Ref<engine::Text> m_actionBtnTitle;
    engine::Ref<engine::GameObject> m_adsContent;
    engine::Ref<engine::Text> m_adsTitleText;
    engine::Ref<engine::Text> m_adsBodyText;
    engine::Ref<engine::Image> m_adIcon;
    NativeAdPanelState m_state = NativeAdPanelState::RS_WAITING;

    // For the scene's controls.
    void OpenNativeAds();
    void CloseNativeAds();

protected:
    void Update() override;

private:
    static int Level();
    void SetShown(bool shown);
};
