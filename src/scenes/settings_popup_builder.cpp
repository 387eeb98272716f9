/*
 * Assembles the settings popup on a dialog card from two switch rows and two text buttons, whose
 * callbacks go straight to the SettingsPopup component. That component is added before the rows
 * because their lambdas capture its pointer and its toggle fields take what SwitchRow returns.
 * Registration comes last, since RegisterPopup may initialize the popup at once and the toggles
 * should be in place by then.
 */
#include "scenes/settings_popup_builder.h"

#include "scenes/dialog_card.h"
#include "scenes/scene_kit.h"
#include "shell/settings_popup.h"
#include "ui/toggle_slider.h"

namespace scenes {

using namespace engine;

namespace {

// A row of the card: the setting's icon and name, and its switch, which
// flips the setting when pressed.
Qev::ToggleSlider* SwitchRow(GameObject* card, const std::string& name, float y, const std::string& icon,
                             const std::string& caption, std::function<void()> onClick) {
    GameObject* row = Box(card, name, {0, y}, {760, 150});
    AddIcon(Box(row, "icon", {-300, 0}, {120, 120}), Art(icon));
    Text* label = AddText(Box(row, "caption", {-60, 0}, {320, 100}), caption, 56, palette::kCocoa);
    label->SetAlignment(TextAnchor::MiddleLeft);
    GameObject* go = Box(row, "switch", {260, 0}, {220, 110});
    auto* toggle = go->AddComponent<Qev::ToggleSlider>();
    // The order matters: index 0 is the on picture and index 1 the off picture, which the switch
    // shows at first.
    toggle->onoffSprites = {Art("ui/toggle_on.png"), Art("ui/toggle_off.png")};
    toggle->statusImg = AddImage(go, toggle->onoffSprites[1], Color::White(), true);
    // AddButton finds the status image just added and uses it as the hit area.
    AddButton(go, std::move(onClick));
    return toggle;
}

}  // namespace

SettingsPopup* BuildSettingsPopup(GameObject* popupsRoot) {
    Card c = DialogCard(popupsRoot, "settings", "Settings", "", 860);
    auto* popup = c.root->AddComponent<SettingsPopup>();
    popup->animType = Qev::PopupAnimType::Zoom;
    popup->animDuration = 0.2f;
    popup->animContainer = RectOf(c.card);
    popup->canAndroidBackClosePopup = true;
    // The lambda holds a plain pointer, so it must not be called after the popup component is
    // gone.
    popup->musicToggle = SwitchRow(c.card, "music", 230, "ui/icon_music.png", "Music", [popup] {
        popup->OnClickChangeMusic();
    });
    popup->soundToggle = SwitchRow(c.card, "sound", 60, "ui/icon_sound.png", "Sound", [popup] {
        popup->OnclickChangeSound();
    });
    TextButton(c.card, "privacy", {0, -120}, {520, 130}, "ui/button_teal.png", "Privacy Policy", [popup] {
        popup->OnClickBtnPrivacy();
    });
    TextButton(c.card, "close", {0, -290}, {420, 150}, "ui/button_orange.png", "Close", [popup] {
        popup->Hide(true);
    });
    RegisterPopup(popup, popupsRoot, kSettingsPopupId);
    return popup;
}

}  // namespace scenes
