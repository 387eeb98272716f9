#pragma once
// GcResumeWindow: the loading screen between the main screen and the second
// mode's map. Its bar fills in about three seconds while the category's
// level texts load; the map opens once both are done. It lives on its panel,
// so hiding the panel ends its frame work.
//
// A full bar waits for the last level text. A text that could not be
// fetched backs out to the main screen with a short note: the map is never
// opened on a category with levels missing.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class GcResumeWindow : public engine::Component {
    ENGINE_COMPONENT(GcResumeWindow)

public:
    static constexpr const char* kLoadFailedNote = "Levels could not be loaded. Try again later.";

    void OpenDialog();
    // Fills the bar by one step; builds the level data once it is full.
    void UpdateDelayShowBar();

    engine::Ref<engine::Image> m_loadbar;  // filled kind; amount 0 to 1
    engine::Ref<engine::Text> m_loadingText;
    engine::Ref<engine::GameObject> m_loadingPanel;
    engine::Ref<engine::Image> m_background;
    float m_barStep = 0;
    float m_openStep = 0;
    bool m_barFull = false;
    // Only the first opening waits this long after the level data are built.
    float m_hideDelay = 0.05f;

    // The level data of this opening have been built.
    bool LevelDataBuilt() const { return m_levelDataBuilt; }

protected:
    void Update() override;

private:
    void Close(bool openMap);

    bool m_levelDataBuilt = false;
};
