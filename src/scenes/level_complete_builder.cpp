#include "scenes/level_complete_builder.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/slider.h"
#include "engine/ui/vertical_layout_group.h"
#include "scenes/puzzle_screen_builder.h"
#include "scenes/scene_kit.h"
#include "shell/game_screen_dialog.h"
#include "ui/popup_manager.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kCoolScale = 1.25f;

Image* AddPicture(GameObject* go, std::string_view picture, Color fallback) {
    SpritePtr sprite = Art(picture);
    if (!sprite) return AddImage(go, Rounded(64, 32), fallback);
    return AddIcon(go, sprite);
}

// A line on a soft dark pill, readable on the bright sunburst.
Text* AddPillText(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, int fontSize) {
    GameObject* pill = Box(parent, name + "_pill", at, size);
    AddImage(pill, Rounded(96, 40), Color(0.29f, 0.18f, 0.13f, 0.55f));
    return AddText(Fill(pill, name), "", fontSize, Color::White());
}

void BuildStars(Lumora::LevelCompletePopup* popup, GameObject* content) {
    GameObject* row = Box(content, "stars", {0, 330}, {640, 220});
    for (int k = 0; k < 3; ++k) {
        const bool middle = k == 1;
        Vec2 at{-210.0f + 210.0f * k, middle ? 30.0f : 0.0f};
        Vec2 size = middle ? Vec2{210, 210} : Vec2{170, 170};
        GameObject* slot = Box(row, "slot" + std::to_string(k), at, size);
        AddPicture(slot, "ui/icon_star_empty.png", Color(1, 1, 1, 0.5f));
        GameObject* star = Box(slot, "star", {0, 0}, size);
        AddPicture(star, "ui/icon_star.png", palette::kHoney);
        star->SetActive(false);
        popup->m_starObjs.emplace_back(star);
    }
}

// The category bar: children track, fill area and prize in that order (the
// popup hides the third on a repeat completion). It stands left of the
// middle of its row, leaving the prize room inside the panel.
void BuildCategoryBar(Lumora::LevelCompletePopup* popup, GameObject* panel) {
    GameObject* category = Box(panel, "category", {0, 0}, {760, 64});
    popup->categoryText = AddText(category, "", 46, palette::kInk);

    GameObject* row = Box(panel, "category_row", {0, 0}, {760, 110});
    GameObject* barGo = Box(row, "category_bar", {-40, 0}, {640, 60});
    GameObject* track = Fill(barGo, "track");
    SpritePtr trackArt = Art("ui/progress_bg.png", 26);
    AddImage(track, trackArt ? trackArt : Rounded(64, 30), trackArt ? Color::White() : palette::kWood);
    GameObject* area = Fill(barGo, "fill_area");
    RectOf(area)->SetOffsetMin({8, 8});
    RectOf(area)->SetOffsetMax({-8, -8});
    GameObject* fill = Fill(area, "fill");
    SpritePtr fillArt = Art("ui/progress_fill.png", 20);
    popup->categoryProgressBar = AddImage(fill, fillArt ? fillArt : Rounded(64, 22), palette::kHoney);
    GameObject* prize = Box(barGo, "prize", {0, 0}, {150, 150});
    AnchorAt(prize, {1, 0.5f}, {50, 10});
    GameObject* gift = Fill(prize, "gift_box");
    AddPicture(gift, "ui/gift_box.png", palette::kTerracotta);
    popup->m_giftBoxObj = gift;
    popup->categoryCoinPrizeIcon = RectOf(prize);

    auto* slider = barGo->AddComponent<Slider>();
    slider->interactable = false;
    slider->transition = Selectable::Transition::None;
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetFillRect(RectOf(fill));
    slider->SetValueWithoutNotify(0);
    popup->categoryProgressSlider = slider;
}

// The coin stands on the line's object, so it leaves with the line when
// there are no extra words to pay.
void BuildExtraWords(Lumora::LevelCompletePopup* popup, GameObject* panel) {
    GameObject* line = Box(panel, "extra_words", {0, 0}, {520, 64});
    popup->extraWordsText = AddText(line, "", 44, palette::kLeafDark);
    GameObject* coin = Box(line, "extra_words_coin", {-310, 0}, {84, 84});
    AddPicture(coin, "ui/icon_coin.png", palette::kHoney);
    popup->extraWordsCoinMarker = RectOf(coin);
}

void BuildButtons(Lumora::LevelCompletePopup* popup, GameObject* content) {
    Ref<Lumora::LevelCompletePopup> self(popup);
    Button* replay = TextButton(content, "replay", {-310, -560}, {280, 120}, "ui/button_orange.png", "REPLAY",
                                [self] { if (self) self->OnClickRePlay(); });
    Button* next = TextButton(content, "next", {0, -560}, {300, 140}, "ui/button_green.png", "NEXT",
                              [self] { if (self) self->OnClickNext(); });
    GameObject* story = Box(content, "home_story", {300, -560}, {160, 160});
    SpritePtr square = Art("ui/button_square.png", 40);
    AddImage(story, square ? square : Rounded(96, 36), square ? Color::White() : palette::kTeal, true);
    AddPicture(Box(story, "icon", {0, 6}, {100, 100}), "ui/icon_home.png", Color::White());
    AddButton(story, [] {
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) {
            hub->OnClickOpenHomeStoryDialog();
        } else {
            Log::Warning("scene: no GameScreenDialog to open the home story from the level-complete popup");
        }
    });
    popup->m_rePlayBtnObj = replay->GetGameObject();
    popup->m_nextBtnObj = next->GetGameObject();
    popup->m_storyBtnObj = story;
    for (GameObject* go : {replay->GetGameObject(), next->GetGameObject(), story}) go->SetActive(false);
}

}  // namespace

Lumora::LevelCompletePopup* BuildLevelCompletePopup(GameObject* popupsRoot) {
    if (!popupsRoot) {
        Log::Error("scene: BuildLevelCompletePopup needs the popups root; pass the object the popups live under.");
        return nullptr;
    }
    GameObject* root = Fill(popupsRoot, kLevelCompletePopupId);
    root->SetActive(false);
    auto* popup = root->AddComponent<Lumora::LevelCompletePopup>();
    popup->animDuration = 0.3f;
    popup->animType = Qev::PopupAnimType::Zoom;
    popup->animCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    popup->canAndroidBackClosePopup = false;  // the result must be answered with a button

    // The sunburst; the popup puts its picture in when it shows, so the
    // screen-sized picture is not decoded before the first completed level.
    const bool sunburst = HasArt("common/level_complete_bg.jpg");
    popup->backgroundImage = AddImage(Fill(root, "background"), nullptr,
                                      sunburst ? Color::White() : palette::kApricot, true);

    GameObject* content = Fill(root, "content");
    popup->animContainer = RectOf(content);

    GameObject* ribbon = Box(content, "ribbon", {0, 640}, {820, 220});
    AddPicture(ribbon, "common/title.png", palette::kLeaf);
    popup->packNameText = AddText(Box(ribbon, "pack_name", {0, 22}, {640, 90}), "", 66, Color::White());
    popup->levelText = AddPillText(content, "level", {0, 490}, {760, 96}, 54);

    BuildStars(popup, content);

    // The panel stacks its rows and fits them: a row the popup hides (no
    // extra words to pay) leaves no empty room behind.
    GameObject* panel = Box(content, "result_panel", {0, -120}, {900, 440});
    SpritePtr panelArt = Art("ui/panel.png", 48);
    AddImage(panel, panelArt ? panelArt : Rounded(96, 36), panelArt ? Color::White() : palette::kPaper);
    auto* rows = panel->AddComponent<VerticalLayoutGroup>();
    rows->SetPadding({0, 0, 56, 56});
    rows->SetSpacing(30);
    rows->SetChildAlignment(LayoutAlignment::MiddleCenter);
    rows->SetChildControlWidth(false);
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandWidth(false);
    rows->SetChildForceExpandHeight(false);
    panel->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    BuildCategoryBar(popup, panel);
    BuildExtraWords(popup, panel);
    BuildButtons(popup, content);

    RegisterPopup(popup, popupsRoot, kLevelCompletePopupId);
    return popup;
}

TapToContinueDialog* BuildTapToContinueDialog(GameObject* dialogsRoot) {
    if (!dialogsRoot) {
        Log::Error("scene: BuildTapToContinueDialog needs the dialogs root; pass the object the dialogs live under.");
        return nullptr;
    }
    GameObject* window = Fill(dialogsRoot, "tap_to_continue");
    window->SetActive(false);
    // The shade is the window's hit area: a tap anywhere continues.
    AddImage(window, nullptr, palette::kShade, true);
    Button* button = AddButton(window, nullptr);
    button->transition = Selectable::Transition::None;

    // The content slides 1000 units in from the right; the holder's scale
    // makes that a full screen width and more, so it waits out of view.
    // It stands in the band between the board and the wheel, a band high,
    // so it covers none of the board's letters.
    const float bannerHeight = kWordBandSize.y / kCoolScale;
    GameObject* holder = Box(window, "slide", kWordBandCentre, {864, bannerHeight});
    holder->GetTransform()->SetLocalScale({kCoolScale, kCoolScale, 1});
    GameObject* content = Fill(holder, "content");
    GameObject* banner = Box(content, "cool_bg", {0, 0}, {864, bannerHeight});
    GameObject* word = Box(content, "cool", {0, 6}, {300, bannerHeight * 0.75f});

    auto* dialog = window->AddComponent<TapToContinueDialog>();
    dialog->button = button;
    // Both pictures are put in when the window opens.
    dialog->m_coolBgImg = AddImage(banner, nullptr, HasArt("cool/cool_bg.png") ? Color::White() : palette::kHoney);
    dialog->m_coolImg = AddImage(word, nullptr);
    dialog->m_coolImg->SetPreserveAspect(true);
    dialog->m_coolContentObj = content;

    // At the foot of the screen, under the wheel, on a plate of its own.
    GameObject* prompt = Box(window, "tap_prompt", {0, 0}, {620, 80});
    AnchorAt(prompt, {0.5f, 0}, {0, 52});
    AddImage(prompt, Rounded(96, 40), palette::kShade);
    AddText(Fill(prompt, "label"), "TAP TO CONTINUE", 46, Color::White());
    prompt->SetActive(false);
    dialog->m_tapToContinueObj = prompt;
    return dialog;
}

}  // namespace scenes
