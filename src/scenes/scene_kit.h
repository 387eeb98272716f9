#pragma once
// Shorthands the scene builders share: boxes placed on their parent's
// centre, images that slice when their picture has a border, labels,
// buttons with the click sound, and the game's colours. Pictures come from
// the image archive by entry name; a missing one draws as a plain shape.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"

namespace Qev {
class Popup;
}

namespace scenes {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// The palette of the art, so code-drawn parts match the pictures.
namespace palette {
inline const engine::Color kCream = engine::Color::Rgba8(0xFF, 0xF6, 0xE6);
inline const engine::Color kPaper = engine::Color::Rgba8(0xFB, 0xE9, 0xD0);
inline const engine::Color kApricot = engine::Color::Rgba8(0xF2, 0x9E, 0x6B);
inline const engine::Color kTerracotta = engine::Color::Rgba8(0xD9, 0x70, 0x4A);
inline const engine::Color kHoney = engine::Color::Rgba8(0xF4, 0xB7, 0x40);
inline const engine::Color kGoldLight = engine::Color::Rgba8(0xFB, 0xE0, 0x8A);
inline const engine::Color kLeaf = engine::Color::Rgba8(0x86, 0xB3, 0x6B);
inline const engine::Color kLeafDark = engine::Color::Rgba8(0x5E, 0x8C, 0x4A);
inline const engine::Color kTeal = engine::Color::Rgba8(0x5F, 0xA8, 0xA0);
inline const engine::Color kSky = engine::Color::Rgba8(0xA9, 0xD6, 0xE5);
inline const engine::Color kWood = engine::Color::Rgba8(0xA8, 0x6F, 0x4C);
inline const engine::Color kCocoa = engine::Color::Rgba8(0x5B, 0x3A, 0x29);
inline const engine::Color kInk = engine::Color::Rgba8(0x4A, 0x2F, 0x22);
inline const engine::Color kNight = engine::Color::Rgba8(0x2F, 0x3B, 0x5C);
inline const engine::Color kShade = engine::Color(0.1f, 0.06f, 0.04f, 0.55f);
}  // namespace palette

// The archive picture `name` ("ui/panel.png"), sliced by `border` pixels
// when given; null with a warning when the archive lacks it.
SpritePtr Art(std::string_view name, float border = 0);

// Whether the archive holds `name`, without decoding it: for pictures a
// component sets itself when it shows.
bool HasArt(std::string_view name);

// A white rounded shape made in code: for parts with no picture of their
// own and as the stand-in for a missing one.
SpritePtr Rounded(int size, float radius);
// A white pill of `width` x `height` pixels, unsliced: for filled bars,
// which cut their picture rather than stretch its middle, so the picture
// must have the bar's own shape.
SpritePtr Pill(int width, int height);

// A new UI object centred on its parent at `position`, `size` big.
engine::GameObject* Box(engine::GameObject* parent, std::string name, engine::Vec2 position, engine::Vec2 size);
// A new UI object covering its parent.
engine::GameObject* Fill(engine::GameObject* parent, std::string name);
// Anchors `go` to a point of its parent (0..1 each way), at `offset` from it.
void AnchorAt(engine::GameObject* go, engine::Vec2 anchor, engine::Vec2 offset);

engine::Image* AddImage(engine::GameObject* go, const SpritePtr& sprite,
                        engine::Color color = engine::Color::White(), bool catchesPointer = false);
// An image keeping its picture's shape inside the box.
engine::Image* AddIcon(engine::GameObject* go, const SpritePtr& sprite);
// An icon whose picture a component sets when it shows (a prize, a bonus):
// untinted, unlike the faint stand-in AddIcon draws for a missing picture.
engine::Image* AddPictureSlot(engine::GameObject* go);
engine::Text* AddText(engine::GameObject* go, const std::string& text, int size,
                      engine::Color color = palette::kInk, bool bold = true);

// A button on `go` (which gets an invisible hit area when it has no
// graphic) that plays the click sound and then calls `onClick`.
engine::Button* AddButton(engine::GameObject* go, std::function<void()> onClick);

// A labelled button on one of the archive's button pictures.
engine::Button* TextButton(engine::GameObject* parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size, std::string_view picture, const std::string& label,
                           std::function<void()> onClick);

// Makes `view` a vertical scroll view: drags start anywhere on it, its
// content is clipped to it and hangs from its top, `contentSize` big, and a
// mouse-wheel notch scrolls one list row's worth.
engine::ScrollRect* VerticalScroll(engine::GameObject* view, engine::Vec2 contentSize);

// Adds `popup` to the table of the popup manager on `popupsRoot` (or the
// scene's one) under `id`.
void RegisterPopup(Qev::Popup* popup, engine::GameObject* popupsRoot, const std::string& id);

}  // namespace scenes
