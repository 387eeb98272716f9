#pragma once
// What the ad panel and the banner strip are built from: a kept overlay
// canvas of their own, boxes, and the colours they share with the game's art.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

namespace ad_overlay {

namespace colors {
inline const engine::Color kCream = engine::Color::Rgba8(0xFF, 0xF6, 0xE6);
inline const engine::Color kHoney = engine::Color::Rgba8(0xF4, 0xB7, 0x40);
inline const engine::Color kLeaf = engine::Color::Rgba8(0x86, 0xB3, 0x6B);
inline const engine::Color kLeafDark = engine::Color::Rgba8(0x5E, 0x8C, 0x4A);
inline const engine::Color kWood = engine::Color::Rgba8(0xA8, 0x6F, 0x4C);
inline const engine::Color kCocoa = engine::Color::Rgba8(0x5B, 0x3A, 0x29);
inline const engine::Color kInk = engine::Color::Rgba8(0x4A, 0x2F, 0x22);
inline const engine::Color kNight = engine::Color::Rgba8(0x2F, 0x3B, 0x5C);
inline const engine::Color kDim = engine::Color(0.06f, 0.04f, 0.03f, 0.84f);
inline const engine::Color kStrip = engine::Color(0.12f, 0.10f, 0.09f, 0.96f);
}  // namespace colors

// A root object kept across scene switches with an overlay canvas sorted at
// `sortingOrder`, on the game's reference resolution; built inactive.
engine::GameObject* OverlayRoot(const std::string& name, int sortingOrder);

// A new UI object anchored at `anchor` of its parent (0..1 each way), at
// `offset` from it, `size` big.
engine::GameObject* Node(engine::GameObject* parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                         engine::Vec2 size);

}  // namespace ad_overlay
