#pragma once
// PlayWindow: the loading window between picking a second-mode level and
// playing it. Its bar fills in about two seconds and waits for the image
// archive; then it hides, hands out the first-run coin gift while that is
// pending, and loads the level.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class PlayWindow : public HubDialog {
    ENGINE_COMPONENT(PlayWindow)

public:
    static constexpr int kFirstGiftCoins = 200;

    // A mode other than 0 loads a second-mode level.
    void OpenDialog(int mode);
    // The level is loading under it; going back now would leave the
    // player on a half-started level, so the key waits.
    void OnBackKey() override {}
    void UpdateDelayShowBar();

    engine::Ref<engine::Image> m_loadbar;
    engine::Ref<engine::Text> m_loadingText;
    engine::Ref<engine::Image> m_background;
    float m_barStep = 0;
    float m_barFullTime = 2.0f;
    bool m_barDone = false;
    // Not restored on opening: only the run's first opening waits it.
    float m_panelCloseDelay = 0.05f;
    bool m_loadGameCopyLevel = false;

protected:
    void Awake() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

private:
    void Close();
};
