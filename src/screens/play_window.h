#pragma once
// PlayWindow: the loading window between picking a second-mode level and
// playing it. Its bar fills in about two seconds and waits for the image
// archive; then it hides, hands out the first-run coin gift while that is
// pending, and loads the level.

#include "shell/loading_window.h"

class PlayWindow : public LoadingWindow {
    ENGINE_COMPONENT(PlayWindow)

public:
    static constexpr int kFirstGiftCoins = 200;

    // A mode other than 0 loads a second-mode level.
    void OpenDialog(int mode);
    void UpdateDelayShowBar();

    float m_barFullTime = 2.0f;
    // Not restored on opening: only the run's first opening waits it.
    float m_panelCloseDelay = 0.05f;
    bool m_loadGameCopyLevel = false;

protected:
    void Update() override;

private:
    void Close();
};
