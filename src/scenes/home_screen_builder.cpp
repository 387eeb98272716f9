// The home screen: the logo over the main picture, the play button, the
// row of feature icons and the side entries (free coins, home story, the
// second mode, the gift box). Every press goes to the hub or the shell.
// Captions stand on the light sky and hills, so they are dark.

#include "economy/store_dialog.h"
#include "engine/ui/horizontal_layout_group.h"
#include "scenes/guide_spotlights_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"
#include "scenes/settings_popup_builder.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"
#include "ui/animation_controller.h"
#include "ui/popup_manager.h"

namespace scenes {

using namespace engine;

namespace {

template <class Action>
std::function<void()> OnHub(Action action) {
    return [action] {
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) action(*hub);
    };
}

// A round feature icon with its caption; the icon's image is returned.
Image* FeatureIcon(GameObject* row, const std::string& name, float x, const std::string& picture,
                   const std::string& caption, std::function<void()> onClick, GameObject** object = nullptr) {
    GameObject* go = Box(row, name, {x, 0}, {210, 250});
    GameObject* plate = Box(go, "plate", {0, 22}, {200, 200});
    AddImage(plate, Rounded(128, 64), Color(1, 1, 1, 0.82f), true);
    Image* icon = AddIcon(Box(plate, "icon", {0, 0}, {160, 160}), Art(picture));
    AddText(Box(go, "caption", {0, -108}, {220, 50}), caption, 38, palette::kInk);
    AddButton(plate, std::move(onClick));
    if (object) *object = go;
    return icon;
}

// An entry's object and its plate (child 0), the button with the picture.
GameObject* EntryPlate(GameObject* screen, const std::string& name, Vec2 anchor, Vec2 offset,
                       const std::string& picture, std::function<void()> onClick) {
    GameObject* go = CreateUIObject(name, screen);
    AnchorAt(go, anchor, offset);
    RectOf(go)->SetSizeDelta({170, 200});
    GameObject* plate = Box(go, "plate", {0, 18}, {160, 160});
    AddImage(plate, Rounded(96, 40), palette::kShade, true);
    AddIcon(Box(plate, "icon", {0, 0}, {124, 124}), Art(picture));
    AddButton(plate, std::move(onClick));
    return go;
}

GameObject* SideEntry(GameObject* screen, const std::string& name, Vec2 anchor, Vec2 offset,
                      const std::string& picture, const std::string& caption, std::function<void()> onClick) {
    GameObject* go = EntryPlate(screen, name, anchor, offset, picture, std::move(onClick));
    AddText(Box(go, "caption", {0, -100}, {200, 44}), caption, 32, palette::kInk);
    return go;
}

// The second mode's entry: child 1 / child 0 shows the category reached,
// after the mode's name on the same line ("Garden 1 / 5"); child 2 is the
// hand that bounces while the next category may start.
GameObject* GameCopyEntry(GameObject* screen, Vec2 offset) {
    GameObject* go = EntryPlate(screen, "second_mode", {1, 1}, offset, "gc/main_bee.png",
                                OnHub([](GameScreenDialog& hub) { hub.OnClickGameCopyIcon(); }));
    GameObject* caption = Box(go, "caption", {0, -100}, {220, 44});
    auto* line = caption->AddComponent<HorizontalLayoutGroup>();
    line->SetSpacing(8);
    line->SetChildAlignment(LayoutAlignment::MiddleCenter);
    line->SetReverseArrangement(true);  // the count is child 0, the name reads first
    line->SetChildControlWidth(true);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    AddText(Box(caption, "text", {0, 0}, {100, 44}), "1 / 5", 28, palette::kInk);
    AddText(Box(caption, "name", {0, 0}, {100, 44}), "Garden", 28, palette::kInk);
    GameObject* hand = Box(go, "hand", {-60, -10}, {110, 110});
    AddIcon(hand, Art("ui/icon_hand.png"));
    hand->SetActive(false);
    go->SetActive(false);
    return go;
}

}  // namespace

HomeScreenParts BuildHomeScreen(GameObject* screen) {
    HomeScreenParts parts;
    GameObject* menu = Fill(screen, "menu");
    menu->SetActive(false);
    parts.menu = menu;

    // Hung from the top, 520 above the middle of a 1920-high screen: a short
    // screen brings the top down to it rather than cutting its roof off.
    GameObject* logo = Box(menu, "logo", {0, 0}, {860, 430});
    AnchorAt(logo, {0.5f, 1}, {0, -440});
    AddIcon(logo, Art("main/world_puzzle.png"));

    GameObject* play = Box(menu, "play_button", {0, -190}, {640, 228});
    parts.playImage = AddImage(play, nullptr, Color::White(), true);
    parts.playImage->SetPreserveAspect(true);
    AddText(Box(play, "label", {50, 6}, {420, 120}), "PLAY", 92, Color::White());
    AddButton(play, [] {
        if (UIController* shell = UIController::Instance()) shell->OnMainScreenPlayClicked();
    });
    GameObject* row = Box(menu, "feature_icons", {0, -560}, {1000, 250});
    parts.dailyIcon = FeatureIcon(row, "daily", -360, "main/daily_logo.png", "Daily",
                                  OnHub([](GameScreenDialog& hub) { hub.OnClickDaily(); }), &parts.dailyIconObj);
    parts.questsIcon = FeatureIcon(row, "quests", -120, "main/quests_icon.png", "Quests",
                                   OnHub([](GameScreenDialog& hub) { hub.OnClickQuests(); }), &parts.questsIconObj);
    parts.levelListIcon = FeatureIcon(row, "level_list", 120, "main/level_list_icon.png", "Levels",
                                      OnHub([](GameScreenDialog& hub) { hub.ShowLevelList(); }));
    parts.spinIcon = FeatureIcon(row, "spin", 360, "main/spin_icon.png", "Spin",
                                 OnHub([](GameScreenDialog& hub) { hub.ShowSpinDialog(); }));
    for (GameObject* icon : {parts.dailyIconObj, parts.questsIconObj}) {
        auto* animator = icon->AddComponent<veltra::AnimationController>();
        animator->SetEnabled(false);
    }

    const float top = -kTopBarHeight - 110;
    SideEntry(menu, "free_coins", {1, 1}, {-110, top}, "common/gold_more.png", "Free",
              OnHub([](GameScreenDialog& hub) { hub.OnClickAdsGold(); }));
    SideEntry(menu, "home_story", {0, 1}, {110, top}, "ui/icon_home.png", "Home",
              OnHub([](GameScreenDialog& hub) { hub.OnClickOpenHomeStoryDialog(); }));
    // The one way into the store.
    // The store wakes at its first opening, so it is reached through the hub.
    SideEntry(menu, "store", {1, 1}, {-110, top - 480}, "ui/icon_store.png", "Store",
              OnHub([](GameScreenDialog& hub) {
                  if (auto* store = hub.m_storeDialog ? hub.m_storeDialog->GetComponent<StoreDialog>() : nullptr)
                      store->OpenDialog();
              }));
    parts.gameCopyIcon = GameCopyEntry(menu, {-110, top - 240});
    parts.giftBox = SideEntry(menu, "gift_box", {0, 1}, {110, top - 240}, "ui/gift_box.png", "Gift",
                              OnHub([](GameScreenDialog& hub) { hub.OnClickGifBox(); }));
    parts.giftBox->SetActive(false);
    parts.settingsIcon = SideEntry(menu, "settings", {0, 1}, {110, top - 480}, "ui/icon_settings.png", "Settings", [] {
        if (Qev::PopupManager::Exists()) Qev::PopupManager::Instance()->Show(kSettingsPopupId);
    });
    // Last, so that its overlay covers the whole menu.
    parts.startGuide = BuildStartGuide(menu, play);
    return parts;
}

}  // namespace scenes
