/*
 * Lays out the pack list and the level list as two scrolling screens, together with the item
 * templates that fill them. The templates are built under a separate object meant to stay
 * inactive, and the screens start with empty containers; the returned parts tie the two together
 * for whoever creates the items. Heights flow upwards: category rows give a pack card its height,
 * and the cards or tiles give the scroll content its own. Missing pictures are replaced by drawn
 * shapes, so the layout does not depend on the art.
 */
#include "scenes/level_lists_builder.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/clipper.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element_component.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "scenes/scene_kit.h"
#include "screens/curve_text.h"
#include "ui/lumora_ui_animation.h"

namespace scenes {

using namespace engine;

namespace {

// A category row is 60 narrower than the card, 900, which matches the card's side padding of 30
// and 30; change them together.
constexpr float kPackCardWidth = 960;
constexpr float kPackHeaderHeight = 230;
constexpr float kCategoryRowHeight = 140;
constexpr Vec2 kLevelTile{300, 340};
// Canvas units one mouse-wheel notch moves a list: most of a category row.
constexpr float kWheelNotch = 120;

// A picture sliced by `border`, or a code-drawn rounded shape in `fallback`
// when the archive lacks it, so a missing file still shows the layout.
Image* AddPanel(GameObject* go, std::string_view picture, float border, Color tint, Color fallback,
                bool catchesPointer = false) {
    // The tint goes only to the picture and the fallback only to the drawn shape, so a caller that
    // wants one colour either way passes it twice, as the level tile does.
    SpritePtr sprite = Art(picture, border);
    return AddImage(go, sprite ? sprite : Rounded(96, 32), sprite ? tint : fallback, catchesPointer);
}

Image* AddPicture(GameObject* go, std::string_view picture, Color fallback) {
    SpritePtr sprite = Art(picture);
    if (!sprite) return AddImage(go, Rounded(64, 32), fallback);
    return AddIcon(go, sprite);
}

// Layout groups that control child height ask for the preferred height and overwrite the size set
// by hand. A plain object such as the pack header has none of its own and would collapse without
// this.
void PreferHeight(GameObject* go, float height) {
    go->AddComponent<LayoutElement>()->SetPreferredHeight(height);
}

// A vertical scroll view under the top bar; returns its content, anchored
// to the top and grown by a content size fitter as items are added.
RectTransform* AddScrollView(GameObject* screen, const std::string& name) {
    GameObject* view = Fill(screen, name + "_scroll");
    // Only the top edge moves down, by the height of the bar; the other three stay on the screen's
    // edges.
    RectOf(view)->SetOffsetMax({0, -kTopBarHeight});
    AddImage(view, nullptr, Color(1, 1, 1, 0), true);  // drags start anywhere on it
    GameObject* viewport = Fill(view, "viewport");
    viewport->AddComponent<RectMask2D>();
    GameObject* content = CreateUIObject(name, viewport);
    RectTransform* rect = RectOf(content);
    // Stretched across the viewport and hung from its top edge, so added height grows downwards
    // and the first item stays in place. The zero width below means exactly as wide as the
    // viewport.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    // The fitter needs a layout group on this same object to tell it a preferred height;
    // BuildPackScreen and BuildLevelScreen add theirs after this returns.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = rect;
    scroll->viewport = RectOf(viewport);
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->scrollSensitivity = kWheelNotch;
    return rect;
}

// Call this before AddScrollView: siblings draw in the order they are created, so a background
// added later would cover the list.
void AddScreenBackground(GameObject* screen) {
    GameObject* bg = Fill(screen, "background");
    AddImage(bg, nullptr, palette::kCream);
    // A soft band behind the list's top edge, so the first card does not
    // seem to float against the bar.
    GameObject* band = CreateUIObject("top_band", bg);
    RectTransform* rect = RectOf(band);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -kTopBarHeight});
    rect->SetSizeDelta({0, 24});
    AddImage(band, nullptr, Color(palette::kWood.r, palette::kWood.g, palette::kWood.b, 0.18f));
}

// One state icon at the right end of a category row.
GameObject* AddStateIcon(GameObject* row, const std::string& name, std::string_view picture, Color fallback) {
    GameObject* icon = Box(row, name, {0, 0}, {96, 96});
    AnchorAt(icon, {1, 0.5f}, {-84, 0});
    AddPicture(icon, picture, fallback);
    return icon;
}

Lumora::CategoryItemUI* MakeCategoryTemplate(GameObject* templates) {
    GameObject* row = CreateUIObject("category_item", templates);
    RectOf(row)->SetSizeDelta({kPackCardWidth - 60, kCategoryRowHeight});
    PreferHeight(row, kCategoryRowHeight);
    AddButton(row, nullptr);  // the item wires its own click
    auto* item = row->AddComponent<Lumora::CategoryItemUI>();

    // Two tinted layers: the lower one is the whole tile, the upper one its
    // lighter top, which reads as a raised face.
    GameObject* bottom = Fill(row, "bg_bottom");
    item->categoryBgBottom = AddPanel(bottom, "ui/list_row.png", 36, Color::White(), palette::kApricot);
    GameObject* top = Fill(row, "bg_top");
    // With a row 140 high the lower inset is 58.8 and the upper 6, so the lighter face covers the
    // top 75.2 units and leaves the darker layer showing below.
    RectOf(top)->SetOffsetMin({6, kCategoryRowHeight * 0.42f});
    RectOf(top)->SetOffsetMax({-6, -6});
    item->categoryBgTop = AddPanel(top, "ui/list_row.png", 30, Color::White(), palette::kGoldLight);

    GameObject* name = Box(row, "name", {0, 0}, {620, 60});
    // The box is placed by its centre: 350 less half of 620 puts the left edge at 40, the same as
    // the level count under it. The right edge at 660 stays clear of the play label, which starts
    // at 725 on a 900 wide row.
    AnchorAt(name, {0, 0.5f}, {350, 22});
    item->categoryNameText = AddText(name, "", 46, palette::kInk);
    item->categoryNameText->SetAlignment(TextAnchor::MiddleLeft);
    GameObject* levels = Box(row, "levels", {0, 0}, {620, 44});
    AnchorAt(levels, {0, 0.5f}, {350, -30});
    item->numberOfLevelsText = AddText(levels, "", 32, palette::kCocoa);
    item->numberOfLevelsText->SetAlignment(TextAnchor::MiddleLeft);

    GameObject* play = Box(row, "play", {0, 0}, {150, 84});
    AnchorAt(play, {1, 0.5f}, {-100, 0});
    AddPanel(play, "ui/button_green.png", 36, Color::White(), palette::kLeaf);
    AddText(Fill(play, "label"), "PLAY", 38, Color::White());
    item->playIcon = play;
    // The lock, the check and the play label share the right end of the row and overlap, so the
    // item should show one of them at a time.
    item->lockedIcon = AddStateIcon(row, "locked", "ui/icon_lock.png", palette::kWood);
    item->completedIcon = AddStateIcon(row, "completed", "ui/icon_check.png", palette::kLeaf);
    return item;
}

Lumora::PackItemUI* MakePackTemplate(GameObject* templates) {
    GameObject* card = CreateUIObject("pack_item", templates);
    RectOf(card)->SetSizeDelta({kPackCardWidth, kPackHeaderHeight + 60});
    AddPanel(card, "ui/panel.png", 48, Color::White(), palette::kPaper);
    // Sizes the card from its header and category column. With two categories the column is 2 *
    // 140 + 14 = 294, and the card 30 + 230 + 18 + 294 + 40 = 612; the size set above is only a
    // start value.
    auto* layout = card->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({30, 30, 30, 40});
    layout->SetSpacing(18);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    auto* item = card->AddComponent<Lumora::PackItemUI>();

    GameObject* header = CreateUIObject("header", card);
    PreferHeight(header, kPackHeaderHeight);
    GameObject* picture = Box(header, "picture", {0, 0}, {290, 218});
    AnchorAt(picture, {0, 0.5f}, {155, 0});
    item->displaImg = AddImage(picture, nullptr);
    item->displaImg->SetPreserveAspect(true);
    GameObject* name = Box(header, "name", {0, 0}, {560, 80});
    AnchorAt(name, {0, 0.5f}, {620, 36});
    item->displayNameText = AddText(name, "", 64, palette::kInk);
    item->displayNameText->SetAlignment(TextAnchor::MiddleLeft);
    GameObject* range = Box(header, "range", {0, 0}, {560, 50});
    AnchorAt(range, {0, 0.5f}, {620, -40});
    item->totalLevelText = AddText(range, "", 38, palette::kTerracotta);
    item->totalLevelText->SetAlignment(TextAnchor::MiddleLeft);

    GameObject* column = CreateUIObject("categories", card);
    auto* rows = column->AddComponent<VerticalLayoutGroup>();
    rows->SetSpacing(14);
    rows->SetChildControlWidth(true);
    rows->SetChildControlHeight(true);
    rows->SetChildForceExpandWidth(true);
    rows->SetChildForceExpandHeight(false);
    // Left empty here; rows put under this column are stacked and stretched to its width.
    item->categoryListContainer = RectOf(column);
    return item;
}

// Animates one axis only, so a tile needs one pulse for ScaleX and one for ScaleY to grow evenly.
// Both carry the same id, which lets them be addressed as a pair. At 1.06 a 300 wide tile gains 9
// units on each side, well inside the 36 unit gap between columns.
void AddPulse(GameObject* tile, Lumora::UIAnimation::UIAnimationType type) {
    auto* pulse = tile->AddComponent<Lumora::UIAnimation>();
    pulse->id = kCurrentLevelAnimationId;
    pulse->type = type;
    pulse->loopType = Lumora::UIAnimation::UIAnimationLoop::Reverse;
    pulse->style = Lumora::UIAnimation::UIAnimationStyle::EaseOut;
    pulse->duration = 0.6f;
    pulse->SetFromValue(1.0f);
    pulse->SetToValue(1.06f);
}

Lumora::LevelItemUI* MakeLevelTemplate(GameObject* templates) {
    GameObject* tile = CreateUIObject("level_item", templates);
    RectOf(tile)->SetSizeDelta(kLevelTile);
    // Catches the pointer so that the whole tile can be pressed.
    Image* bg = AddPanel(tile, "ui/panel_plain.png", 44, palette::kTerracotta, palette::kTerracotta, true);
    AddButton(tile, nullptr);
    auto* item = tile->AddComponent<Lumora::LevelItemUI>();

    GameObject* name = Box(tile, "name", {0, 130}, {280, 56});
    item->displayNameText = AddText(name, "", 40, Color::White());

    GameObject* disc = Box(tile, "disc", {0, 0}, {204, 204});
    AddPanel(disc, "ui/wheel_bg.png", 0, Color::White(), palette::kCream);

    GameObject* previewGo = Box(tile, "preview", {0, 0}, {60, 60});
    AddText(previewGo, "", 44, palette::kInk);
    item->levelPreview = previewGo->AddComponent<Lumora::LevelPreviewText>();
    // Equal to the five-letter ring in the table below. Even the widest ring, 72 with type of size
    // 34, reaches only about 72 + 17 = 89 units from the centre, inside the disc's radius of 102.
    item->levelPreview->radius = 64;
    // Fewer letters sit on a tighter ring in bigger type; more letters need
    // a wider ring and smaller type to keep apart.
    item->letterPreviewSettings = {
        {3, 52, 50, 0}, {4, 58, 46, 0}, {5, 64, 42, 0}, {6, 68, 38, 0}, {7, 72, 34, 0},
    };

    GameObject* panel = Box(tile, "stars", {0, -134}, {240, 64});
    item->m_starPanelObj = panel;
    // Each full star lies over an empty one, so hiding it uncovers the empty slot. The list runs
    // from left to right, at -74, 0 and 74, and the index is the star's place in the row.
    for (int k = 0; k < 3; ++k) {
        Vec2 at{-74.0f + 74.0f * k, k == 1 ? 6.0f : 0.0f};
        GameObject* slot = Box(panel, "slot" + std::to_string(k), at, {62, 62});
        AddPicture(slot, "ui/icon_star_empty.png", Color(1, 1, 1, 0.5f));
        GameObject* star = Box(slot, "star", {0, 0}, {62, 62});
        AddPicture(star, "ui/icon_star.png", palette::kHoney);
        item->m_starShowObjList.emplace_back(star);
    }

    // Added after the disc and the letters, so it is drawn on top of them.
    GameObject* lock = Box(tile, "lock", {0, 0}, {120, 120});
    AddPicture(lock, "ui/icon_lock.png", palette::kWood);
    item->lockedIndicator = lock;

    // Only the background is listed for recolouring; the disc, stars and lock keep their own
    // colours.
    item->coloredGraphics = {Ref<Graphic>(bg)};
    item->currentLevelAnimationId = kCurrentLevelAnimationId;
    AddPulse(tile, Lumora::UIAnimation::UIAnimationType::ScaleX);
    AddPulse(tile, Lumora::UIAnimation::UIAnimationType::ScaleY);
    return item;
}

RectTransform* BuildPackScreen(GameObject* packScreen) {
    AddScreenBackground(packScreen);
    RectTransform* content = AddScrollView(packScreen, "pack_list");
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 48, 64});
    column->SetSpacing(40);
    column->SetChildAlignment(LayoutAlignment::UpperCenter);
    // Cards keep their own width of 960 and are centred, while their height is taken from their
    // content, so a pack with more categories gets a taller card.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    return content;
}

RectTransform* BuildLevelScreen(GameObject* levelScreen) {
    AddScreenBackground(levelScreen);
    RectTransform* content = AddScrollView(levelScreen, "level_list");
    auto* grid = content->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(kLevelTile);
    grid->SetSpacing({36, 40});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Three columns take 3 * 300 + 2 * 36 = 972 units. Seven levels make three rows, and the
    // content becomes 56 + 3 * 340 + 2 * 40 + 72 = 1228 high.
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(LayoutAlignment::UpperCenter);
    grid->SetPadding({0, 0, 56, 72});
    return content;
}

}  // namespace

LevelListsParts BuildLevelLists(GameObject* packScreen, GameObject* levelScreen, GameObject* templates) {
    LevelListsParts parts;
    // Checked before anything is created, so a failed call leaves no half-built screen; the caller
    // gets the parts as they were default-constructed.
    if (!packScreen || !levelScreen || !templates) {
        Log::Error("scene: BuildLevelLists needs the pack screen, the level screen and the templates object; "
                   "pass all three.");
        return parts;
    }
    // Only a warning: building goes on with the object as it is.
    if (templates->ActiveSelf())
        Log::Warning("scene: the list templates object is active; deactivate it before building so the "
                     "templates never show or start.");
    parts.categoryTemplate = MakeCategoryTemplate(templates);
    parts.packTemplate = MakePackTemplate(templates);
    parts.levelTemplate = MakeLevelTemplate(templates);
    parts.packListContainer = BuildPackScreen(packScreen);
    parts.levelListContainer = BuildLevelScreen(levelScreen);
    return parts;
}

}  // namespace scenes
