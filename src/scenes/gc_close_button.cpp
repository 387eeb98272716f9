/*
 * Layers a press-catching disc and a smaller centred icon under the card, then moves the caller's
 * handler into a button on the disc object itself.
 */
#include "scenes/gc_close_button.h"

#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

GameObject* GcCloseButton(GameObject* card, Vec2 position, std::function<void()> onClick) {
    GameObject* close = Box(card, "close", position, {110, 110});
    AddImage(close, Rounded(96, 48), palette::kCocoa, true);
    AddIcon(Box(close, "icon", {0, 0}, {74, 74}), Art("ui/icon_close.png"));
    AddButton(close, std::move(onClick));
    return close;
}

}  // namespace scenes
