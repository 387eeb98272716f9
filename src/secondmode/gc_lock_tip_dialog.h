#pragma once
// GcLockTipDialog: the tip shown when a category is finished and the next one is still locked.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class GcLockTipDialog : public HubDialog {
    ENGINE_COMPONENT(GcLockTipDialog)

public:
    // Shows the tip naming the main level that opens the next category,
    // over a finished map: closing it leaves the mode.
    void LoadData(int openLevel);
    // Shows why the next page is shut, over a map still in play: closing
    // it leaves the map as it is.
    void LoadNote(const std::string& text);
    // Hides the tip, and leaves the mode with the map after LoadData.
    void OnClickBack();
    void OnBackKey() override { OnClickBack(); }

    // Set in the scene.
    engine::Ref<engine::Image> m_imgflower1;
    engine::Ref<engine::Image> m_imgflower2;
    engine::Ref<engine::Text> m_tipText;

private:
    void Open(const std::string& text);
    bool m_leaveOnClose = true;
};
