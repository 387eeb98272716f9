// The top bar of the main scene. The back button and the titles fade (each
// carries its own group); the coin counter flies coins in from `flyLayer`.

#include "economy/coin_controller.h"
#include "engine/ui/canvas_group.h"
#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"
#include "ui/screen_manager.h"

namespace scenes {

using namespace engine;

namespace {

// Dark on the light lists and rooms the titles stand over.
Text* Title(GameObject* bar, const std::string& name, Vec2 position, int size, Color color) {
    // The box is 1.3 times the font size high, so size 60 gives 78 units.
    GameObject* go = Box(bar, name, position, {640, size * 1.3f});
    // Starts fully transparent; a title shows only once something raises this group's alpha.
    go->AddComponent<CanvasGroup>()->alpha = 0;
    return AddText(go, "", size, color);
}

GameObject* RoundPlate(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject* go = Box(parent, name, position, size);
    AddImage(go, Rounded(96, 40), palette::kShade);
    return go;
}

GameObject* BuildCoins(GameObject* bar, GameObject* flyLayer) {
    GameObject* coins = RoundPlate(bar, "coins", {-190, -90}, {300, 96});
    // The offset now counts from the bar's top right corner. With a centred pivot the 300 wide
    // plate ends 40 units from the edge, the same margin the back button and the star counter keep
    // on the left.
    AnchorAt(coins, {1, 1}, {-190, -90});
    GameObject* icon = Box(coins, "coin_icon", {-110, 0}, {84, 84});
    AddIcon(icon, Art("ui/icon_coin.png"));
    Text* count = AddText(Box(coins, "count", {30, 0}, {200, 80}), "0", 52, palette::kCream);

    auto* counter = coins->AddComponent<CoinController>();
    counter->coinsText = count;
    counter->animateTo = RectOf(icon);
    counter->animationContainer = RectOf(flyLayer);
    // The template lives in the fly layer, not in the bar, and stays inactive because it only
    // serves as the pattern for flying coins.
    GameObject* coin = Box(flyLayer, "flying_coin", {0, 0}, {84, 84});
    AddIcon(coin, Art("ui/icon_coin.png"));
    coin->SetActive(false);
    counter->coinPrefab = RectOf(coin);
    return coins;
}

// The star counter of the home screen: first child the plate, whose second
// child is the count (the hub writes it there).
GameObject* BuildHomeStar(GameObject* bar) {
    GameObject* homeStar = CreateUIObject("home_star", bar);
    AnchorAt(homeStar, {0, 1}, {170, -90});
    RectOf(homeStar)->SetSizeDelta({260, 96});
    GameObject* plate = RoundPlate(homeStar, "plate", {0, 0}, {260, 96});
    // The icon has to be added before the count: the count is found by child position, so anything
    // inserted ahead of it would shift it.
    AddIcon(Box(plate, "star_icon", {-80, 0}, {84, 84}), Art("ui/icon_star.png"));
    AddText(Box(plate, "count", {40, 0}, {150, 80}), "0", 52, palette::kCream);
    return homeStar;
}

}  // namespace

TopBarParts BuildTopBar(GameObject* canvas, GameObject* flyLayer) {
    TopBarParts parts;
    GameObject* bar = CreateUIObject("top_bar", canvas);
    RectTransform* rt = RectOf(bar);
    // Both anchors lie on the canvas's top edge and span its width, so a size delta of 0 means
    // full width while the height is absolute. The top pivot makes the bar hang down from that
    // edge.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, kTopBarHeight});
    rt->SetAnchoredPosition({0, 0});
    parts.container = bar;

    GameObject* back = RoundPlate(bar, "back_button", {0, 0}, {112, 112});
    AnchorAt(back, {0, 1}, {96, -90});
    back->AddComponent<CanvasGroup>()->alpha = 0;
    AddIcon(Box(back, "icon", {0, 0}, {76, 76}), Art("ui/icon_back.png"));
    AddButton(back, [] {
        // Looked up at each press, so the bar can be built before the screen manager exists;
        // without one the press does nothing.
        if (auto* screens = Qev::ScreenManager::Instance()) screens->Back();
    });
    parts.backButton = back;

    parts.packText = Title(bar, "pack_title", {0, -62}, 52, palette::kCocoa);
    parts.categoryText = Title(bar, "category_title", {0, -124}, 38, palette::kTerracotta);
    // Sits between the pack and category lines and overlaps both, so it should not be visible
    // together with them.
    parts.levelText = Title(bar, "level_title", {0, -90}, 60, palette::kCocoa);
    for (Text* title : {parts.packText, parts.categoryText, parts.levelText}) {
        RectTransform* titleRt = RectOf(title->GetGameObject());
        // Read before AnchorAt replaces it. The same numbers then count from the bar's top centre,
        // so -62 means 62 units below the top edge.
        Vec2 at = titleRt->AnchoredPosition();
        AnchorAt(title->GetGameObject(), {0.5f, 1}, at);
    }
    parts.coinsContainer = BuildCoins(bar, flyLayer);
    parts.homeStar = BuildHomeStar(bar);
    return parts;
}

}  // namespace scenes
