/*
 * Fills one entry of the level list from a level's data and the player's progress. Setup drives
 * the rest: it saves the authored preview layout on the first fill, asks GameController and
 * UserLevelDataManager for the level's state, then sets the lock, stars, texts and colors. The
 * defaults must be saved before LayOutPreview first runs, since that overwrites the values they
 * are read from.
 */
#include "screens/level_item_ui.h"

#include "data/user_level_data_manager.h"
#include "engine/core/log.h"
#include "engine/ui/ui_object.h"
#include "puzzle/game_controller.h"
#include "puzzle/level_data.h"
#include "ui/lumora_ui_animation.h"

namespace Lumora {

namespace {

// Letters, not bytes: a wheel of accented letters counts each one once.
int CountCharacters(const std::string& text) {
    int count = 0;
    // In UTF-8 the follow-up bytes of a character look like 10xxxxxx and are skipped. "É" is C3
    // 89: C3 counts, 89 does not, so the result is 1.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

engine::Text* LevelItemUI::PreviewText() const {
    return levelPreview ? levelPreview->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

void LevelItemUI::SavePreviewDefaults() {
    if (!levelPreview) return;
    defaultPreviewRadius = levelPreview->GetRadius();
    if (engine::Text* text = PreviewText()) defaultPreviewFontSize = text->GetFontSize();
    if (engine::RectTransform* rect = engine::RectOf(levelPreview->GetGameObject())) {
        defaultPreviewY = rect->AnchoredPosition().y;
    }
    // Not reached without a preview, so a later Setup tries again.
    previewDefaultsSaved = true;
}

void LevelItemUI::LayOutPreview(const std::string& letters) {
    if (!levelPreview) return;
    // Starts from the authored layout, so an item refilled with a letter count that has no setting
    // drops the previous level's values. The first matching setting wins.
    float radius = defaultPreviewRadius;
    int fontSize = defaultPreviewFontSize;
    float y = defaultPreviewY;
    const int letterCount = CountCharacters(letters);
    for (const LevelPreviewSetting& setting : letterPreviewSettings) {
        if (setting.letterCount == letterCount) {
            radius = setting.radius;
            fontSize = setting.fontSize;
            y = setting.yPos;
            break;
        }
    }
    if (engine::Text* text = PreviewText()) {
        text->SetText(letters);
        text->SetFontSize(fontSize);
    }
    levelPreview->SetRadius(radius);
    if (engine::RectTransform* rect = engine::RectOf(levelPreview->GetGameObject())) {
        // Only the height changes; the x position is kept.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

void LevelItemUI::MarkCurrentLevel(bool current) {
    if (current) {
        UIAnimation::PlayAllById(GetGameObject(), currentLevelAnimationId);
        return;
    }
    UIAnimation::StopAllById(GetGameObject(), currentLevelAnimationId);
    // A tween stopped midway leaves the item at whatever scale it had reached, so full size is
    // restored by hand.
    GetGameObject()->GetTransform()->SetLocalScale({1, 1, 1});
}

void LevelItemUI::Setup(const LevelData& level, engine::Color packColor) {
    if (!previewDefaultsSaved) SavePreviewDefaults();

    // Without a GameController both flags stay false, so the item is open and also marked as the
    // current level.
    bool locked = false;
    bool completed = false;
    if (GameController* controller = GameController::Instance()) {
        locked = controller->IsLevelLocked(level);
        completed = controller->IsLevelCompleted(level);
    } else {
        engine::Log::Warning("[LevelItemUI] There is no GameController to tell whether level " +
                             std::to_string(level.LevelNumber) + " is locked; it is shown open.");
    }
    int stars = 0;
    if (const UserLevelDataManager* records = UserLevelDataManager::GetInstance()) {
        stars = records->GetLevelListStarCountByLevel(level.LevelNumber);
    }

    if (lockedIndicator) lockedIndicator->SetActive(locked);
    if (levelPreview) levelPreview->GetGameObject()->SetActive(!locked);
    if (m_starPanelObj) m_starPanelObj->SetActive(!locked);
    if (engine::Button* button = GetButton()) button->interactable = !locked;
    if (!locked) {
        for (size_t k = 0; k < m_starShowObjList.size(); ++k) {
            // With 2 stars, pictures 0 and 1 go on and picture 2 goes off. Switching off matters
            // because an earlier fill may have lit it.
            if (m_starShowObjList[k]) m_starShowObjList[k]->SetActive(static_cast<int>(k) < stars);
        }
    }

    if (displayNameText) displayNameText->SetText("LEVEL " + std::to_string(level.LevelNumber));
    LayOutPreview(level.Letters());
    for (const auto& graphic : coloredGraphics) {
        if (graphic) graphic->SetColor(packColor);
    }
    // Open but not yet completed means this is the level to play next.
    MarkCurrentLevel(!locked && !completed);
}

}  // namespace Lumora
