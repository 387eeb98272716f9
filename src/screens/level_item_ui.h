#pragma once
// LevelItemUI: one level of a category's level list. Shows "LEVEL n", the
// level's wheel letters curved around a circle, the earned stars and a lock
// on levels beyond the next one to play; the next one to play runs the
// item's current-level tweens. The preview layout may change with the
// letter count; the layout as authored is kept from the first fill and used
// for counts without a setting.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "screens/curve_text.h"
#include "ui/lumora_clickable_list_item.h"

class LevelData;

namespace Lumora {

class LevelItemUI : public ClickableListItem {
    ENGINE_COMPONENT(LevelItemUI)

public:
    struct LevelPreviewSetting {
        int letterCount = 0;
        float radius = 0;
        int fontSize = 0;
        float yPos = 0;
    };

    // ---- Set in the scene ----
    engine::Ref<engine::Text> displayNameText;
    engine::Ref<engine::GameObject> lockedIndicator;
    engine::Ref<LevelPreviewText> levelPreview;  // on the object of a Text
    std::string currentLevelAnimationId;
    std::vector<LevelPreviewSetting> letterPreviewSettings;
    std::vector<engine::Ref<engine::Graphic>> coloredGraphics;
    engine::Ref<engine::GameObject> m_starPanelObj;
    std::vector<engine::Ref<engine::GameObject>> m_starShowObjList;

    // ---- The preview as authored, saved by the first fill ----
    bool previewDefaultsSaved = false;
    float defaultPreviewRadius = 0;
    int defaultPreviewFontSize = 0;
    float defaultPreviewY = 0;

    // Overwrites everything an earlier fill showed, except the star
    // pictures of a now locked level (their panel is hidden).
    void Setup(const LevelData& level, engine::Color packColor);

private:
    engine::Text* PreviewText() const;
    void SavePreviewDefaults();
    void LayOutPreview(const std::string& letters);
    void MarkCurrentLevel(bool current);
};

}  // namespace Lumora
